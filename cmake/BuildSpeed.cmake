# What keeps a cold build cheap: most of its time went to parsing the same Qt and GoogleTest
# headers again for hundreds of small files, to debug information and to linking.

# Each library's sources compile in a few unity files. QELT_UNITY=OFF builds file by file,
# for finding a clash of names between two files of one library.
option(QELT_UNITY "Compile each library as a few unity files" ON)
if(QELT_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
  # A source included into a unity file counts as a header to GCC, which then warns about
  # every test fixture kept in an anonymous namespace.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endif()

# With unity files a library's headers are parsed only a few times, and a precompiled header
# per target cost more than it saved; QELT_PCH=ON brings them back.
option(QELT_PCH "Precompiled headers per target" OFF)

# Line tables are enough for the back traces of a failing test; full debug information
# tripled the object sizes and the link time. QELT_FULL_DEBUG=ON brings it back.
option(QELT_FULL_DEBUG "Full debug information in RelWithDebInfo builds" OFF)
if(NOT QELT_FULL_DEBUG)
  string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
  string(REPLACE "-g" "-g1" CMAKE_C_FLAGS_RELWITHDEBINFO "${CMAKE_C_FLAGS_RELWITHDEBINFO}")
endif()

# A faster linker when the machine has one.
find_program(QELT_MOLD mold)
find_program(QELT_LLD ld.lld)
if(QELT_MOLD)
  add_link_options(-fuse-ld=mold)
elseif(QELT_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# QELT_SANITIZE=ON builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (scripts/sanitize.sh configures a separate tree with it and runs the suite).
option(QELT_SANITIZE "Build with -fsanitize=address,undefined" OFF)
if(QELT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# QELT_FUZZ=ON (clang only) instruments every library for libFuzzer and builds fuzz/.
option(QELT_FUZZ "Build the libFuzzer targets of fuzz/ (clang)" OFF)
if(QELT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
