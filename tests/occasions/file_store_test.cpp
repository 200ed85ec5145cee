#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/failure.h"
#include "platform/file_store.h"
#include "support/headless_run.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::readFile;

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ =
        fs::temp_directory_path() / ("jkcal-store-" + std::to_string(::getpid())) / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void put(const std::string& name, const std::string& bytes) {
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

TEST_F(FileStoreTest, WholeFileReplacesTheOldOneAndLeavesNothingBeside) {
  FileStore store(folder_);
  store.writeWholeFile("JAN", "first");
  put("FEB", "a much longer old content");
  store.writeWholeFile("FEB", "short");
  EXPECT_EQ(readFile(folder_ / "JAN"), "first");
  EXPECT_EQ(readFile(folder_ / "FEB"), "short");
  EXPECT_EQ(names(), (std::vector<std::string>{"FEB", "JAN"}));
}

TEST_F(FileStoreTest, FailedSaveLeavesTheOldFileByteForByte) {
  put("JAN", "\"old\"\r\n");
  // Something that is not ours stands where the new file would be created.
  fs::create_directory(folder_ / FileStore::pendingName("JAN"));
  FileStore store(folder_);
  EXPECT_THROW(store.writeWholeFile("JAN", "new"), PlatformFailure);
  EXPECT_EQ(readFile(folder_ / "JAN"), "\"old\"\r\n");
  EXPECT_TRUE(fs::is_directory(folder_ / FileStore::pendingName("JAN")));
}

TEST_F(FileStoreTest, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  put("JAN", "\"old\"\r\n");
  fs::permissions(folder_ / "JAN", fs::perms::owner_read | fs::perms::group_read);
  FileStore store(folder_);
  EXPECT_THROW(store.writeWholeFile("JAN", "new"), PlatformFailure);
  EXPECT_EQ(readFile(folder_ / "JAN"), "\"old\"\r\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"JAN"}));
}

TEST_F(FileStoreTest, NeverWritesThroughALinkAtTheNewFilesName) {
  put("JAN", "old");
  put("elsewhere", "keep me");
  fs::create_symlink(folder_ / "elsewhere", folder_ / FileStore::pendingName("JAN"));
  FileStore store(folder_);
  EXPECT_THROW(store.writeWholeFile("JAN", "new"), PlatformFailure);
  EXPECT_EQ(readFile(folder_ / "elsewhere"), "keep me");
  EXPECT_EQ(readFile(folder_ / "JAN"), "old");
}

TEST_F(FileStoreTest, LeftoverOfAnInterruptedSaveDoesNotBlockTheNext) {
  put("JAN", "old");
  put(FileStore::pendingName("JAN"), "half writ");
  FileStore store(folder_);
  store.writeWholeFile("JAN", "new");
  EXPECT_EQ(readFile(folder_ / "JAN"), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"JAN"}));
}

TEST_F(FileStoreTest, FindsAFileUnderAnotherCaseOnlyWhenItIsTheOnlyOne) {
  put("jan", "lower");
  FileStore store(folder_);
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
  put("MAR", std::string("a\0b\x1a", 4));
  FileStore store(folder_);
  ASSERT_TRUE(store.openForReading("MAR"));
  EXPECT_EQ(store.readAll(), std::string("a\0b\x1a", 4));
  store.closeAll();
  EXPECT_FALSE(store.openForReading("APR"));
  fs::create_directory(folder_ / "MAY");
  EXPECT_THROW(
      {
        if (store.openForReading("MAY")) store.readAll();
      },
      PlatformFailure);
}

// The host says where the data lives once, at the first look for a file, found or not, and
// the store keeps saying nothing after being moved into the program.
TEST_F(FileStoreTest, TellsItsFolderOnceAtTheFirstRead) {
  std::vector<fs::path> told;
  FileStore first(folder_, [&told](const fs::path& folder) { told.push_back(folder); });
  FileStore store(std::move(first));
  store.writeWholeFile("JAN", "saved");
  EXPECT_TRUE(told.empty());
  EXPECT_FALSE(store.openForReading("MAR"));
  EXPECT_TRUE(store.openForReading("JAN"));
  EXPECT_EQ(store.readAll(), "saved");
  EXPECT_EQ(told, std::vector<fs::path>{folder_});
}

}  // namespace
}  // namespace jk
