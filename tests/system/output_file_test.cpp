#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/failure.h"
#include "support/faulty_calls.h"
#include "support/read_file.h"
#include "support/temp_folder.h"
#include "system/disk_file_store.h"
#include "system/new_file.h"
#include "system/output_file.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using test::FaultyCalls;
using test::readFile;

class OutputFileTest : public ::testing::Test {
 protected:
  // A file of the folder's with these bytes and these permission bits.
  fs::path put(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
    const fs::path file = folder_.put(name, bytes);
    fs::permissions(file, static_cast<fs::perms>(mode));
    return file;
  }
  static mode_t modeOf(const fs::path& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode;
  }
  // What writing `bytes` to `path` says when it is refused ("" when it is not).
  static std::string refusal(const fs::path& path, const std::string& bytes = "new") {
    try {
      writeOutputFile(path, bytes);
    } catch (const PlatformFailure& failure) {
      return failure.what();
    }
    return "";
  }

  test::TempFolder folder_{"output"};
};

TEST_F(OutputFileTest, ReplacesAPlainFileKeepingItsBitsAndALinkKeepsLeadingToIt) {
  // 0666 too: the new file takes the old one's bits, not what the umask leaves of a new file's.
  for (const mode_t mode : {0600, 0640, 0666, 0755}) {
    const fs::path file = put("out.txt", "old", mode);
    writeOutputFile(file, "new");
    EXPECT_EQ(readFile(file), "new");
    EXPECT_EQ(modeOf(file) & 07777, mode) << std::oct << mode;
    EXPECT_EQ(folder_.names(), std::vector<std::string>{"out.txt"});
  }
  fs::create_directory(folder_ / "real");
  put("real/cal.txt", "old", 0600);
  fs::create_symlink("real/cal.txt", folder_ / "link.txt");
  writeOutputFile(folder_ / "link.txt", "through");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.txt"));
  EXPECT_EQ(folder_.read("real/cal.txt"), "through");
  EXPECT_EQ(modeOf(folder_ / "real" / "cal.txt") & 07777, 0600u);
  // A link to no file yet makes the file it names.
  fs::create_symlink("real/made.txt", folder_ / "dangling.txt");
  writeOutputFile(folder_ / "dangling.txt", "made");
  EXPECT_EQ(folder_.read("real/made.txt"), "made");
}

