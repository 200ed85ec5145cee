#include "printing/system_paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace jk {

namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::optional<std::string> fileText(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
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
  std::istringstream lines{std::string(text)};
  for (std::string line; std::getline(lines, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string word;
    if (words >> word) return paperNamed(word);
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
