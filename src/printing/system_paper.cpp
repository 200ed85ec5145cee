#include "printing/system_paper.h"

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace jk {

namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// A paper file's first lines: the name is on one of them. Read with the system's calls, as the C++
// streams would set up their locales for every run.
std::optional<std::string> fileText(const std::string& path) {
  constexpr std::size_t MostBytes = 64 * 1024;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[4096];
  while (text.size() < MostBytes) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

// The locale LC_PAPER is taken from, as the C library picks it.
std::optional<std::string> paperLocaleName() {
  for (const char* name : {"LC_ALL", "LC_PAPER", "LANG"}) {
    if (auto value = variable(name)) return value;
  }
  return std::nullopt;
}

// The paper the installed locale data gives, in millimetres.
std::optional<PaperSize> installedLocalePaper(const std::string& name) {
  const locale_t locale = ::newlocale(LC_PAPER_MASK, name.c_str(), static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return std::nullopt;
  const auto width =
      static_cast<int>(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
  const auto height =
      static_cast<int>(reinterpret_cast<std::intptr_t>(::nl_langinfo_l(_NL_PAPER_HEIGHT, locale)));
  ::freelocale(locale);
  if (width == 216 && height == 279) return PaperSize::Letter;
  if (width == 210 && height == 297) return PaperSize::A4;
  return std::nullopt;
}

}  // namespace

PaperSize choosePaper(const PaperSources& sources) {
  if (sources.papersize) {
    if (auto paper = paperNamed(*sources.papersize)) return *paper;
  }
  if (sources.paperconf) {
    if (auto paper = paperInFile(*sources.paperconf)) return *paper;
  }
  if (sources.etcPapersize) {
    if (auto paper = paperInFile(*sources.etcPapersize)) return *paper;
  }
  return sources.localePaper.value_or(PaperSize::Letter);
}

std::optional<PaperSize> paperInFile(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\v\f";
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    line = line.substr(0, line.find('#'));
    const std::size_t start = line.find_first_not_of(Blanks);
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    return paperNamed(line.substr(0, line.find_first_of(Blanks)));
  }
  return std::nullopt;
}

PaperSources systemPaperSources() {
  PaperSources sources;
  sources.papersize = variable("PAPERSIZE");
  if (auto path = variable("PAPERCONF")) sources.paperconf = fileText(*path);
  sources.etcPapersize = fileText("/etc/papersize");
  if (auto name = paperLocaleName()) {
    // The C locale's data says A4 for everyone: only a locale with a territory tells a place.
    if (paperOfLocaleName(*name)) {
      sources.localePaper = installedLocalePaper(*name);
      if (!sources.localePaper) sources.localePaper = paperOfLocaleName(*name);
    }
  }
  return sources;
}

}  // namespace jk

namespace jk {

PaperSize systemPaper() {
  return choosePaper(systemPaperSources());
}

}  // namespace jk
