#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_store.h"
#include "platform/key.h"
#include "platform/screen.h"

namespace jk::test {

// Sees the screen as it is shown, with the number of keys read so far.
using ScreenWatch = std::function<void(const Screen&, std::size_t keysRead)>;

// Runs the program on the keys until they are used up, starting it again whenever it ends
// (Q, the error screen), as a user would, on one ScriptedHost with nothing written anywhere:
// virtual time, and a printer that fails its `printerFailsAt`th write ("printer not ready"; 0:
// never). Returns how many times it was started. Any exception but the program's own ways to
// end passes on.
int runProgramOnKeys(const std::vector<Key>& keys, FileStore& files, int printerFailsAt = 0,
                     const ScreenWatch& watch = {});

// What is wrong with the month files in a folder: a file that is not one of JAN .. DEC (a file
// left beside them), or a month file not in the exact format the program writes (80 quoted
// lines). Empty when all is well.
std::string monthFolderProblems(const std::string& folder);

// A key for a fuzzer's byte: the keys that steer the screens for 0..31, the character itself
// from 32 on.
Key keyForByte(std::uint8_t byte);

}  // namespace jk::test