TEST_F(OutputFileTest, RefusesWhatItMustNotReplaceAndLeavesItAlone) {
  put("locked.txt", "keep", 0444);
  fs::create_directories(folder_ / "folder.txt" / "inside");
  ASSERT_EQ(::mkfifo((folder_ / "unused").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    std::string says;
  } const cases[] = {
      {folder_ / "locked.txt", "locked.txt: it is read-only"},  // refused as root too
      {folder_ / "folder.txt", "folder.txt: it is a folder, not a plain file"},
      {folder_ / "missing" / "x.txt", "x.txt: No such file or directory"},
      {"", "cannot write : no file name"},
  };
  for (const Case& c : cases) {
    const std::string said = refusal(c.path);
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), std::string::npos);
  }
  EXPECT_EQ(folder_.read("locked.txt"), "keep");
  EXPECT_EQ(modeOf(folder_ / "locked.txt") & 07777, 0444u);
  EXPECT_TRUE(fs::is_directory(folder_ / "folder.txt" / "inside"));
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"folder.txt", "locked.txt", "unused"}));
  // A name too long to be a file's is not echoed whole.
  const std::string said = refusal(folder_ / std::string(100'000, 'n'));
  EXPECT_LT(said.size(), 300u) << said.substr(0, 400);
}

TEST_F(OutputFileTest, WritesStraightIntoANamedPipeAndADevice) {
  const fs::path fifo = folder_ / "x.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string got;
  std::thread reader([&] { got = readFile(fifo); });
  const std::string bytes(300'000, 'c');  // more than a pipe holds
  writeOutputFile(fifo, bytes);
  reader.join();
  EXPECT_EQ(got, bytes);
  EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
  EXPECT_EQ(folder_.names(), std::vector<std::string>{"x.txt"});
  writeOutputFile("/dev/null", bytes);
  EXPECT_TRUE(S_ISCHR(modeOf("/dev/null")));
}

// A write cut off harder than a signal can be caught leaves its hidden file; the next write of
// that output clears it, but not one that another write is still making, nor a file of the
// user's with a name like it.
TEST_F(OutputFileTest, TheNextWriteClearsAnAbandonedFile) {
  put(".cal.txt.jkcal-123-1", "half");  // abandoned
  const fs::path running = put(".cal.txt.jkcal-456-1", "half");
  put(".cal.txt.jkcal-notes", "mine");  // the user's
  const int held = ::open(running.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  writeOutputFile(folder_ / "cal.txt", "whole");
  ::close(held);
  EXPECT_EQ(folder_.read("cal.txt"), "whole");
  EXPECT_EQ(folder_.names(),
            (std::vector<std::string>{".cal.txt.jkcal-456-1", ".cal.txt.jkcal-notes", "cal.txt"}));
}

// A signal that would end the program, at any call of the write: the program still ends by it,
// and the name holds the old file or the new one, with nothing beside it.
TEST_F(OutputFileTest, ASignalAtAnyStepLeavesNothingBeside) {
  const std::string bytes(3 << 20, 'n');  // written in several pieces
  FaultyCalls counted;
  const fs::path file = put("cal.txt", "old");
  counted.arm(FaultyCalls::Fault::None);
  writeOutputFile(file, bytes, &counted);
  const int steps = counted.count();
  ASSERT_GT(steps, 8);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // Every step for one of them; the others at the write in the middle.
    const int first = signal == SIGTERM ? 1 : steps / 2;
    const int last = signal == SIGTERM ? steps : steps / 2;
    for (int at = first; at <= last; ++at) {
      put("cal.txt", "old");
      EXPECT_EXIT(
          {
            FaultyCalls calls;
            int call = 0;
            calls.setWatcher([&](FaultyCalls::Call) {
              if (++call == at) ::raise(signal);
            });
            writeOutputFile(file, bytes, &calls);
            std::_Exit(0);  // the signal came after the last step: it ends the run below
          },
          testing::KilledBySignal(signal), "")
          << "call " << at;
      const std::string now = readFile(file);
      EXPECT_TRUE(now == "old" || now == bytes) << "call " << at;
      EXPECT_EQ(folder_.names(), std::vector<std::string>{"cal.txt"}) << "call " << at;
    }
  }
}

// As root, a user's file written again stays the user's, as a month file saved does.
TEST_F(OutputFileTest, RootKeepsTheOwnerOfAUsersFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  const uid_t user = 4321;
  const gid_t group = 4322;
  put("out.txt", "old", 0640);
  put("JAN", "old", 0600);
  ASSERT_EQ(::chown((folder_ / "out.txt").c_str(), user, group), 0);
  ASSERT_EQ(::chown((folder_ / "JAN").c_str(), user, group), 0);
  writeOutputFile(folder_ / "out.txt", "new");
  DiskFileStore(folder_.path()).writeWholeFile("JAN", "new");
  for (const char* name : {"out.txt", "JAN"}) {
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / name).c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, user) << name;
    EXPECT_EQ(info.st_gid, group) << name;
    EXPECT_EQ(folder_.read(name), "new");
  }
  EXPECT_EQ(modeOf(folder_ / "out.txt") & 07777, 0640u);
  EXPECT_EQ(modeOf(folder_ / "JAN") & 07777, 0600u);
}

