/*
 * Gives a test a folder of its own and ties its removal to the object's life. The path doubles as
 * the mark of ownership: a move hands it over and leaves the source empty, and removal does
 * nothing on an empty path, so a moved-from object cannot delete the folder.
 */
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "support/folder_names.h"
#include "support/read_file.h"

namespace jk::test {

namespace {

std::string testName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  // Parameterized tests have slashes in their names, which would otherwise split the folder's name
  // into subfolders.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

}  // namespace

TempFolder::TempFolder(const std::string& what) {
  // The counter tells apart the folders of one process, the process id those of tests running in
  // parallel.
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("jkcal-" + testName() + "-" + what + "-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  remove();
}

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)) {
  other.path_.clear();
}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    remove();
    path_ = std::move(other.path_);
    other.path_.clear();
  }
  return *this;
}

std::filesystem::path TempFolder::put(const std::string& name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so that a full disk shows in the check that follows.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

std::vector<std::string> TempFolder::names(const std::string& below) const {
  return folderNames(below.empty() ? path_ : path_ / below);
}

std::string TempFolder::read(const std::string& name) const {
  return readFile(path_ / name);
}

void TempFolder::remove() {
  if (path_.empty()) return;
  const char* keep = std::getenv("JKCAL_KEEP_TEST_FOLDERS");
  if (keep && *keep && std::string(keep) != "0") return;
  // Errors go into ec because the destructor and the noexcept move assignment call this, and an
  // exception leaving either would end the program.
  std::error_code ec;
  // A test may have taken away its own write permission to see a failure; give it back first.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
  path_.clear();
}

}  // namespace jk::test
