#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "platform/failure.h"
#include "platform/memory_file_store.h"
#include "support/faulty_calls.h"
#include "support/temp_folder.h"
#include "support/user_calls.h"
#include "system/disk_file_store.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::FaultyCalls;

class FileStoreTest : public ::testing::Test {
 protected:
  test::TempFolder folder_{"store"};
};

// The whole file as a read hands it over, or nothing when there is no such file.
std::optional<std::string> readWhole(FileStore& store, std::string_view name) {
  return readWholeFile(store, name);
}

// The failure's text, or "" when there was none.
template <typename Work>
std::string failureOf(Work work) {
  try {
    work();
  } catch (const PlatformFailure& failure) {
    return failure.what();
  }
  return "";
}

TEST_F(FileStoreTest, WholeFileReplacesTheOldOneAndLeavesNothingBeside) {
  DiskFileStore store(folder_.path());
  store.writeWholeFile("JAN", "first");
  folder_.put("FEB", "a much longer old content");
  store.writeWholeFile("FEB", "short");
  EXPECT_EQ(folder_.read("JAN"), "first");
  EXPECT_EQ(folder_.read("FEB"), "short");
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"FEB", "JAN"}));
}

TEST_F(FileStoreTest, FailedSaveSaysWhyAndLeavesTheOldFileByteForByte) {
  folder_.put("MAR", "\"old\"\r\n");
  FaultyCalls calls;
  DiskFileStore store(folder_.path(), {}, &calls);
  calls.arm(FaultyCalls::Fault::Fail, 1, ENOSPC, FaultyCalls::Call::Write);
  EXPECT_EQ(failureOf([&] { store.writeWholeFile("MAR", "new"); }),
            "MAR: cannot save: No space left on device (the old file is kept)");
  EXPECT_EQ(folder_.read("MAR"), "\"old\"\r\n");
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"MAR"});
  calls.arm(FaultyCalls::Fault::Fail, 2, EIO, FaultyCalls::Call::Open);  // the new file
  EXPECT_EQ(failureOf([&] { store.writeWholeFile("APR", "new"); }),
            "APR: cannot save: Input/output error");
}

// As its owner meets it, root or not.
TEST_F(FileStoreTest, AReadOnlyFileIsNotReplaced) {
  folder_.put("JAN", "\"old\"\r\n");
  fs::permissions(folder_ / "JAN", fs::perms::owner_read | fs::perms::group_read);
  test::UserCalls calls;
  DiskFileStore store(folder_.path(), {}, &calls);
  EXPECT_THROW(store.writeWholeFile("JAN", "new"), PlatformFailure);
  EXPECT_EQ(folder_.read("JAN"), "\"old\"\r\n");
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"JAN"}));
}

// Links planted under the names a save could pick are never written through nor removed.
TEST_F(FileStoreTest, NeverWritesThroughALinkAtANewFilesName) {
  folder_.put("JAN", "old");
  folder_.put("elsewhere", "keep me");
  const std::string mine = "JAN.NEW." + std::to_string(::getpid()) + "-1";
  fs::create_symlink(folder_ / "elsewhere", folder_ / "JAN.NEW");
  fs::create_symlink(folder_ / "elsewhere", folder_ / mine);
  DiskFileStore store(folder_.path());
  store.writeWholeFile("JAN", "new");
  EXPECT_EQ(folder_.read("elsewhere"), "keep me");
  EXPECT_EQ(folder_.read("JAN"), "new");
  EXPECT_TRUE(fs::is_symlink(folder_ / mine));
  EXPECT_TRUE(fs::is_symlink(folder_ / "JAN.NEW"));
}

