// The program's unwinder, loaded when the first exception is thrown.
//
// The C++ runtime is linked into the program (see CMakeLists.txt), but the unwinder must stay
// the shared libgcc_s: the modules (window, terminal, PDF, iCalendar) throw through the
// program's frames and the program through theirs, and both sides must use the one unwinder.
// Most runs throw nothing, so instead of loading libgcc_s at every start the program defines
// the unwinder's calls its runtime makes and forwards each to libgcc_s, opened on first use.
// A module that loads libgcc_s itself gets the same one: it is opened by its name.
// These are the calls GCC's runtime makes; should it come to need another, the link takes
// libgcc_s in again at start (package_check says so). Linked only into the program built with
// GCC (the sanitizer build keeps the shared runtime).

#include <dlfcn.h>
#include <unistd.h>
#include <unwind.h>

#include <cstdlib>

namespace {

struct Unwinder {
  decltype(&::_Unwind_RaiseException) raiseException = nullptr;
  decltype(&::_Unwind_Resume) resume = nullptr;
  decltype(&::_Unwind_Resume_or_Rethrow) resumeOrRethrow = nullptr;
  decltype(&::_Unwind_DeleteException) deleteException = nullptr;
  decltype(&::_Unwind_GetLanguageSpecificData) languageSpecificData = nullptr;
  decltype(&::_Unwind_GetRegionStart) regionStart = nullptr;
  decltype(&::_Unwind_GetDataRelBase) dataRelBase = nullptr;
  decltype(&::_Unwind_GetTextRelBase) textRelBase = nullptr;
  decltype(&::_Unwind_GetIPInfo) ipInfo = nullptr;
  decltype(&::_Unwind_SetGR) setGR = nullptr;
  decltype(&::_Unwind_SetIP) setIP = nullptr;
};

template <typename Call>
void find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(::dlsym(library, name));
}

// An exception cannot be thrown without it, so a missing unwinder ends the program.
[[noreturn]] void noUnwinder() {
  static const char message[] =
      "jkcal: cannot load the unwinder (libgcc_s.so.1, the package libgcc-s1)\n";
  (void)!::write(STDERR_FILENO, message, sizeof message - 1);
  std::abort();
}

const Unwinder& unwinder() {
  static const Unwinder loaded = [] {
    Unwinder calls;
    // Never unloaded: exceptions are in flight while it is in use.
    void* library = ::dlopen("libgcc_s.so.1", RTLD_NOW | RTLD_GLOBAL);
    if (!library) noUnwinder();
    find(library, "_Unwind_RaiseException", calls.raiseException);
    find(library, "_Unwind_Resume", calls.resume);
    find(library, "_Unwind_Resume_or_Rethrow", calls.resumeOrRethrow);
    find(library, "_Unwind_DeleteException", calls.deleteException);
    find(library, "_Unwind_GetLanguageSpecificData", calls.languageSpecificData);
    find(library, "_Unwind_GetRegionStart", calls.regionStart);
    find(library, "_Unwind_GetDataRelBase", calls.dataRelBase);
    find(library, "_Unwind_GetTextRelBase", calls.textRelBase);
    find(library, "_Unwind_GetIPInfo", calls.ipInfo);
    find(library, "_Unwind_SetGR", calls.setGR);
    find(library, "_Unwind_SetIP", calls.setIP);
    if (!calls.raiseException || !calls.resume || !calls.resumeOrRethrow ||
        !calls.deleteException || !calls.languageSpecificData || !calls.regionStart ||
        !calls.dataRelBase || !calls.textRelBase || !calls.ipInfo || !calls.setGR || !calls.setIP) {
      noUnwinder();
    }
    return calls;
  }();
  return loaded;
}

}  // namespace

extern "C" {

_Unwind_Reason_Code _Unwind_RaiseException(_Unwind_Exception* exception) {
  return unwinder().raiseException(exception);
}

void _Unwind_Resume(_Unwind_Exception* exception) {
  unwinder().resume(exception);
  std::abort();  // it does not return
}

_Unwind_Reason_Code _Unwind_Resume_or_Rethrow(_Unwind_Exception* exception) {
  return unwinder().resumeOrRethrow(exception);
}

void _Unwind_DeleteException(_Unwind_Exception* exception) {
  unwinder().deleteException(exception);
}

void* _Unwind_GetLanguageSpecificData(_Unwind_Context* context) {
  return unwinder().languageSpecificData(context);
}

_Unwind_Ptr _Unwind_GetRegionStart(_Unwind_Context* context) {
  return unwinder().regionStart(context);
}

_Unwind_Ptr _Unwind_GetDataRelBase(_Unwind_Context* context) {
  return unwinder().dataRelBase(context);
}

_Unwind_Ptr _Unwind_GetTextRelBase(_Unwind_Context* context) {
  return unwinder().textRelBase(context);
}

_Unwind_Ptr _Unwind_GetIPInfo(_Unwind_Context* context, int* beforeInstruction) {
  return unwinder().ipInfo(context, beforeInstruction);
}

void _Unwind_SetGR(_Unwind_Context* context, int index, _Unwind_Word value) {
  unwinder().setGR(context, index, value);
}

void _Unwind_SetIP(_Unwind_Context* context, _Unwind_Ptr ip) {
  unwinder().setIP(context, ip);
}

}  // extern "C"
