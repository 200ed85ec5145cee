#pragma once
#include <functional>
#include <string_view>

namespace jk {

// Where the program keeps its data files (the twelve month files). A file is read in pieces
// and written whole; none stays open between calls. The disk, the browser's storage and the
// tests' memory each have their own. Failures throw PlatformFailure.
class FileStore {
 public:
  // Takes the next piece of a file being read; returns false once it has read enough.
  using Take = std::function<bool(std::string_view bytes)>;

  virtual ~FileStore() = default;

  // Hands the named file's bytes to `take`, in order, until `take` returns false or the file
  // ends. False when there is no file of that name.
  virtual bool readFile(std::string_view name, const Take& take) = 0;

  // Replaces the named file with exactly these bytes. A save that fails leaves the previous
  // file as it was.
  virtual void writeWholeFile(std::string_view name, std::string_view bytes) = 0;

  // The program has the named file's list open for editing (true) until it has saved it
  // (false). A store that something else writes beside the program (the web page's import)
  // keeps from replacing the file meanwhile; the others need do nothing.
  virtual void holdForEditing(std::string_view /*name*/, bool /*held*/) {}
};

}  // namespace jk