// What a save that was cut off left is cleared; files that only look alike are not ours.
TEST_F(FileStoreTest, ClearsLeftoversOfCutOffSavesAndNothingElse) {
  folder_.put("JAN", "old");
  for (const char* name : {"JAN.NEW", "JAN.NEW.123-4", "FEB.NEW.5-6"})
    folder_.put(name, "half writ");
  for (const char* name : {"JAN.NEW.bak", "JAN.NEWS", "JAN.NEW.1-", "JAN.NEW.x-1"})
    folder_.put(name, "");
  DiskFileStore store(folder_.path());
  store.writeWholeFile("JAN", "new");
  EXPECT_EQ(folder_.read("JAN"), "new");
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"FEB.NEW.5-6", "JAN", "JAN.NEW.1-",
                                                       "JAN.NEW.bak", "JAN.NEW.x-1", "JAN.NEWS"}));
}

// Another save holds its new file locked while it runs: that file is not a leftover.
TEST_F(FileStoreTest, LeavesTheNewFileOfARunningSaveAlone) {
  folder_.put("JAN", "old");
  folder_.put("JAN.NEW.77-1", "being written");
  const int held = ::open((folder_ / "JAN.NEW.77-1").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  DiskFileStore store(folder_.path());
  store.writeWholeFile("JAN", "new");
  EXPECT_EQ(folder_.read("JAN.NEW.77-1"), "being written");
  ::close(held);
  store.writeWholeFile("JAN", "newer");
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"JAN"});
}

// Two saves of one month at once: the second waits for the first to rename its file in, and
// the month ends with one whole version.
TEST_F(FileStoreTest, TwoSavesAtOnceTakeTurns) {
  const std::string first(5000, 'a');
  const std::string second(3000, 'b');
  FaultyCalls calls;
  DiskFileStore slow(folder_.path(), {}, &calls);
  std::atomic<bool> writing{false};
  std::atomic<bool> release{false};
  calls.setWatcher([&](FaultyCalls::Call call) {
    if (call != FaultyCalls::Call::Write) return;
    writing = true;
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  std::thread firstSave([&] { slow.writeWholeFile("JAN", first); });
  while (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::atomic<bool> secondDone{false};
  std::thread secondSave([&] {
    DiskFileStore other(folder_.path());
    other.writeWholeFile("JAN", second);
    secondDone = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(secondDone) << "the second save went on while the first was writing";
  release = true;
  firstSave.join();
  secondSave.join();
  EXPECT_EQ(folder_.read("JAN"), second);
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"JAN"});
}

TEST_F(FileStoreTest, FindsAFileUnderAnotherCaseOnlyWhenItIsTheOnlyOne) {
  folder_.put("jan", "lower");
  DiskFileStore store(folder_.path());
  EXPECT_EQ(store.locate("JAN"), folder_ / "jan");
  store.writeWholeFile("JAN", "saved");
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"jan"}));
  EXPECT_EQ(folder_.read("jan"), "saved");

  folder_.put("Jan", "other");
  EXPECT_EQ(store.locate("JAN"), folder_ / "JAN");  // two candidates: neither is guessed
  folder_.put("JAN", "exact");
  EXPECT_EQ(store.locate("JAN"), folder_ / "JAN");
  EXPECT_EQ(store.locate("FEB"), folder_ / "FEB");
}

TEST_F(FileStoreTest, ReadsAFileWholeAndTellsAMissingOneFromAnUnreadableOne) {
  folder_.put("MAR", std::string("a\0b\x1a", 4));
  DiskFileStore store(folder_.path());
  EXPECT_EQ(readWhole(store, "MAR"), std::string("a\0b\x1a", 4));
  EXPECT_EQ(readWhole(store, "APR"), std::nullopt);
  FaultyCalls calls;
  DiskFileStore failing(folder_.path(), {}, &calls);
  calls.arm(FaultyCalls::Fault::Fail, 1, EIO, FaultyCalls::Call::Read);
  EXPECT_EQ(failureOf([&] { readWhole(failing, "MAR"); }), "MAR: cannot read: Input/output error");
}

// A read stops where its reader has enough, however long the file.
TEST_F(FileStoreTest, ReadsNoFurtherThanTheReaderAsks) {
  folder_.put("JUN", std::string(100000, 'x'));
  FaultyCalls calls;
  DiskFileStore store(folder_.path(), {}, &calls);
  calls.arm(FaultyCalls::Fault::None, 0, 0, FaultyCalls::Call::Read);
  std::size_t taken = 0;
  EXPECT_TRUE(store.readFile("JUN", [&taken](std::string_view piece) {
    taken += piece.size();
    return false;
  }));
  EXPECT_EQ(calls.count(), 1);
  EXPECT_LE(taken, 4096u);
}

