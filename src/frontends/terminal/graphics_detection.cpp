/*
 * Builds the queries sent to the terminal and turns its answers into an image protocol, a cell
 * size and a size limit. The protocol is settled first, and without one the sizes stay empty. A
 * protocol named by the user is taken without any answer to confirm it, so the cell size can still
 * be missing afterwards and callers have to check it.
 */
#include "frontends/terminal/graphics_detection.h"

namespace jk {

std::string graphicsQueries(bool askKitty) {
  std::string queries;
  // A one-pixel image, only queried: an answer means the protocol is there.
  if (askKitty) queries += "\033_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\033\\";
  queries += "\033[?2;1;0S\033[?2;4;0S";  // sixel geometry: current, largest
  queries += "\033[14t\033[16t";          // text area, cell
  queries += "\033[c";
  return queries;
}

bool kittyQueryHarmless(std::string_view term, bool insideTmux) {
  if (insideTmux) return false;
  // Compared as prefixes, so that names such as screen-256color and tmux-256color count too.
  for (std::string_view family : {"tmux", "screen", "linux"}) {
    if (term.substr(0, family.size()) == family) return false;
  }
  return true;
}

std::optional<PixelSize> cellOf(PixelSize window, int columns, int rows,
                                std::optional<PixelSize> kept) {
  if (window.width > 0 && window.height > 0 && columns > 0 && rows > 0) {
    // Some terminals count their border in: the cells are the whole part.
    return PixelSize{window.width / columns, window.height / rows};
  }
  return kept;
}

GraphicsSupport graphicsSupport(TerminalGraphics choice, const TerminalAnswers& answers,
                                PixelSize window, int columns, int rows) {
  GraphicsSupport support;
  switch (choice) {
    case TerminalGraphics::None:
      return support;
    case TerminalGraphics::Sixel:
      support.protocol = ImageProtocol::Sixel;
      break;
    case TerminalGraphics::Kitty:
      support.protocol = ImageProtocol::Kitty;
      break;
    case TerminalGraphics::Auto:
      // A terminal that answers for both protocols gets kitty; one that answers for neither keeps
      // no protocol.
      if (answers.kitty) {
        support.protocol = ImageProtocol::Kitty;
      } else if (answers.sixel) {
        support.protocol = ImageProtocol::Sixel;
      }
      break;
  }
  if (!support.protocol) return support;

  const auto perCell = [&](PixelSize area) -> std::optional<PixelSize> {
    if (columns <= 0 || rows <= 0) return std::nullopt;
    return PixelSize{area.width / columns, area.height / rows};
  };
  // The cell's own answer comes first, then the text area, then the current sixel geometry, each
  // divided by the grid: 800 x 500 pixels at 80 x 25 give 10 x 20. cellOf then puts the driver's
  // pixels, where known, before all of these.
  std::optional<PixelSize> answered = answers.cell;
  if (!answered && answers.textArea) answered = perCell(*answers.textArea);
  if (!answered && !answers.sixelGeometry.empty() && answers.sixelGeometry[0]) {
    answered = perCell(*answers.sixelGeometry[0]);
  }
  support.cell = cellOf(window, columns, rows, answered);
  // The second geometry is the largest, in the order of the queries. It limits sixel images only,
  // so kitty keeps no limit.
  if (*support.protocol == ImageProtocol::Sixel && answers.sixelGeometry.size() >= 2) {
    support.largest = answers.sixelGeometry[1];
  }
  return support;
}

}  // namespace jk
