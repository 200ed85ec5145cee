#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "frontends/common/options.h"
#include "frontends/terminal/terminal_answers.h"

namespace jk {

enum class ImageProtocol { Sixel, Kitty };

// How long the start waits for the terminal's answers; one that answers nothing in this time is
// a text terminal. The wait ends with the last answer, which a terminal on this machine gives
// within milliseconds; the second is for a busy machine or a slow link, where a shorter wait
// would take an image terminal for text.
constexpr int GraphicsAnswerMilliseconds = 1000;

// What the start asks of the terminal: the kitty graphics query (when `askKitty`), the sixel
// geometry (the current, then the largest), the text area and the cell in pixels, and last the
// primary device attributes: every terminal answers those, and answers in order, so their answer
// ends the wait.
std::string graphicsQueries(bool askKitty);
// tmux and screen take the kitty query for a title and the Linux console prints it.
bool kittyQueryHarmless(std::string_view term, bool insideTmux);

// How the terminal shows the graphics screens: an image protocol with the size of its cells and
// its largest image, where it has one; no protocol: cells.
struct GraphicsSupport {
  std::optional<ImageProtocol> protocol;
  std::optional<PixelSize> cell;
  std::optional<PixelSize> largest;
};

// From the choice on the command line, the terminal's answers and its size (`window` in pixels
// as the terminal driver has it, zero where it does not know).
GraphicsSupport graphicsSupport(TerminalGraphics choice, const TerminalAnswers& answers,
                                PixelSize window, int columns, int rows);

// The cell size from the terminal driver's pixels where it has them, else the one kept.
std::optional<PixelSize> cellOf(PixelSize window, int columns, int rows,
                                std::optional<PixelSize> kept);

}  // namespace jk