// Anything but a plain file (or a link to one) is refused at once with its kind named, and
// stays as it was; reading never waits on it.
TEST_F(FileStoreTest, RefusesWhatIsNotAPlainFile) {
  ASSERT_EQ(::mkfifo((folder_ / "JAN").c_str(), 0600), 0);
  fs::create_directory(folder_ / "FEB");
  fs::create_symlink("/dev/zero", folder_ / "MAR");
  folder_.put("target", "plain");
  fs::create_symlink("target", folder_ / "APR");
  DiskFileStore store(folder_.path());
  EXPECT_EQ(failureOf([&] { readWhole(store, "JAN"); }),
            "JAN: cannot open: it is a named pipe, not a plain file");
  EXPECT_EQ(failureOf([&] { readWhole(store, "FEB"); }),
            "FEB: cannot open: it is a folder, not a plain file");
  EXPECT_EQ(failureOf([&] { readWhole(store, "MAR"); }),
            "MAR: cannot open: it is a device, not a plain file");
  EXPECT_EQ(readWhole(store, "APR"), "plain");
  EXPECT_EQ(failureOf([&] { store.writeWholeFile("JAN", "new"); }),
            "JAN: cannot save: it is a named pipe, not a plain file (the old file is kept)");
  EXPECT_EQ(failureOf([&] { store.writeWholeFile("MAR", "new"); }),
            "MAR: cannot save: it is a device, not a plain file (the old file is kept)");
  EXPECT_TRUE(fs::is_fifo(folder_ / "JAN"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "MAR"));
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"APR", "FEB", "JAN", "MAR", "target"}));
}

// A month file that is a link is saved into the file it leads to, beside that file; the link
// stays a link. A link to nothing yet makes the file it names.
TEST_F(FileStoreTest, SavesThroughALinkIntoItsTarget) {
  const fs::path other = folder_ / "other";
  fs::create_directory(other);
  folder_.put("other/MAY", "old");
  fs::create_symlink("other/MAY", folder_ / "MAY");
  fs::create_symlink("../MAY", other / "hop");
  fs::create_symlink("other/hop", folder_ / "JUN");  // a chain of two links
  fs::create_symlink("other/new", folder_ / "JUL");
  fs::create_symlink("JUL2", folder_ / "AUG");
  fs::create_symlink("AUG", folder_ / "JUL2");  // a loop
  DiskFileStore store(folder_.path());
  store.writeWholeFile("MAY", "saved");
  EXPECT_EQ(folder_.read("other/MAY"), "saved");
  store.writeWholeFile("JUN", "again");
  EXPECT_EQ(folder_.read("other/MAY"), "again");
  store.writeWholeFile("JUL", "made");
  EXPECT_EQ(folder_.read("other/new"), "made");
  EXPECT_EQ(failureOf([&] { store.writeWholeFile("AUG", "x"); }),
            "AUG: cannot save: Too many levels of symbolic links");
  EXPECT_EQ(fs::read_symlink(folder_ / "MAY"), "other/MAY");
  EXPECT_EQ(fs::read_symlink(folder_ / "JUN"), "other/hop");
  EXPECT_EQ(folder_.names(),
            (std::vector<std::string>{"AUG", "JUL", "JUL2", "JUN", "MAY", "other"}));
  EXPECT_EQ(folder_.names("other"), (std::vector<std::string>{"MAY", "hop", "new"}));
}

// The host says where the data lives once, at the first look for a file, found or not.
TEST_F(FileStoreTest, TellsItsFolderOnceAtTheFirstRead) {
  std::vector<fs::path> told;
  DiskFileStore store(folder_.path(), [&told](const fs::path& folder) { told.push_back(folder); });
  store.writeWholeFile("JAN", "saved");
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(readWhole(store, "MAR"), std::nullopt);
  EXPECT_EQ(readWhole(store, "JAN"), "saved");
  EXPECT_EQ(told, std::vector<fs::path>{folder_.path()});
}

