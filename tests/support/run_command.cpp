#include "support/run_command.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

#include "support/headless_run.h"

namespace jk::test {

namespace {

int openFile(const std::filesystem::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string());
  return fd;
}

}  // namespace

std::filesystem::path commandFolder(const std::string& what) {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "run";
  auto path = std::filesystem::temp_directory_path() / ("jkcal-" + std::to_string(::getpid())) /
              (test + "-command-" + what + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

CommandRun runJkcal(const std::vector<std::string>& args, const std::filesystem::path& cwd) {
  const auto folder = commandFolder("streams");
  const auto outPath = folder / "out";
  const auto errPath = folder / "err";
  const int in = openFile("/dev/null", O_RDONLY);
  const int out = openFile(outPath, O_WRONLY | O_CREAT | O_TRUNC);
  const int err = openFile(errPath, O_WRONLY | O_CREAT | O_TRUNC);
  std::vector<std::string> words{JKCAL_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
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
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) break;
  }
  CommandRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = readFile(outPath);
  run.err = readFile(errPath);
  std::filesystem::remove_all(folder);
  return run;
}

}  // namespace jk::test
