# The libraries of the front ends. The window (SDL2, Xlib), the terminal (ncursesw), the PDF
# writer (cairo) and the iCalendar reader and writer (libical, which brings ICU) are modules loaded
# on first use, so that every other run starts without them and works where they are not
# installed.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
# Xlib itself, to notice a window destroyed from outside (libsdl2-dev brings libx11-dev).
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# Each module's code is a library the tests link directly; the module is that code with its one
# entry point, beside the program (and beside the tests, which load them the same way).
file(GLOB JKCAL_WINDOW_SOURCES CONFIGURE_DEPENDS src/frontends/sdl/*.cpp)
list(FILTER JKCAL_WINDOW_SOURCES EXCLUDE REGEX "_module_entry\\.cpp$")
add_library(jkcal_window_code STATIC ${JKCAL_WINDOW_SOURCES})
target_link_libraries(jkcal_window_code PUBLIC jkcal_frontends PkgConfig::SDL2 PkgConfig::X11)

file(GLOB JKCAL_TERMINAL_SOURCES CONFIGURE_DEPENDS src/frontends/terminal/*.cpp)
list(FILTER JKCAL_TERMINAL_SOURCES EXCLUDE REGEX "_module_entry\\.cpp$")
add_library(jkcal_terminal_code STATIC ${JKCAL_TERMINAL_SOURCES})
target_link_libraries(jkcal_terminal_code PUBLIC jkcal_frontends PkgConfig::NCURSESW)

file(GLOB JKCAL_PDF_SOURCES CONFIGURE_DEPENDS src/printing/cairo/*.cpp)
list(FILTER JKCAL_PDF_SOURCES EXCLUDE REGEX "_module_entry\\.cpp$")
add_library(jkcal_pdf_code STATIC ${JKCAL_PDF_SOURCES})
target_link_libraries(jkcal_pdf_code PUBLIC jkcal_engine PkgConfig::CAIRO)

file(GLOB JKCAL_ICAL_SOURCES CONFIGURE_DEPENDS src/system/ical/*.cpp)
list(FILTER JKCAL_ICAL_SOURCES EXCLUDE REGEX "_module_entry\\.cpp$")
add_library(jkcal_ical_code STATIC ${JKCAL_ICAL_SOURCES})
target_include_directories(jkcal_ical_code PUBLIC src)
target_link_libraries(jkcal_ical_code PUBLIC PkgConfig::LIBICAL)

foreach(code window terminal pdf ical)
  target_compile_options(jkcal_${code}_code PRIVATE ${JKCAL_WARNINGS})
  set_target_properties(jkcal_${code}_code PROPERTIES POSITION_INDEPENDENT_CODE ON)
endforeach()

add_library(jkcal_window_module MODULE src/frontends/sdl/window_module_entry.cpp)
target_link_libraries(jkcal_window_module PRIVATE jkcal_window_code)
add_library(jkcal_terminal_module MODULE src/frontends/terminal/terminal_module_entry.cpp)
target_link_libraries(jkcal_terminal_module PRIVATE jkcal_terminal_code)
add_library(jkcal_pdf_module MODULE src/printing/cairo/pdf_module_entry.cpp)
target_link_libraries(jkcal_pdf_module PRIVATE jkcal_pdf_code)
add_library(jkcal_ical_module MODULE src/system/ical/ical_module_entry.cpp)
target_link_libraries(jkcal_ical_module PRIVATE jkcal_ical_code)
# libical's pkg-config names its two companion libraries too; the module needs only libical.
target_link_options(jkcal_ical_module PRIVATE -Wl,--as-needed)
set(JKCAL_MODULES jkcal_window_module jkcal_terminal_module jkcal_pdf_module jkcal_ical_module)
foreach(module ${JKCAL_MODULES})
  string(REGEX REPLACE "^jkcal_(.*)_module$" "jkcal-\\1" name ${module})
  target_compile_options(${module} PRIVATE ${JKCAL_WARNINGS})
  # Everything the module needs is in it or in the libraries it names (but the sanitizers'
  # runtime, which the program brings); only its entry point is seen from outside.
  target_link_options(${module} PRIVATE -Wl,--exclude-libs,ALL)
  if(NOT JKCAL_SANITIZE)
    target_link_options(${module} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${module} PROPERTIES PREFIX "" OUTPUT_NAME ${name}
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                        CXX_VISIBILITY_PRESET hidden)
  add_custom_command(TARGET ${module} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${module}> ${CMAKE_BINARY_DIR}/tests/)
  add_dependencies(jkcal ${module})
endforeach()