// A read hands the file over in pieces and stops as soon as the reader has enough.
// Three months changed as one: JAN and MAR had files, FEB had none.
class ChangeOfThree : public FileStoreTest {
 protected:
  void SetUp() override {
    folder_.put("JAN", "old jan");
    folder_.put("MAR", "old mar");
  }
  void change(DiskFileStore& store) {
    store.changeFiles({"JAN", "FEB", "MAR"}, [](const std::vector<FileBytes>& now) {
      EXPECT_EQ(now, (std::vector<FileBytes>{"old jan", std::nullopt, "old mar"}));
      return std::vector<FileBytes>{"new jan", "new feb", "new mar"};
    });
  }
};

TEST_F(ChangeOfThree, EveryFileIsNewOrEveryFileIsOld) {
  DiskFileStore store(folder_.path());
  change(store);
  EXPECT_EQ(folder_.read("FEB"), "new feb");
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"FEB", "JAN", "MAR"}));
  // A failed write, sync or rename at any step: all old again, nothing beside them.
  for (const auto call :
       {FaultyCalls::Call::Write, FaultyCalls::Call::Fsync, FaultyCalls::Call::Rename}) {
    for (int at = 1; at <= 3; ++at) {
      folder_.put("JAN", "old jan");
      folder_.put("MAR", "old mar");
      fs::remove(folder_ / "FEB");
      FaultyCalls calls;
      DiskFileStore faulty(folder_.path(), {}, &calls);
      calls.arm(FaultyCalls::Fault::Fail, at, EIO, call);
      const std::string failure = failureOf([&] { change(faulty); });
      EXPECT_NE(failure.find(": cannot save: Input/output error"), std::string::npos) << failure;
      EXPECT_EQ(folder_.read("JAN"), "old jan") << at;
      EXPECT_EQ(folder_.read("MAR"), "old mar") << at;
      EXPECT_EQ(folder_.names(), (std::vector<std::string>{"JAN", "MAR"})) << at;
    }
  }
}

// Every rename from the third on fails: MAR is not put in place, and JAN cannot be put back.
TEST_F(ChangeOfThree, AnUndoThatFailsNamesTheFilesLeftNew) {
  FaultyCalls calls;
  DiskFileStore store(folder_.path(), {}, &calls);
  calls.setWatcher([&calls, renames = 0](FaultyCalls::Call call) mutable {
    if (call == FaultyCalls::Call::Rename && ++renames >= 3) {
      calls.arm(FaultyCalls::Fault::Fail, 1, EIO, FaultyCalls::Call::Rename);
    }
  });
  try {
    change(store);
    ADD_FAILURE() << "no failure";
  } catch (const ChangeHalfDone& half) {
    EXPECT_STREQ(half.what(), "MAR: cannot save: Input/output error");
    EXPECT_EQ(half.replaced, std::vector<std::string>{"JAN"});
  }
  EXPECT_EQ(folder_.read("JAN"), "new jan");
  EXPECT_FALSE(fs::exists(folder_ / "FEB"));  // taken away again
  EXPECT_EQ(folder_.read("MAR"), "old mar");
}

TEST(MemoryFileStoreTest, HandsOverPiecesUntilTheReaderHasEnough) {
  MemoryFileStore store(3);
  EXPECT_EQ(readWhole(store, "JAN"), std::nullopt);
  store.writeWholeFile("JAN", "abcdefgh");
  std::vector<std::string> pieces;
  EXPECT_TRUE(store.readFile("JAN", [&pieces](std::string_view piece) {
    pieces.emplace_back(piece);
    return pieces.size() < 2;
  }));
  EXPECT_EQ(pieces, (std::vector<std::string>{"abc", "def"}));
  EXPECT_EQ(readWhole(store, "JAN"), "abcdefgh");
}

}  // namespace
}  // namespace jk
