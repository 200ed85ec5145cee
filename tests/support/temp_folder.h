#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace jk::test {

// A new empty folder of the running test's own under the temporary folder, removed with all it
// holds when the object goes. Every test that needs a folder on disk makes it this way, so that
// a test run leaves nothing behind. JKCAL_KEEP_TEST_FOLDERS=1 keeps them for a look.
class TempFolder {
 public:
  explicit TempFolder(const std::string& what = "folder");
  ~TempFolder();
  TempFolder(TempFolder&& other) noexcept;
  TempFolder& operator=(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  std::string string() const { return path_.string(); }

  // Writes `bytes` to `name` in the folder (a folder on the way must be there already) and
  // returns its path; a file that cannot be written fails the test.
  std::filesystem::path put(const std::string& name, std::string_view bytes) const;
  // What the folder (or the folder `below` in it) holds, by name, sorted.
  std::vector<std::string> names(const std::string& below = "") const;
  // The bytes of `name` in the folder (empty when there is no such file).
  std::string read(const std::string& name) const;

 private:
  void remove();
  std::filesystem::path path_;
};

}  // namespace jk::test
