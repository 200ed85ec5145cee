/*
 * Measures how many calls a fault-free save or load makes, then repeats the operation with a fault
 * at each of those positions and compares the folder with known bytes. The sweep therefore follows
 * the store's own number of calls. Each round builds a new store, while one FaultyCalls object
 * serves the whole test and is armed again before each operation.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <iostream>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "support/faulty_calls.h"
#include "support/temp_folder.h"
#include "system/disk_file_store.h"

namespace jk {
namespace {

using test::FaultyCalls;
using Fault = FaultyCalls::Fault;

// Every call of a load and of a save fails in turn, or the run is cut off there as a kill would
// cut it; the month file is then the old or the new version byte for byte, and the next save
// succeeds and leaves only the month file behind.
class FileFaultSweep : public ::testing::Test {
 protected:
  // Runs `work` with the calls armed; true when it ended without a failure or a kill.
  template <typename Work>
  bool armed(FaultyCalls& calls, Fault fault, int at, int error, Work work) {
    calls.arm(fault, at, error);
    try {
      work();
      return true;
    } catch (const PlatformFailure&) {
      // A kill must surface as Killed: a store that turned it into an ordinary PlatformFailure
      // would fail this check.
      EXPECT_EQ(fault, Fault::Fail) << "call " << at;
    } catch (const FaultyCalls::Killed&) {
      EXPECT_EQ(fault, Fault::Stop) << "call " << at;
    }
    calls.reap();
    return false;
  }

  test::TempFolder folder_{"sweep"};
};

struct FaultKind {
  Fault fault;
  int error;
};
constexpr FaultKind Kinds[] = {{Fault::Fail, EIO}, {Fault::Fail, ENOSPC}, {Fault::Stop, 0}};

// Line i holds i copies of the character, 3560 bytes in all. Both versions have the same length
// but different text, so a file mixing them equals neither.
std::string version(char c) {
  std::string bytes;
  for (int i = 1; i <= 80; ++i)
    bytes += "\"" + std::string(static_cast<std::size_t>(i), c) + "\"\r\n";
  return bytes;
}

TEST_F(FileFaultSweep, ASaveCutAnywhereLeavesTheOldOrTheNewFile) {
  const std::string oldBytes = version('o');
  const std::string newBytes = version('n');
  FaultyCalls calls;
  folder_.put("JAN", oldBytes);
  {
    DiskFileStore store(folder_.path(), {}, &calls);
    calls.arm(Fault::None);
    store.writeWholeFile("JAN", newBytes);
  }
  const int steps = calls.count();
  // With too few counted calls the loops below would pass while checking next to nothing.
  ASSERT_GT(steps, 5);
  int points = 0;
  for (const FaultKind& kind : Kinds) {
    for (int at = 1; at <= steps; ++at) {
      // The previous round left "after" in the file, so the old version has to be put back.
      folder_.put("JAN", oldBytes);
      DiskFileStore store(folder_.path(), {}, &calls);
      const bool done =
          armed(calls, kind.fault, at, kind.error, [&] { store.writeWholeFile("JAN", newBytes); });
      ++points;
      const std::string now = folder_.read("JAN");
      EXPECT_TRUE(now == oldBytes || now == newBytes) << "call " << at << " of " << steps;
      // A save may get past a failed call and still finish; it must then have stored the new
      // bytes.
      if (done) {
        EXPECT_EQ(now, newBytes) << "call " << at;
      }
      // A failure must be tidied up at once. After a kill, leftovers are tolerated until the next
      // save below.
      if (kind.fault == Fault::Fail) {
        EXPECT_EQ(folder_.names(), std::vector<std::string>{"JAN"}) << "call " << at;
      }

      // This store gets no FaultyCalls, so the armed fault cannot reach it.
      DiskFileStore next(folder_.path());
      next.writeWholeFile("JAN", "after");
      EXPECT_EQ(folder_.read("JAN"), "after") << "call " << at;
      EXPECT_EQ(folder_.names(), std::vector<std::string>{"JAN"}) << "call " << at;
    }
  }
  std::cout << "save fault points: " << points << " (" << steps << " calls)\n";
}

TEST_F(FileFaultSweep, ALoadCutAnywhereTouchesNothing) {
  const std::string bytes = version('x');
  folder_.put("FEB", bytes);
  FaultyCalls calls;
  const auto load = [&](DiskFileStore& store) {
    std::string read;
    store.readFile("FEB", [&read](std::string_view piece) {
      read += piece;
      return true;
    });
    return read;
  };
  {
    DiskFileStore store(folder_.path(), {}, &calls);
    calls.arm(Fault::None);
    EXPECT_EQ(load(store), bytes);
  }
  const int steps = calls.count();
  ASSERT_GT(steps, 2);
  int points = 0;
  for (const FaultKind& kind : Kinds) {
    for (int at = 1; at <= steps; ++at) {
      DiskFileStore store(folder_.path(), {}, &calls);
      std::string read;
      const bool done = armed(calls, kind.fault, at, kind.error, [&] { read = load(store); });
      ++points;
      // Bytes read are compared only for a finished load; the file and folder checks hold for the
      // interrupted ones too.
      if (done) {
        EXPECT_EQ(read, bytes) << "call " << at;
      }
      EXPECT_EQ(folder_.read("FEB"), bytes) << "call " << at;
      EXPECT_EQ(folder_.names(), std::vector<std::string>{"FEB"}) << "call " << at;
    }
  }
  std::cout << "load fault points: " << points << " (" << steps << " calls)\n";
}

}  // namespace
}  // namespace jk
