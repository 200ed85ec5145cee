// Linked into the sanitizer build only. Some system libraries keep what they allocate for the
// life of the process and never free it: fontconfig its font cache (the PDF printer), libdbus
// its connection state (the window). The leak checker is told to leave those two alone, so that
// a leak of our own still fails the run.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus-1\n";
}
