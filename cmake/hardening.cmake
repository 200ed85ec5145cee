# The hardening Debian builds its packages with: fortified string and memory functions (they
# need the optimiser, so the Debug and sanitizer builds go without), a stack protector, and
# relocations bound at start and then made read-only.
if(NOT JKCAL_SANITIZE)
  add_compile_options(-fstack-protector-strong
                      $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
