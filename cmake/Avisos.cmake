# The warnings every target compiles with. QELT_WERROR (on in the CI's build, .ci/run) turns
# each into an error, so a new warning fails CI instead of waiting for someone to read the log.
option(QELT_WERROR "Fail the build on any compiler warning" OFF)
add_compile_options(-Wall -Wextra)
if(QELT_WERROR)
  add_compile_options(-Werror)
endif()
