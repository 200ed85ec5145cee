#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/frame.h"
#include "platform/grey_image.h"
#include "platform/screen_image.h"

// The calls from the program into the page's script (jkcal-page.js), one place for all of them.
namespace jk::page {

// Where the text cursor stands, when it shows.
struct Cursor {
  bool visible = false;
  int row = 1;
  int column = 1;
};

// Tells the page which host to call back (the screen dump button, the tab closing).
void attach(void* host);
// Shows the frame's pixels with the cursor over them, and its text for screen readers.
void showScreen(const Frame& frame, Cursor cursor);
// Yields to the browser for up to `milliseconds` (UntilWoken: no limit); returns sooner once
// wake() was called.
inline constexpr int UntilWoken = -1;
// `readingKeys`: the program is reading the keyboard and no key is waiting; `resting`: it is at
// rest, the screen as it will stay until a key.
void sleep(int milliseconds, bool readingKeys, bool resting);
// Ends the current sleep as soon as the browser's event handler that called it has returned.
void wake();
void beep();
void toggleFullScreen();
// A line for the user in the status line beside the screen.
void say(std::string_view message);
// Shows a print job's sheets (`layoutJson` from printPageJson) and opens the print dialog; the
// raw bytes are offered as a download beside them.
void printJob(std::string_view bytes, const std::string& layoutJson);
// Saves the picture as a PNG download and offers it for printing, placed on its sheet as
// `layoutJson` (picturePageJson) says.
void saveScreenDump(const GreyImage& image, const std::string& layoutJson);
// The language the browser is set to, as the browser names it ("en-US").
std::string language();
// The program has ended (0 normally, 1 after the error screen).
void ended(int status);

// The browser's storage of the data files. A read waits for the storage: the stored file's
// bytes, nothing, or why the stored record is no file.
struct StoredFile {
  std::optional<std::string> bytes;
  std::optional<std::string> refusal;
};
StoredFile storedFile(std::string_view name);
// The program opens (true) or closes (false) the named file's list for editing.
void holdFile(std::string_view name, bool open);
// Stores the file and waits until the storage has it; returns the storage's refusal, or nothing.
std::optional<std::string> storeFile(std::string_view name, std::string_view bytes);

// Waits until this tab holds the lock on the month files that every tab takes turns with, and
// gives it back.
void lockFiles();
void unlockFiles();
// Leaves a copy of a save in the synchronous storage, for the next start to finish should the
// tab close first (only where the stored file is still what this tab saw); takes it back.
void leaveCopy(std::string_view name, std::string_view bytes);
void dropCopy(std::string_view name);
// Takes the file away and waits until the storage has; returns the storage's refusal, or nothing.
std::optional<std::string> removeFile(std::string_view name);

}  // namespace jk::page