TEST_F(OutputFileTest, ANewNumberedFileAppearsOnlyWholeAndNeverReplacesOne) {
  put("dump-001.png", "taken");
  put(".dump.png.jkcal-99-1", "abandoned");
  FaultyCalls calls;
  std::vector<std::string> seen;
  calls.setWatcher([&](FaultyCalls::Call call) {
    if (call == FaultyCalls::Call::Write) seen = folder_.names();
  });
  EXPECT_EQ(writeNewFile(folder_.path(), "dump", ".png", "picture", &calls).filename(),
            "dump-002.png");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "dump-002.png"), 0);
  EXPECT_EQ(folder_.read("dump-001.png"), "taken");
  EXPECT_EQ(folder_.read("dump-002.png"), "picture");
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"dump-001.png", "dump-002.png"}));
  calls.arm(FaultyCalls::Fault::Fail, 1, ENOSPC, FaultyCalls::Call::Write);
  EXPECT_THROW(writeNewFile(folder_.path(), "dump", ".png", "picture", &calls), PlatformFailure);
  EXPECT_EQ(folder_.names(), (std::vector<std::string>{"dump-001.png", "dump-002.png"}));
}

// The system's calls with the n-th rename failing, and with it every later one (as
// `strace -e inject=rename:error=EIO:when=N+` makes them fail) or no link made (a file system
// without them): either way the old files cannot be put back.
class Troubled : public PosixCalls {
 public:
  enum Kind { OneRename, LaterRenamesToo, NoLinks };
  Troubled(int failing, Kind kind) : failing_(failing), kind_(kind) {}
  int rename(const char* from, const char* to) override {
    ++renames_;
    if (renames_ == failing_ || (kind_ == LaterRenamesToo && renames_ > failing_)) {
      errno = EIO;
      return -1;
    }
    return PosixCalls::rename(from, to);
  }
  int link(const char* from, const char* to) override {
    if (kind_ == NoLinks) {
      errno = EPERM;
      return -1;
    }
    return PosixCalls::link(from, to);
  }

 private:
  int failing_;
  Kind kind_;
  int renames_ = 0;
};

// Several outputs as one: a failure at any rename leaves every old file as it was and nothing
// beside. Where the old files cannot be put back, the message names each file that holds its
// new bytes, and only those do; a file that was new is taken away again all the same.
TEST_F(OutputFileTest, SeveralFilesAllOrNoneWhereverARenameFails) {
  const std::vector<std::string> outputs = {"1.png", "2.png", "3.png", "4.png"};
  const std::vector<std::string> before = {"1.png", "2.png", "4.png"};  // no 3.png yet
  std::vector<std::string> bytes;
  for (const std::string& name : outputs) bytes.push_back("new " + name);
  std::vector<OutputBytes> files;
  for (std::size_t i = 0; i < outputs.size(); ++i)
    files.push_back({folder_ / outputs[i], bytes[i]});
  for (const Troubled::Kind kind :
       {Troubled::OneRename, Troubled::LaterRenamesToo, Troubled::NoLinks}) {
    for (int at = 1; at <= static_cast<int>(outputs.size()); ++at) {
      const std::string where = "case " + std::to_string(kind) + ", rename " + std::to_string(at);
      for (const std::string& name : outputs) fs::remove(folder_ / name);
      for (const std::string& name : before) put(name, "old " + name);
      std::string said;
      try {
        Troubled calls(at, kind);
        writeOutputFiles(files, &calls);
      } catch (const PlatformFailure& failure) {
        said = failure.what();
      }
      std::string expected =
          "cannot write " + (folder_ / outputs[at - 1]).string() + ": Input/output error";
      std::string named;
      for (int i = 0; i + 1 < at && kind != Troubled::OneRename; ++i) {
        const std::string& name = outputs[static_cast<std::size_t>(i)];
        if (name != "3.png") named += (named.empty() ? "" : ", ") + (folder_ / name).string();
      }
      if (!named.empty()) expected += "; " + named + " could not be put back as they were";
      EXPECT_EQ(said, expected) << where;
      EXPECT_EQ(folder_.names(), before) << where;
      for (const std::string& name : before) {
        const bool isNamed = named.find(name) != std::string::npos;
        EXPECT_EQ(folder_.read(name), (isNamed ? "new " : "old ") + name) << where;
      }
    }
  }
  // With nothing failing, the new files and nothing beside.
  PosixCalls calls;
  writeOutputFiles(files, &calls);
  EXPECT_EQ(folder_.names(), outputs);
  for (const std::string& name : outputs) EXPECT_EQ(folder_.read(name), "new " + name);
}

}  // namespace
}  // namespace jk
