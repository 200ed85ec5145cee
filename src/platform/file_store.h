#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure.h"

namespace jk {

// A file's bytes, or nothing when there is no file of that name.
using FileBytes = std::optional<std::string>;

// A change of several files that failed part of the way and could not be undone: the files
// named in `replaced` hold their new bytes, the others their old ones.
class ChangeHalfDone : public PlatformFailure {
 public:
  ChangeHalfDone(const std::string& why, std::vector<std::string> replaced)
      : PlatformFailure(why), replaced(std::move(replaced)) {}
  std::vector<std::string> replaced;
};

// Where the program keeps its data files (the twelve month files). A file is read in pieces
// and written whole; none stays open between calls. The disk, the browser's storage and the
// tests' memory each have their own. Failures throw PlatformFailure.
class FileStore {
 public:
  // Takes the next piece of a file being read; returns false once it has read enough.
  using Take = std::function<bool(std::string_view bytes)>;
  // Given the named files' bytes as they are now, the bytes each is to hold (nothing: it stays
  // as it is).
  using Change = std::function<std::vector<FileBytes>(const std::vector<FileBytes>& now)>;

  virtual ~FileStore() = default;

  // Hands the named file's bytes to `take`, in order, until `take` returns false or the file
  // ends. False when there is no file of that name.
  virtual bool readFile(std::string_view name, const Take& take) = 0;

  // Replaces the named file with exactly these bytes. A save that fails leaves the previous
  // file as it was.
  virtual void writeWholeFile(std::string_view name, std::string_view bytes) = 0;

  // Reads the named files and replaces those that `change` changes, as one step: no other
  // change of them, by this program or another, comes between the read and the writes. All or
  // nothing: when a write fails, the files already replaced get their old bytes back (a file
  // that was not there is taken away again); where that fails too, ChangeHalfDone.
  virtual void changeFiles(const std::vector<std::string>& names, const Change& change);

  // The program has the named file's list open for editing (true) until it has saved it
  // (false). A store that something else writes beside the program (the web page's import)
  // keeps from replacing the file meanwhile; the others need do nothing.
  virtual void holdForEditing(std::string_view /*name*/, bool /*held*/) {}

 protected:
  // Takes away a file that a failed change had made where there was none.
  virtual void removeFile(std::string_view name) = 0;
};

// The named file's bytes whole (nothing: no such file).
FileBytes readWholeFile(FileStore& files, std::string_view name);

}  // namespace jk
