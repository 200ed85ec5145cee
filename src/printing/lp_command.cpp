#include "printing/lp_command.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/failure.h"
#include "printing/destination_output.h"
#include "system/shown_text.h"

extern char** environ;

namespace jk {

namespace {

// At most this much of what the spooler says is kept; the rest is read and dropped, so that a
// spooler that says too much neither fills the memory nor stops on a full pipe.
constexpr std::size_t ReplyLimit = 4096;

// The spooler's standard output and error, read as it writes them.
class SpoolerReply {
 public:
  SpoolerReply() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      throw PlatformFailure(std::string("no pipe for the spooler: ") + std::strerror(errno));
    }
    read_ = ends[0];
    write_ = ends[1];
    ::fcntl(read_, F_SETFL, O_NONBLOCK);  // the spooler's end blocks as any output does
  }
  ~SpoolerReply() {
    closeWriteEnd();
    ::close(read_);
  }
  SpoolerReply(const SpoolerReply&) = delete;
  SpoolerReply& operator=(const SpoolerReply&) = delete;

  int readEnd() const { return ended_ ? -1 : read_; }
  int writeEnd() const { return write_; }
  void closeWriteEnd() {
    if (write_ >= 0) ::close(write_);
    write_ = -1;
  }
  // Reads what is there without waiting; true when some of it is kept.
  bool take() {
    bool kept = false;
    char buffer[4096];
    while (!ended_) {
      const ssize_t n = ::read(read_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ended_ = n == 0 || errno != EAGAIN;
        break;
      }
      const std::size_t keep = std::min(static_cast<std::size_t>(n), ReplyLimit - said_.size());
      said_.append(buffer, keep);
      kept = kept || keep > 0;
    }
    return kept;
  }
  // Its first line.
  std::string firstLine() const {
    std::string line = said_.substr(0, said_.find('\n'));
    while (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

 private:
  int read_ = -1;
  int write_ = -1;
  bool ended_ = false;
  std::string said_;
};

// The program `name` as the shell would find it on PATH; empty when there is none.
std::string onPath(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string_view folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  for (;;) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    const std::string candidate = (folder.empty() ? "." : std::string(folder)) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (colon == std::string_view::npos) return "";
    folders.remove_prefix(colon + 1);
  }
}

// The environment the spooler runs in: ours, in the C locale, so that its reply can be read.
std::vector<std::string> spoolerEnvironment() {
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) {
    if (std::string_view(*v).rfind("LC_ALL=", 0) != 0) variables.emplace_back(*v);
  }
  variables.emplace_back("LC_ALL=C");
  return variables;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// The child's side of the start, between fork and exec: only calls that are safe there. It
// dies with the thread that started it, starts a process group of its own (so that a spooler
// given up is ended with whatever it started), and has default signal handling with nothing
// blocked, whatever the host set. A failure is told through `failed` as an errno.
[[noreturn]] void becomeSpooler(pid_t parent, int input, int output, int failed,
                                const char* program, char* const* argv, char* const* envp) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(127);  // the program ended before the line above
  ::setpgid(0, 0);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (signal != SIGKILL && signal != SIGSTOP) ::signal(signal, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (::dup2(input, STDIN_FILENO) >= 0 && ::dup2(output, STDOUT_FILENO) >= 0 &&
      ::dup2(output, STDERR_FILENO) >= 0) {
    ::execve(program, argv, envp);
  }
  const int error = errno;
  [[maybe_unused]] const ssize_t told = ::write(failed, &error, sizeof error);
  ::_exit(127);
}

// Starts the spooler; returns its process id, or throws with why it could not run.
pid_t startSpooler(const std::vector<std::string>& arguments, int input, int output) {
  const std::string program = onPath(arguments[0]);
  std::vector<std::string> args = arguments;
  std::vector<std::string> environment = spoolerEnvironment();
  const std::vector<char*> argv = pointers(args);
  const std::vector<char*> envp = pointers(environment);
  int failed[2];
  if (::pipe2(failed, O_CLOEXEC) != 0) {
    throw PlatformFailure(std::string("no pipe for the spooler: ") + std::strerror(errno));
  }
  int error = program.empty() ? ENOENT : 0;
  pid_t pid = -1;
  if (error == 0) {
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid == 0) {
      becomeSpooler(parent, input, output, failed[1], program.c_str(), argv.data(), envp.data());
    }
    if (pid < 0) error = errno;
  }
  ::close(failed[1]);
  if (pid > 0) {
    // Closed by the exec: nothing read means the spooler runs.
    ssize_t n;
    while ((n = ::read(failed[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    if (n != sizeof error) error = 0;
    if (error != 0) {
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    } else {
      ::setpgid(pid, pid);  // as the child does, so that the group exists whichever runs first
    }
  }
  ::close(failed[0]);
  if (error != 0) {
    // The spooler's commands come with CUPS's client package.
    const std::string hint = error == ENOENT ? " (install the package cups-client)" : "";
    throw PlatformFailure("cannot run " + arguments[0] + ": " + std::strerror(error) + hint);
  }
  return pid;
}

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

  // Its exit status once it has ended (-1 for a death by signal), waiting as `wait` allows and
  // taking its reply meanwhile.
  int waitForEnd(DestinationWait& wait, SpoolerReply& reply) {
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
      wait.waitOn(reply.readEnd(), POLLIN);
      if (reply.take()) wait.progressed();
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
std::string refusal(const std::string& program, int status, const std::string& reply) {
  const std::string said = cutValue(reply);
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

std::string spoolerJobId(std::string_view said) {
  constexpr std::string_view Lead = "request id is ";
  if (said.rfind(Lead, 0) != 0) return "";
  said.remove_prefix(Lead.size());
  const std::string_view id = said.substr(0, said.find(' '));
  for (char c : id) {
    if (static_cast<unsigned char>(c) <= 32 || c == 127) return "";
  }
  return std::string(id);
}

std::string submitToSpooler(const std::vector<std::string>& arguments, std::string_view document,
                            const PrinterWaitHook& hook, std::chrono::milliseconds patience) {
  JobPipe input;
  SpoolerReply reply;
  SpoolerProcess spooler(startSpooler(arguments, input.readEnd(), reply.writeEnd()));
  input.closeRead();
  reply.closeWriteEnd();

  // Its reply is taken while the job is written too, so that it never waits on a full pipe.
  const PrinterWaitHook taking = [&reply, &hook] {
    reply.take();
    if (hook) hook();
  };
  DestinationWait wait(taking, patience);
  std::int64_t taken = 0;
  std::string lost;  // why the spooler did not take the whole job, when it did not
  try {
    writeToDestination(input.writeEnd(), document, wait, taken, arguments[0]);
  } catch (const DestinationClosed& closed) {
    lost = closed.what();  // it has ended, or is ending: what it says then tells more
  }
  input.closeWrite();
  const int status = spooler.waitForEnd(wait, reply);
  reply.take();
  const std::string said = reply.firstLine();
  if (status == 127) throw PlatformFailure("cannot run " + arguments[0]);
  if (status != 0) throw PlatformFailure(refusal(arguments[0], status, said));
  if (!lost.empty()) throw PlatformFailure(lost);
  return said;
}

}  // namespace jk
