#pragma once
#include <filesystem>
#include <string>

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

 private:
  void remove();
  std::filesystem::path path_;
};

}  // namespace jk::test
