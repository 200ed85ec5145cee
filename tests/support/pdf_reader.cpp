/*
 * Drives poppler's tools through the shell and turns what they write into values. Rendering and
 * text reading each put an output file beside the PDF under a name derived from it, read it whole,
 * delete it and only then parse. The PDF's folder must therefore be writable, and two calls of one
 * kind on one PDF must not overlap.
 */
#include "support/pdf_reader.h"

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "support/read_file.h"

namespace jk::test {

namespace fs = std::filesystem;

namespace {

void run(const std::string& command) {
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

std::string unescaped(std::string text) {
  // The ampersand's entity comes last, so that "&amp;lt;" ends as the literal "&lt;" and is not
  // decoded twice into "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), character);
    }
  }
  return text;
}

}  // namespace

bool popplerAvailable() {
  return std::system(
             "command -v pdftoppm >/dev/null 2>&1 && command -v pdftotext >/dev/null "
             "2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0;
}

GreyPage renderPdfPage(const fs::path& pdf, int dpi, int page) {
  const fs::path stem = pdf.string() + "-render";
  // With -singlefile the page number stays out of the output's name, which is then just the stem
  // plus .pgm.
  run("pdftoppm -q -gray -singlefile -r " + std::to_string(dpi) + " -f " + std::to_string(page) +
      " -l " + std::to_string(page) + " " + quoted(pdf) + " " + quoted(stem));
  const fs::path pgm = stem.string() + ".pgm";
  std::istringstream file(readFile(pgm));
  fs::remove(pgm);
  std::string magic;
  int maxValue = 0;
  GreyPage image;
  file >> magic >> image.width >> image.height >> maxValue;
  file.get();  // the one white-space byte before the pixels
  // A maximum of 255 means one byte per pixel, which the size computed below relies on. An empty
  // or missing file ends here too, with an empty magic.
  if (magic != "P5" || maxValue != 255) throw std::runtime_error("not a grey PGM: " + magic);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  file.read(reinterpret_cast<char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size()));
  if (!file) throw std::runtime_error("short PGM from pdftoppm");
  return image;
}

InkBox inkBox(const GreyPage& page) {
  InkBox box;
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (page.at(x, y) == 255) continue;
      if (box.empty) {
        box = {false, x, y, x, y};
      } else {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        // Rows are scanned downwards, so the current one is the lowest yet and top stays as first
        // set: ink at (5,2) and (3,4) gives left 3, top 2, right 5, bottom 4.
        box.bottom = y;
      }
    }
  }
  return box;
}

PdfText pdfText(const fs::path& pdf) {
  const fs::path html = pdf.string() + "-words.html";
  run("pdftotext -q -bbox " + quoted(pdf) + " " + quoted(html) + " >/dev/null 2>&1");
  const std::string text = readFile(html);
  fs::remove(html);
  PdfText result;
  const std::regex page("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">");
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)"
      "</word>");
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::smatch match;
    if (std::regex_search(line, match, page)) {
      result.pageWidths.push_back(std::stod(match[1]));
      result.pageHeights.push_back(std::stod(match[2]));
    } else if (std::regex_search(line, match, word)) {
      // The count of page lines seen so far is the word's 1-based page, since a page's line comes
      // before its words.
      result.words.push_back({static_cast<int>(result.pageWidths.size()), unescaped(match[5]),
                              std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                              std::stod(match[4])});
    }
  }
  return result;
}

}  // namespace jk::test
