# The window (SDL2), the terminal (ncursesw) and the PDF printer (cairo) for jkcal_hosts.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
# Xlib itself, to notice a window destroyed from outside (libsdl2-dev brings libx11-dev).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
target_link_libraries(jkcal_hosts PUBLIC PkgConfig::SDL2 PkgConfig::NCURSESW PkgConfig::CAIRO
                      PkgConfig::X11)
