/*
 * Runs the program as child processes and collects their output in files instead of pipes, so that
 * a child that writes much does not block on a full pipe while another is waited for. One step
 * forks and execs, the other waits and reads. A started run owns the folder of its streams, which
 * must live until they have been read.
 */
#include "support/run_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "support/read_file.h"
#include "support/temp_folder.h"

namespace jk::test {

namespace {

// Close-on-exec keeps these descriptors out of the program; the copies dup2 makes on 0, 1 and 2 do
// not inherit the flag.
int openFile(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  return fd;
}

}  // namespace

namespace {

struct Started {
  pid_t pid = -1;
  TempFolder folder{"streams"};
};

Started start(const std::vector<std::string>& args, const std::filesystem::path& cwd) {
  Started started;
  const int in = openFile("/dev/null", O_RDONLY);
  const int out = openFile(started.folder / "out", O_WRONLY | O_CREAT | O_TRUNC);
  const int err = openFile(started.folder / "err", O_WRONLY | O_CREAT | O_TRUNC);
  std::vector<std::string> words{JKCAL_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  // The pointers lead into words, which must not change from here until execv has used them.
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  started.pid = ::fork();
  if (started.pid == 0) {
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(127);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(in);
  ::close(out);
  ::close(err);
  return started;
}

CommandRun finish(const Started& started) {
  int status = 0;
  while (::waitpid(started.pid, &status, 0) < 0) {
    if (errno != EINTR) break;
  }
  CommandRun run;
  // A run ended by a signal reports as a shell would: signal 9 gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = readFile(started.folder / "out");
  run.err = readFile(started.folder / "err");
  return run;
}

}  // namespace

CommandRun runJkcal(const std::vector<std::string>& args, const std::filesystem::path& cwd) {
  return finish(start(args, cwd));
}

std::vector<CommandRun> runJkcalEach(const std::vector<std::vector<std::string>>& argLists) {
  constexpr std::size_t AtOnce = 6;
  std::vector<CommandRun> runs;
  for (std::size_t first = 0; first < argLists.size(); first += AtOnce) {
    std::vector<Started> batch;
    for (std::size_t i = first; i < std::min(argLists.size(), first + AtOnce); ++i) {
      batch.push_back(start(argLists[i], {}));
    }
    // Waiting in start order keeps the results in argument order, whichever run ends first; 14
    // lists go as 6, 6 and 2.
    for (const Started& started : batch) runs.push_back(finish(started));
  }
  return runs;
}

}  // namespace jk::test
