// Linked into the sanitizer build only. Some system libraries keep what they allocate for the
// life of the process and never free it: fontconfig its font cache (the PDF printer), libdbus
// its connection state (the window). The leak checker is told to leave those two alone, so that
// a leak of our own still fails the run.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libdbus-1\n";
}

// Without this the leak checker lists the suppressions it used on standard error at every exit,
// and a command's one line of output would not be one line.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
