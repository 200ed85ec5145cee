/*
 * Gives a run started without a terminal two ways to reach its user, both by handing an argument
 * list straight to another program found on PATH. One replaces the process with a terminal
 * emulator, given arguments recovered from /proc; the other spawns a notifier beside it.
 */
#include "system/desktop_start.h"

#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

extern char** environ;

namespace jk {

namespace {

// An argument vector as exec takes it: the texts stay owned by `args`.
std::vector<char*> argumentVector(std::vector<std::string>& args) {
  std::vector<char*> argv;
  // These pointers go stale if `args` is changed or destroyed before the exec or spawn.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return argv;
}

}  // namespace

bool terminalAttached() {
  return ::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO);
}

std::vector<std::string> startArguments() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> args;
  std::size_t at = all.find('\0');  // past the program's name
  // An empty argument is kept: "prog\0-a\0\0" gives "-a" and "". An unreadable file gives an empty
  // list.
  while (at != std::string::npos && at + 1 < all.size()) {
    const std::size_t end = all.find('\0', at + 1);
    args.push_back(all.substr(at + 1, end == std::string::npos ? end : end - at - 1));
    at = end;
  }
  return args;
}

void restartInTerminalEmulator(const std::vector<std::string>& args) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  std::vector<std::string> command{"x-terminal-emulator", "-e", program.string()};
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv = argumentVector(command);
  // A successful exec discards stdio's buffers, so pending output is written out first.
  std::fflush(nullptr);
  ::execvp(argv[0], argv.data());
}

bool notifyDesktop(const std::string& text) {
  std::vector<std::string> command{"notify-send", "--app-name=J&K Calendar", "--icon=jkcal",
                                   "J&K Calendar", text};
  std::vector<char*> argv = argumentVector(command);
  pid_t child = 0;
  // Not waited for: the notification lives on after the program has ended.
  return ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}

}  // namespace jk
