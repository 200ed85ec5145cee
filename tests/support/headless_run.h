#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/screen.h"
#include "printing/layout/paper_size.h"
#include "support/temp_folder.h"
#include "system/system_calls.h"

namespace jk::test {

struct RunOptions {
  std::filesystem::path dataDir;  // empty: a fresh empty folder
  std::string printer;            // empty: printer.prn in the output folder
  // A printer device of the test's own, used instead of `printer` when set.
  std::function<std::unique_ptr<PrinterDevice>()> printerDevice;
  // The system calls the data folder's files are read and saved with, when not the system's.
  SystemCalls* calls = nullptr;
  PaperSize paper = PaperSize::Letter;  // for a pdf: or lp printer
};

// The outcome of one headless run of the real program on a key script.
struct HeadlessRun {
  int exitCode = -1;
  std::filesystem::path outDir;
  std::filesystem::path dataDir;
  std::map<std::string, Screen> screens;  // every snapshot by name, "final" included
  // The folders the run made for itself, removed with it.
  std::optional<TempFolder> ownOut;
  std::optional<TempFolder> ownData;

  const Screen& screen(const std::string& name) const;
  // Row r (1-based) of a snapshot's text as the .txt file shows it (UTF-8, 80 characters).
  std::string row(const std::string& name, int r) const;
  // The cells of row r from column c (1-based) on, `length` of them, as UTF-8.
  std::string text(const std::string& name, int r, int c, int length) const;
  // The column (1-based) where `needle` (UTF-8) first stands on row r, or 0.
  int find(const std::string& name, int r, const std::string& needle) const;
  std::string events() const;                 // events.jsonl
  int count(const std::string& event) const;  // events of that kind, e.g. "beep"
  std::string printerBytes() const;           // printer.prn
  std::string endReason() const;
};

// Runs the program on the script in a fresh output folder (and data folder unless given).
HeadlessRun runScript(const std::string& script, const RunOptions& options = {});

}  // namespace jk::test
