/*
 * Carries the program's calls to the script object Module.jkcalPage, which must be in place before
 * the first call. The functions in jk::page turn C++ values into pointers, lengths and ints; the
 * EM_JS functions above them read those from the WebAssembly heap and call the page. Sleeping,
 * loading, storing, removing and locking suspend the whole C++ stack through Asyncify until the
 * page calls back, while the other calls return at once. Texts coming back are malloc'd on the
 * JavaScript side, then copied into strings and freed on the C++ side.
 */
#include "frontends/web/browser/page_bridge.h"

#include <emscripten.h>

#include <cstdlib>

#include "frontends/web/screen_text.h"

// Each function hands its work to the page's script object, Module.jkcalPage.

EM_JS(void, jkcalAttach, (void* host), { Module.jkcalPage.attach(host); });

// The pixels go over as a view into the heap, one byte each, not as a copy. The view shows
// whatever that memory holds later, so the page can rely on it only during the call.
EM_JS(void, jkcalShowScreen,
      (const unsigned char* pixels, int cursor, int row, int column, const char* text,
       int textLength, int typingLine),
      {
        Module.jkcalPage.showScreen(HEAPU8.subarray(pixels, pixels + 640 * 200), cursor, row,
                                    column, UTF8ArrayToString(HEAPU8, text, textLength),
                                    typingLine);
      });

EM_JS(void, jkcalSleep, (int milliseconds, int readingKeys, int resting), {
  Asyncify.handleSleep(function(wakeUp) {
    // C++ goes on only when the page calls wakeUp. Until then its stack is suspended, and Asyncify
    // holds one such stack at a time, so an event handler calling in meanwhile must not reach
    // another function that sleeps.
    Module.jkcalPage.sleep(milliseconds, readingKeys != 0, resting != 0, wakeUp);
  });
});

EM_JS(void, jkcalWake, (), { Module.jkcalPage.wake(); });

EM_JS(void, jkcalBeep, (), { Module.jkcalPage.beep(); });

EM_JS(void, jkcalToggleFullScreen, (), { Module.jkcalPage.toggleFullScreen(); });

EM_JS(void, jkcalSay, (const char* text, int length),
      { Module.jkcalPage.say(UTF8ArrayToString(HEAPU8, text, length)); });

// slice copies the bytes out of the heap, so the page can keep them after the caller's buffer is
// gone.
EM_JS(void, jkcalPrintJob, (const char* bytes, int length, const char* layout, int layoutLength), {
  Module.jkcalPage.printJob(HEAPU8.slice(bytes, bytes + length),
                            JSON.parse(UTF8ArrayToString(HEAPU8, layout, layoutLength)));
});

// Reads width * height bytes, one per pixel, so the image must hold at least that many.
EM_JS(void, jkcalSaveScreenDump,
      (const unsigned char* grey, int width, int height, const char* layout, int layoutLength), {
        Module.jkcalPage.saveScreenDump(
            HEAPU8.slice(grey, grey + width * height), width, height,
            JSON.parse(UTF8ArrayToString(HEAPU8, layout, layoutLength)));
      });

EM_JS(void, jkcalEnded, (int status), { Module.jkcalPage.ended(status); });

// The browser's language (en-US) as a malloc'd text for the caller to free.
EM_JS(char*, jkcalLanguage, (), {
  var language = navigator.language || "";
  var size = lengthBytesUTF8(language) + 1;
  var text = _malloc(size);
  stringToUTF8(language, text, size);
  return text;
});

// Reads the stored file and waits for it. Returns malloc'd memory for the caller to free, or 0:
// *size is the file's length (its bytes returned), -1 when there is none (0 returned), or -2 when
// the record is no file (a text saying why returned).
EM_JS(char*, jkcalLoad, (const char* name, int length, int* size), {
  return Asyncify.handleSleep(function(wakeUp) {
    // The extra zero byte lets a refusal be read as a C string, and gives an empty file a real
    // block of 1 byte. The count leaves it out: a 3-byte file takes 4 bytes and reports 3. HEAP32
    // is indexed in ints, hence size >> 2, and the count must be written before wakeUp lets the
    // caller read it.
    var copy = function(bytes, count) {
      var memory = _malloc(Math.max(1, bytes.length + 1));
      HEAPU8.set(bytes, memory);
      HEAPU8[memory + bytes.length] = 0;
      HEAP32[size >> 2] = count;
      wakeUp(memory);
    };
    Module.jkcalPage.storage.read(UTF8ArrayToString(HEAPU8, name, length))
        .then(
            function(bytes) {
              // An empty array is truthy in JavaScript, so a stored file of no bytes goes on to
              // copy with count 0 and is not taken for a missing one.
              if (!bytes) {
                HEAP32[size >> 2] = -1;
                return wakeUp(0);
              }
              copy(bytes, bytes.length);
            },
            function(reason) { copy(new TextEncoder().encode(String(reason)), -2); });
  });
});

EM_JS(void, jkcalHold, (const char* name, int length, int open),
      { Module.jkcalPage.storage.hold(UTF8ArrayToString(HEAPU8, name, length), open != 0); });

// 0 once stored; otherwise a malloc'd text saying why not, for the caller to free.
EM_JS(char*, jkcalStore, (const char* name, int nameLength, const char* bytes, int length), {
  return Asyncify.handleSleep(function(wakeUp) {
    Module.jkcalPage.storage.save(
        UTF8ArrayToString(HEAPU8, name, nameLength), HEAPU8.slice(bytes, bytes + length),
        function(error) {
          if (!error) return wakeUp(0);
          // lengthBytesUTF8 counts encoded bytes without the terminator: "é" counts 2, so 3 are
          // allocated.
          var size = lengthBytesUTF8(error) + 1;
          var text = _malloc(size);
          stringToUTF8(error, text, size);
          wakeUp(text);
        });
  });
});

