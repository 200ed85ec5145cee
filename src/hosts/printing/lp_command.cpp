/*
 * Hands a print job to the spooler as a child process and reports its answer. The document travels
 * in one temporary file and the child's output in another, so neither side can block on a full
 * pipe. submitToSpooler() waits for the child to exit, then returns the first line it said or
 * throws with that line as the reason. The argument vector must hold at least the program's name.
 */
#include "hosts/printing/lp_command.h"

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

extern char** environ;

namespace jk {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using TempFile = std::unique_ptr<std::FILE, FileCloser>;

// The file is deleted by the system when it is closed, so no path needs cleaning up.
TempFile tempFile() {
  TempFile file(std::tmpfile());
  if (!file)
    throw PlatformFailure(std::string("no temporary file for the print job: ") +
                          std::strerror(errno));
  return file;
}

std::string readAll(std::FILE* file) {
  // The child wrote through the same open file, which left the shared position at the end of its
  // output.
  std::rewind(file);
  std::string text;
  char buffer[512];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // Only the first line is kept, to fit a one-line message: "lp: a\nlp: b\n" gives "lp: a".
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
    // Without these flags the mask and the default set above would be ignored.
    posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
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
    // Errors share the file with normal output, so a refusal's reason can be read back.
    posix_spawn_file_actions_adddup2(&actions_, output, STDERR_FILENO);
  }
  ~SpawnFiles() { posix_spawn_file_actions_destroy(&actions_); }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Gives the exit status, or -1 when the child was killed by a signal or could not be waited for.
// refusal() then leaves the number out.
int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Why the spooler refused a job, in its own words where it gave some ("lp: ...").
std::string refusal(const std::string& program, int status, const std::string& said) {
  if (said.empty()) {
    return program + " refused the job" +
           (status > 0 ? " (exit status " + std::to_string(status) + ")" : "");
  }
  // "lp: no such queue" stays as it is, while "no such queue" becomes "lp: no such queue".
  return said.rfind(program + ":", 0) == 0 ? said : program + ": " + said;
}

}  // namespace

std::vector<std::string> lpArguments(std::string_view queue) {
  std::vector<std::string> args{"lp", "-t", "J&K Calendar"};
  if (queue.empty()) return args;
  if (queue.front() == '-') {
    throw std::invalid_argument("printer queue '" + std::string(queue) +
                                "' must not begin with '-'");
  }
  for (char c : queue) {
    // The cast keeps bytes above 127, as in UTF-8 names, from turning negative and being refused
    // as control characters.
    if (static_cast<unsigned char>(c) < 32 || c == 127) {
      throw std::invalid_argument("printer queue name has a control character");
    }
  }
  args.insert(args.end(), {"-d", std::string(queue)});
  return args;
}

std::string submitToSpooler(const std::vector<std::string>& arguments, std::string_view document) {
  TempFile input = tempFile();
  TempFile output = tempFile();
  if (std::fwrite(document.data(), 1, document.size(), input.get()) != document.size() ||
      std::fflush(input.get()) != 0) {
    throw PlatformFailure("cannot hold the print job for the spooler");
  }
  // The child inherits the file position, so without this it would start reading at the end of the
  // document.
  std::rewind(input.get());
  std::vector<char*> argv;
  // posix_spawnp() wants non-const pointers but does not change the strings; `arguments` owns them
  // throughout the call.
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  SpawnFiles files(fileno(input.get()), fileno(output.get()));
  SpawnAttributes attributes;
  pid_t pid = 0;
  // The error comes back as the result, not in errno.
  const int error =
      posix_spawnp(&pid, argv[0], files.get(), attributes.get(), argv.data(), environ);
  if (error != 0) {
    throw PlatformFailure("cannot run " + arguments[0] + ": " + std::strerror(error));
  }
  const int status = waitFor(pid);
  const std::string said = readAll(output.get());
  // 127 is the status a child exits with when the program could not be started after the spawn
  // itself succeeded.
  if (status == 127) throw PlatformFailure("cannot run " + arguments[0]);
  if (status != 0) throw PlatformFailure(refusal(arguments[0], status, said));
  return said;
}

}  // namespace jk
