#include "printing/lp_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/failure.h"
#include "printing/destination_output.h"
#include "system/shown_text.h"

extern char** environ;

namespace jk {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TempFile = std::unique_ptr<std::FILE, FileCloser>;

TempFile tempFile() {
  TempFile file(std::tmpfile());
  if (!file)
    throw PlatformFailure(std::string("no temporary file for the print job: ") +
                          std::strerror(errno));
  return file;
}

std::string readAll(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[512];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const auto lineEnd = text.find('\n');
  return lineEnd == std::string::npos ? text : text.substr(0, lineEnd);
}

// The spooler starts with default signal handling and nothing blocked, whatever the host set.
class SpawnAttributes {
 public:
  SpawnAttributes() {
    posix_spawnattr_init(&attr_);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr_, &none);
    posix_spawnattr_setsigdefault(&attr_, &all);
    // A group of its own, so that a spooler given up is ended with whatever it started.
    posix_spawnattr_setpgroup(&attr_, 0);
    posix_spawnattr_setflags(
        &attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  }
  ~SpawnAttributes() { posix_spawnattr_destroy(&attr_); }
  const posix_spawnattr_t* get() const { return &attr_; }

 private:
  posix_spawnattr_t attr_;
};

class SpawnFiles {
 public:
  SpawnFiles(int input, int output) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_adddup2(&actions_, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, output, STDERR_FILENO);
  }
  ~SpawnFiles() { posix_spawn_file_actions_destroy(&actions_); }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// The spooler's process group, ended and reaped unless it ended by itself: a job given up (no
// answer, the program closing) leaves nothing running, not even a child of the spooler's own.
class SpoolerProcess {
 public:
  explicit SpoolerProcess(pid_t pid) : pid_(pid) {}
  ~SpoolerProcess() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  SpoolerProcess(const SpoolerProcess&) = delete;
  SpoolerProcess& operator=(const SpoolerProcess&) = delete;

  // Its exit status once it has ended (-1 for a death by signal), waiting as `wait` allows.
  int waitForEnd(DestinationWait& wait) {
    for (;;) {
      int status = 0;
      const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
      if (ended == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (ended < 0 && errno != EINTR) {
        pid_ = 0;
        return -1;
      }
      wait.waitOn(-1, 0);
    }
  }

 private:
  pid_t pid_;
};

// The spooler's standard input: the job goes through a pipe, so that the bytes it takes show
// that it is alive.
class JobPipe {
 public:
  JobPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      throw PlatformFailure(std::string("no pipe for the spooler: ") + std::strerror(errno));
    }
    read_ = ends[0];
    write_ = ends[1];
    ::fcntl(write_, F_SETFL, O_NONBLOCK);
  }
  ~JobPipe() {
    closeRead();
    closeWrite();
  }
  JobPipe(const JobPipe&) = delete;
  JobPipe& operator=(const JobPipe&) = delete;
  int readEnd() const { return read_; }
  int writeEnd() const { return write_; }
  void closeRead() { closeEnd(read_); }
  void closeWrite() { closeEnd(write_); }

 private:
  static void closeEnd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
  int read_ = -1;
  int write_ = -1;
};

// Why the spooler refused a job, in its own words where it gave some ("lp: ...").
std::string refusal(const std::string& program, int status, const std::string& said) {
  if (said.empty()) {
    return program + " refused the job" +
           (status > 0 ? " (exit status " + std::to_string(status) + ")" : "");
  }
  return said.rfind(program + ":", 0) == 0 ? said : program + ": " + said;
}

}  // namespace

std::vector<std::string> lpArguments(std::string_view queue) {
  std::vector<std::string> args{"lp", "-t", "J&K Calendar"};
  if (queue.empty()) return args;
  if (queue.front() == '-') {
    throw std::invalid_argument("printer queue '" + cutValue(queue) + "' must not begin with '-'");
  }
  for (char c : queue) {
    if (static_cast<unsigned char>(c) < 32 || c == 127) {
      throw std::invalid_argument("printer queue name has a control character");
    }
  }
  args.insert(args.end(), {"-d", std::string(queue)});
  return args;
}

std::string submitToSpooler(const std::vector<std::string>& arguments, std::string_view document,
                            const PrinterWaitHook& hook, std::chrono::milliseconds patience) {
  JobPipe input;
  TempFile output = tempFile();
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  SpawnFiles files(input.readEnd(), fileno(output.get()));
  SpawnAttributes attributes;
  pid_t pid = 0;
  const int error =
      posix_spawnp(&pid, argv[0], files.get(), attributes.get(), argv.data(), environ);
  if (error != 0) {
    // The spooler's commands come with CUPS's client package.
    const std::string hint = error == ENOENT ? " (install the package cups-client)" : "";
    throw PlatformFailure("cannot run " + arguments[0] + ": " + std::strerror(error) + hint);
  }
  SpoolerProcess spooler(pid);
  input.closeRead();

  DestinationWait wait(hook, patience);
  std::int64_t taken = 0;
  std::string lost;  // why the spooler did not take the whole job, when it did not
  try {
    writeToDestination(input.writeEnd(), document, wait, taken, arguments[0]);
  } catch (const DestinationClosed& closed) {
    lost = closed.what();  // it has ended, or is ending: what it says then tells more
  }
  input.closeWrite();
  const int status = spooler.waitForEnd(wait);
  const std::string said = readAll(output.get());
  if (status == 127) throw PlatformFailure("cannot run " + arguments[0]);
  if (status != 0) throw PlatformFailure(refusal(arguments[0], status, said));
  if (!lost.empty()) throw PlatformFailure(lost);
  return said;
}

}  // namespace jk