// Waits until this tab holds the month files' lock; the page keeps what gives it back.
EM_JS(void, jkcalLock, (), {
  return Asyncify.handleSleep(function(wakeUp) {
    Module.jkcalPage.storage.holdLock(function(release) {
      // The release function stays on Module because a JavaScript function can't be handed to C++
      // as a plain value. It is set before wakeUp, so an unlock straight after finds it.
      Module.jkcalReleaseLock = release;
      wakeUp();
    });
  });
});

// Clears the stored function before calling it, so a second unlock, or one without a lock, does
// nothing.
EM_JS(void, jkcalUnlock, (), {
  var release = Module.jkcalReleaseLock;
  Module.jkcalReleaseLock = null;
  if (release) release();
});

// Does not suspend the program, unlike jkcalStore: the page has been handed the copy by the time
// this returns.
EM_JS(void, jkcalLeaveCopy, (const char* name, int nameLength, const char* bytes, int length), {
  Module.jkcalPage.storage.leaveCopy(UTF8ArrayToString(HEAPU8, name, nameLength),
                                     HEAPU8.slice(bytes, bytes + length));
});

EM_JS(void, jkcalDropCopy, (const char* name, int nameLength),
      { Module.jkcalPage.storage.dropCopy(UTF8ArrayToString(HEAPU8, name, nameLength)); });

// 0 once removed; otherwise a malloc'd text saying why not, for the caller to free.
EM_JS(char*, jkcalRemove, (const char* name, int nameLength), {
  return Asyncify.handleSleep(function(wakeUp) {
    Module.jkcalPage.storage.remove(
        UTF8ArrayToString(HEAPU8, name, nameLength), function(error) {
          if (!error) return wakeUp(0);
          var size = lengthBytesUTF8(error) + 1;
          var text = _malloc(size);
          stringToUTF8(error, text, size);
          wakeUp(text);
        });
  });
});

namespace jk::page {

namespace {

// A string_view need not end in a zero byte, so texts cross as pointer and length. The EM_JS
// functions take int, which limits a text to INT_MAX bytes.
int size(std::string_view text) {
  return static_cast<int>(text.size());
}

}  // namespace

void attach(void* host) {
  jkcalAttach(host);
}

void showScreen(const Frame& frame, Cursor cursor) {
  const std::string text = screenText(frame);
  // The text only has to live until this returns, as UTF8ArrayToString has made a JavaScript
  // string of it by then.
  jkcalShowScreen(frame.pixels.data(), cursor.visible, cursor.row, cursor.column, text.data(),
                  size(text), frame.typingLine);
}

void sleep(int milliseconds, bool readingKeys, bool resting) {
  jkcalSleep(milliseconds, readingKeys, resting);
}
void wake() {
  jkcalWake();
}
void beep() {
  jkcalBeep();
}
void toggleFullScreen() {
  jkcalToggleFullScreen();
}
void say(std::string_view message) {
  jkcalSay(message.data(), size(message));
}

void printJob(std::string_view bytes, const std::string& layoutJson) {
  jkcalPrintJob(bytes.data(), size(bytes), layoutJson.data(), size(layoutJson));
}

void saveScreenDump(const GreyImage& image, const std::string& layoutJson) {
  jkcalSaveScreenDump(image.pixels.data(), image.width, image.height, layoutJson.data(),
                      size(layoutJson));
}

void ended(int status) {
  jkcalEnded(status);
}

std::string language() {
  char* text = jkcalLanguage();
  std::string value(text ? text : "");
  std::free(text);
  return value;
}

// Sorts the outcomes by length: 0 or more sets bytes, -2 sets refusal, and -1 leaves both unset,
// meaning no such file. The length is passed for the bytes because a file may contain zeros; the
// refusal is read up to its terminator.
StoredFile storedFile(std::string_view name) {
  int length = 0;
  char* memory = jkcalLoad(name.data(), size(name), &length);
  StoredFile file;
  if (length >= 0) {
    file.bytes = std::string(memory, static_cast<std::size_t>(length));
  } else if (length == -2) {
    file.refusal = std::string(memory);
  }
  // With no file memory is null, which free accepts.
  std::free(memory);
  return file;
}

void holdFile(std::string_view name, bool open) {
  jkcalHold(name.data(), size(name), open ? 1 : 0);
}

std::optional<std::string> storeFile(std::string_view name, std::string_view bytes) {
  char* refusal = jkcalStore(name.data(), size(name), bytes.data(), size(bytes));
  // A null pointer means success, so nullopt is the good result here; a refusal is copied before
  // its block is freed.
  if (!refusal) return std::nullopt;
  std::string text(refusal);
  std::free(refusal);
  return text;
}

void lockFiles() {
  jkcalLock();
}

void unlockFiles() {
  jkcalUnlock();
}

void leaveCopy(std::string_view name, std::string_view bytes) {
  jkcalLeaveCopy(name.data(), size(name), bytes.data(), size(bytes));
}

void dropCopy(std::string_view name) {
  jkcalDropCopy(name.data(), size(name));
}

std::optional<std::string> removeFile(std::string_view name) {
  char* refusal = jkcalRemove(name.data(), size(name));
  if (!refusal) return std::nullopt;
  std::string text(refusal);
  std::free(refusal);
  return text;
}

}  // namespace jk::page
