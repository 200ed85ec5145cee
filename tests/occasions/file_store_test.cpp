/*
 * Checks the file stores against real files in a folder made for each test, and the memory store
 * on its own. Tests arrange the folder directly, act through the store, then read the files back
 * without it, so a store's mistake cannot hide in its own reading. Much of it concerns the pending
 * name, under which a save stands before it becomes the month file: a directory, a link or a
 * leftover there each call for their own outcome.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/disk_file_store.h"
#include "platform/failure.h"
#include "platform/memory_file_store.h"
#include "support/headless_run.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::readFile;

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number keeps test programs running side by side apart, and the test name keeps
    // the tests of one process apart.
    folder_ =
        fs::temp_directory_path() / ("jkcal-store-" + std::to_string(::getpid())) / info->name();
    // A run that was cut off may have left files under the same process number.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void put(const std::string& name, const std::string& bytes) {
    // The stream is a temporary, so the file is closed by the end of this statement and the store
    // sees all the bytes.
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder_))
      out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path folder_;
};

// The whole file as a read hands it over, or nothing when there is no such file.
std::optional<std::string> readWhole(FileStore& store, std::string_view name) {
  std::string bytes;
  // Returning true asks for the next piece. An existing empty file gives an empty string, not
  // nullopt.
  const bool found = store.readFile(name, [&bytes](std::string_view piece) {
    bytes += piece;
    return true;
  });
  if (!found) return std::nullopt;
  return bytes;
}

TEST_F(FileStoreTest, WholeFileReplacesTheOldOneAndLeavesNothingBeside) {
  DiskFileStore store(folder_);
  store.writeWholeFile("JAN", "first");
  // The old content is longer than the new, so a save that wrote over it without shortening it
  // would leave a tail.
  put("FEB", "a much longer old content");
  store.writeWholeFile("FEB", "short");
  EXPECT_EQ(readFile(folder_ / "JAN"), "first");
  EXPECT_EQ(readFile(folder_ / "FEB"), "short");
  EXPECT_EQ(names(), (std::vector<std::string>{"FEB", "JAN"}));
}

TEST_F(FileStoreTest, FailedSaveLeavesTheOldFileByteForByte) {
  put("JAN", "\"old\"\r\n");
  // Something that is not ours stands where the new file would be created.
  fs::create_directory(folder_ / DiskFileStore::pendingName("JAN"));
  DiskFileStore store(folder_);
  EXPECT_THROW(store.writeWholeFile("JAN", "new"), PlatformFailure);
  EXPECT_EQ(readFile(folder_ / "JAN"), "\"old\"\r\n");
  EXPECT_TRUE(fs::is_directory(folder_ / DiskFileStore::pendingName("JAN")));
}

TEST_F(FileStoreTest, AReadOnlyFileIsNotReplaced) {
  // File permissions do not hold root back, so the refusal could not be seen.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  put("JAN", "\"old\"\r\n");
  fs::permissions(folder_ / "JAN", fs::perms::owner_read | fs::perms::group_read);
  DiskFileStore store(folder_);
  EXPECT_THROW(store.writeWholeFile("JAN", "new"), PlatformFailure);
  EXPECT_EQ(readFile(folder_ / "JAN"), "\"old\"\r\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"JAN"}));
}

TEST_F(FileStoreTest, NeverWritesThroughALinkAtTheNewFilesName) {
  put("JAN", "old");
  put("elsewhere", "keep me");
  // Opening the pending name through this link would overwrite "elsewhere", so the save has to
  // fail instead.
  fs::create_symlink(folder_ / "elsewhere", folder_ / DiskFileStore::pendingName("JAN"));
  DiskFileStore store(folder_);
  EXPECT_THROW(store.writeWholeFile("JAN", "new"), PlatformFailure);
  EXPECT_EQ(readFile(folder_ / "elsewhere"), "keep me");
  EXPECT_EQ(readFile(folder_ / "JAN"), "old");
}

TEST_F(FileStoreTest, LeftoverOfAnInterruptedSaveDoesNotBlockTheNext) {
  put("JAN", "old");
  // Unlike the directory and the link above, a plain file at the pending name is replaced.
  put(DiskFileStore::pendingName("JAN"), "half writ");
  DiskFileStore store(folder_);
  store.writeWholeFile("JAN", "new");
  EXPECT_EQ(readFile(folder_ / "JAN"), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"JAN"}));
}

// Needs a file system that tells upper from lower case, since "jan", "Jan" and "JAN" stand side by
// side here. An exact match wins over the other two.
TEST_F(FileStoreTest, FindsAFileUnderAnotherCaseOnlyWhenItIsTheOnlyOne) {
  put("jan", "lower");
  DiskFileStore store(folder_);
  EXPECT_EQ(store.locate("JAN"), folder_ / "jan");
  store.writeWholeFile("JAN", "saved");
  EXPECT_EQ(names(), (std::vector<std::string>{"jan"}));
  EXPECT_EQ(readFile(folder_ / "jan"), "saved");

  put("Jan", "other");
  EXPECT_EQ(store.locate("JAN"), folder_ / "JAN");  // two candidates: neither is guessed
  put("JAN", "exact");
  EXPECT_EQ(store.locate("JAN"), folder_ / "JAN");
  EXPECT_EQ(store.locate("FEB"), folder_ / "FEB");
}

TEST_F(FileStoreTest, ReadsAFileWholeAndTellsAMissingOneFromAnUnreadableOne) {
  // The length is given because the text holds a NUL, at which a plain C string would end. The
  // last byte, 0x1A, is the DOS end-of-file mark and must come through as data.
  put("MAR", std::string("a\0b\x1a", 4));
  DiskFileStore store(folder_);
  EXPECT_EQ(readWhole(store, "MAR"), std::string("a\0b\x1a", 4));
  EXPECT_EQ(readWhole(store, "APR"), std::nullopt);
  // A directory exists under the name but cannot be read, so it must throw and not pass for a
  // missing file.
  fs::create_directory(folder_ / "MAY");
  EXPECT_THROW(readWhole(store, "MAY"), PlatformFailure);
}

// The host says where the data lives once, at the first look for a file, found or not.
TEST_F(FileStoreTest, TellsItsFolderOnceAtTheFirstRead) {
  std::vector<fs::path> told;
  DiskFileStore store(folder_, [&told](const fs::path& folder) { told.push_back(folder); });
  store.writeWholeFile("JAN", "saved");
  // Saving alone does not tell the folder. The read of the missing MAR does, and the read of JAN
  // adds nothing.
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(readWhole(store, "MAR"), std::nullopt);
  EXPECT_EQ(readWhole(store, "JAN"), "saved");
  EXPECT_EQ(told, std::vector<fs::path>{folder_});
}

// A read hands the file over in pieces and stops as soon as the reader has enough.
TEST(MemoryFileStoreTest, HandsOverPiecesUntilTheReaderHasEnough) {
  // Pieces of 3 bytes split the text into "abc", "def" and "gh". The reader declines after the
  // second, so "gh" is not handed over, yet the result is still true because the file was found.
  MemoryFileStore store(3);
  EXPECT_EQ(readWhole(store, "JAN"), std::nullopt);
  store.writeWholeFile("JAN", "abcdefgh");
  std::vector<std::string> pieces;
  EXPECT_TRUE(store.readFile("JAN", [&pieces](std::string_view piece) {
    pieces.emplace_back(piece);
    return pieces.size() < 2;
  }));
  EXPECT_EQ(pieces, (std::vector<std::string>{"abc", "def"}));
  // Stopping early leaves no position behind: the next read starts from the beginning.
  EXPECT_EQ(readWhole(store, "JAN"), "abcdefgh");
}

}  // namespace
}  // namespace jk
