# What keeps a cold build cheap: most of its time went to parsing the same Qt and GoogleTest
# headers again for hundreds of small files, to debug information and to linking.

# Each library's sources compile in a few unity files. QELT_UNITY=OFF builds file by file,
# for finding a clash of names between two files of one library.
option(QELT_UNITY "Compile each library as a few unity files" ON)
if(QELT_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 12)
  # A source included into a unity file counts as a header to GCC, which then warns about
  # every test fixture kept in an anonymous namespace (the option is C++'s: gcc warns of it on C).
  add_compile_options($<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
endif()

# Line tables are enough for the back traces of a failing test; full debug information
# tripled the object sizes and the link time. QELT_FULL_DEBUG=ON brings it back.
option(QELT_FULL_DEBUG "Full debug information in RelWithDebInfo builds" OFF)
if(NOT QELT_FULL_DEBUG)
  string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
  string(REPLACE "-g" "-g1" CMAKE_C_FLAGS_RELWITHDEBINFO "${CMAKE_C_FLAGS_RELWITHDEBINFO}")
endif()

# The tests' own sources (GoogleTest's macros, fixtures, tables of cases) compile with -Og in
# optimised builds: a third less compile time than -O2, and little of their own runs, what
# they exercise is the libraries', built with the build type's flags as the benchmarks are.
# QELT_TEST_OPTIMISE sets another level (empty: the build type's).
set(QELT_TEST_OPTIMISE -Og CACHE STRING "Optimisation of the tests' own sources in optimised builds")
# Tests name only the fields a case sets in an aggregate, and write `if (c) EXPECT_…;`, whose
# macro expands to an if/else: neither is a fault there, so those two warnings stay off.
set(QELT_TEST_FLAGS $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${QELT_TEST_OPTIMISE}>
    -Wno-missing-field-initializers -Wno-dangling-else)

# A faster linker when the machine has one.
find_program(QELT_MOLD mold)
find_program(QELT_LLD ld.lld)
if(QELT_MOLD)
  # the static initialisers together (.text.startup), not spread over the whole program, so
  # its start touches a few pages of code instead of one in every corner
  add_link_options(-fuse-ld=mold -Wl,-z,keep-text-section-prefix)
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

# Last, so the hosts take every option above (sanitizers included), as their users do.
# Five precompiled headers for the whole tree (Qt Core, alone and with the string builder on;
# Qt Core with Widgets; those two with GoogleTest for the tests), each built once by a small
# host target and reused by every target of its kind: a header per target cost more than it
# saved. The macros targets define apart (QT_*_LIB, the test folders of QtTest, ours) appear
# in none of these headers, so GCC accepts one file for all (CMake adds -Winvalid-pch, which
# says so if one is refused); QtTest and project headers stay out for that reason.
# QELT_PCH=OFF builds without.
option(QELT_PCH "Precompiled headers shared by every target of a kind" ON)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(QELT_PCH OFF) # the sharing rests on GCC's rule for macros; other compilers build without
endif()
set(QELT_PCH_CORE <QtCore/QString> <QtCore/QByteArray> <QtCore/QDate> <QtCore/QDateTime>
    <QtCore/QStringList> <QtCore/QList> <QtCore/QVariant> <QtCore/QHash> <QtCore/QMap> <QtCore/QFile>
    <QtCore/QDir> <QtCore/QFileInfo> <QtCore/QRegularExpression> <QtCore/QLocale> <QtCore/QObject>
    <functional> <memory> <vector> <string> <optional> <algorithm> <map> <cmath>)
set(QELT_PCH_WIDGETS ${QELT_PCH_CORE} <QtGui/QKeyEvent> <QtWidgets/QWidget> <QtWidgets/QDialog>
    <QtWidgets/QPushButton> <QtWidgets/QLineEdit> <QtWidgets/QLabel> <QtWidgets/QVBoxLayout>
    <QtWidgets/QHBoxLayout> <QtWidgets/QComboBox> <QtWidgets/QTableView> <QtWidgets/QHeaderView>
    <QtWidgets/QCheckBox> <QtWidgets/QGroupBox> <QtWidgets/QFormLayout> <QtWidgets/QTabWidget>
    <QtWidgets/QApplication>)
if(QELT_PCH)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/qelt_pch/host.cpp CONTENT "// host of a shared precompiled header\n")
  foreach(kind core core_qsb widgets test test_widgets)
    add_library(qelt_pch_${kind} OBJECT ${PROJECT_BINARY_DIR}/qelt_pch/host.cpp)
    set_target_properties(qelt_pch_${kind} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  endforeach()
  target_link_libraries(qelt_pch_core PRIVATE Qt6::Core)
  target_link_libraries(qelt_pch_core_qsb PRIVATE Qt6::Core)
  target_compile_definitions(qelt_pch_core_qsb PRIVATE QT_USE_QSTRINGBUILDER)
  target_link_libraries(qelt_pch_widgets PRIVATE Qt6::Widgets)
  target_link_libraries(qelt_pch_test PRIVATE Qt6::Core GTest::gtest)
  target_link_libraries(qelt_pch_test_widgets PRIVATE Qt6::Widgets GTest::gtest)
  target_precompile_headers(qelt_pch_core PRIVATE ${QELT_PCH_CORE})
  target_precompile_headers(qelt_pch_core_qsb PRIVATE ${QELT_PCH_CORE})
  target_precompile_headers(qelt_pch_widgets PRIVATE ${QELT_PCH_WIDGETS})
  target_precompile_headers(qelt_pch_test PRIVATE ${QELT_PCH_CORE} <gtest/gtest.h>)
  target_precompile_headers(qelt_pch_test_widgets PRIVATE ${QELT_PCH_WIDGETS} <gtest/gtest.h>)
  target_compile_options(qelt_pch_test PRIVATE ${QELT_TEST_FLAGS})
  target_compile_options(qelt_pch_test_widgets PRIVATE ${QELT_TEST_FLAGS})
endif()

# Gives each library, program and test the shared header of its kind, once every target has
# its links (deferred to the end of the top directory). Targets with C sources or another
# Qt switch of their own keep none.
function(qelt_assign_pch)
  get_property(targets GLOBAL PROPERTY QELT_LAYERED_TARGETS)
  get_property(tests GLOBAL PROPERTY QELT_TEST_TARGETS)
  foreach(target IN LISTS targets tests)
    get_target_property(sources ${target} SOURCES)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(defines ${target} COMPILE_DEFINITIONS)
    if(NOT defines)
      set(defines "")
    endif()
    # a Qt switch of its own changes what the Qt headers declare: only the string builder's
    # has a header of its own (core_qsb)
    set(qsb FALSE)
    if(QT_USE_QSTRINGBUILDER IN_LIST defines)
      set(qsb TRUE)
      list(REMOVE_ITEM defines QT_USE_QSTRINGBUILDER)
    endif()
    if(own OR sources MATCHES "\\.c(;|$)" OR defines MATCHES "(^|;)QT_")
      continue()
    endif()
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      set(links "")
    endif()
    qelt_link_closure(closure ${links})
    if(NOT Qt6::Core IN_LIST closure)
      continue()
    endif()
    set(kind core)
    if(Qt6::Widgets IN_LIST closure)
      set(kind widgets)
    endif()
    if(qsb)
      if(NOT kind STREQUAL "core" OR target IN_LIST tests)
        continue()
      endif()
      set(kind core_qsb)
    elseif(target IN_LIST tests)
      if(kind STREQUAL "core")
        set(kind test)
      else()
        set(kind test_widgets)
      endif()
    endif()
    set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM qelt_pch_${kind})
    add_dependencies(${target} qelt_pch_${kind})
  endforeach()
