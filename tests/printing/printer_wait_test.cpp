#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>

#include "platform/failure.h"
#include "printing/destination_output.h"
#include "printing/file_printer_device.h"
#include "support/fifo_reader.h"

namespace jk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(GroupedNumber, PutsACommaBetweenThousands) {
  EXPECT_EQ(groupedNumber(0), "0");
  EXPECT_EQ(groupedNumber(999), "999");
  EXPECT_EQ(groupedNumber(1024), "1,024");
  EXPECT_EQ(groupedNumber(1234567), "1,234,567");
}

// Lines of 80 characters, `total` bytes in all.
std::string lines(std::size_t total) {
  std::string bytes;
  while (bytes.size() < total) bytes += std::string(78, 'x') + "\r\n";
  bytes.resize(total);
  return bytes;
}

// Writes one job line by line and ends it; returns the failure's text, or "" for none.
std::string printJob(PrinterDevice& device, const std::string& job) {
  try {
    for (std::size_t at = 0; at < job.size(); at += 80) device.write(job.substr(at, 80));
    device.endJob();
  } catch (const PlatformFailure& failure) {
    return failure.what();
  }
  return "";
}

// A FIFO given as the printer: file:PATH.
class FifoPrinter : public ::testing::Test {
 protected:
  test::FifoReader fifo_;
};

bool sigpipePending() {
  sigset_t set;
  sigpending(&set);
  return sigismember(&set, SIGPIPE) == 1;
}

// However the reader's close meets the job (bytes still being written, or all of them waiting in
// the pipe), the job fails, naming what the reader took, and no signal is left behind.
TEST_F(FifoPrinter, AReaderThatClosesMidJobIsAPrinterFailure) {
  for (std::size_t job : {std::size_t{4171}, std::size_t{200'000}}) {
    fifo_.start(3000);
    FilePrinterDevice device(fifo_.path());
    EXPECT_EQ(printJob(device, lines(job)), "printer closed the connection after 3,000 bytes")
        << job;
    fifo_.join();
    EXPECT_FALSE(sigpipePending());
  }
  // The next job opens the FIFO again and reaches a reader that takes it all.
  fifo_.start(500);
  FilePrinterDevice device(fifo_.path());
  EXPECT_EQ(printJob(device, lines(500)), "");
}

TEST_F(FifoPrinter, NoReaderIsAPrinterNotRespondingWhileTheHostGoesOn) {
  FilePrinterDevice device(fifo_.path(), {}, 300ms);
  int calls = 0;
  device.setWaitHook([&] { ++calls; });
  const auto start = Clock::now();
  EXPECT_EQ(printJob(device, "X\r\n"), "printer not responding");
  const auto took = Clock::now() - start;
  EXPECT_GE(took, 300ms);
  EXPECT_LT(took, 2s);
  EXPECT_GE(calls, 5) << "the host handles its events all through the wait";
}

TEST_F(FifoPrinter, AReaderThatStopsTakingDataIsNotResponding) {
  fifo_.start(70'000);  // takes a pipe's worth and a little more, then holds its end open
  FilePrinterDevice device(fifo_.path(), {}, 300ms);
  const int held = ::open(fifo_.path().c_str(), O_RDONLY | O_NONBLOCK);  // the reader's end stays
  EXPECT_EQ(printJob(device, lines(400'000)), "printer not responding");
  ::close(held);
}

TEST_F(FifoPrinter, ASlowReaderThatKeepsTakingDataIsNoFailure) {
  // Some 2.5 s in all against a limit of 1 s, with a read every 100 ms: a busy machine's pauses
  // stay well inside the limit.
  const std::size_t job = 100'000;  // well over what the pipe holds
  fifo_.start(job, 4096, 100ms);
  FilePrinterDevice device(fifo_.path(), {}, 1s);
  const auto start = Clock::now();
  EXPECT_EQ(printJob(device, lines(job)), "");
  EXPECT_GT(Clock::now() - start, 1s) << "the reader was slower than the limit in all";
  EXPECT_EQ(fifo_.join(), job);
}

TEST_F(FifoPrinter, AClosedHostEndsTheWait) {
  FilePrinterDevice device(fifo_.path());
  device.setWaitHook([] { throw HostClosed{}; });
  EXPECT_THROW(device.write("X\r\n"), HostClosed);
}

TEST(FilePrinter, ACauseNamesThePath) {
  FilePrinterDevice device("/nonexistent-folder/lp0");
  EXPECT_EQ(printJob(device, "X\r\n"),
            "cannot open /nonexistent-folder/lp0: No such file or directory");
}

}  // namespace
}  // namespace jk