endfunction()
if(QELT_PCH)
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL qelt_assign_pch)
endif()

# Automoc gives every target a mocs_compilation.cpp even when none of its sources needs moc;
# compiling that empty file with the shared header loaded cost about a second each, for some
# 150 targets, plus a moc step each. A target none of whose sources (nor the header beside
# each, which automoc also reads) names a Qt meta-object macro or includes a moc file keeps
# automoc off; a target with a source not yet generated at configure time keeps it on.
function(qelt_skip_idle_moc dir)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    qelt_skip_idle_moc(${sub})
  endforeach()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    get_target_property(sources ${target} SOURCES)
    if(NOT automoc OR NOT sources)
      continue()
    endif()
    get_target_property(base ${target} SOURCE_DIR)
    set(files "")
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        set(files "") # a generator expression: leave the target as it is
        break()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${base} OUTPUT_VARIABLE path)
      if(NOT EXISTS ${path})
        set(files "")
        break()
      endif()
      list(APPEND files ${path})
      cmake_path(REMOVE_EXTENSION path LAST_ONLY OUTPUT_VARIABLE stem)
      foreach(header IN ITEMS ${stem}.h ${stem}.hpp ${stem}.hxx ${stem}_p.h)
        if(EXISTS ${header})
          list(APPEND files ${header})
        endif()
      endforeach()
    endforeach()
    if(NOT files)
      continue()
    endif()
    set(needs FALSE)
    foreach(file IN LISTS files)
      file(READ ${file} text)
      if(text MATCHES "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|\\.moc\"|moc_")
        set(needs TRUE)
        break()
      endif()
    endforeach()
    if(NOT needs)
      set_property(TARGET ${target} PROPERTY AUTOMOC OFF)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL qelt_skip_idle_moc ${PROJECT_SOURCE_DIR})
