# qelt_library(<folder-name> SOURCES ... LIBS ...): the library of one source folder,
# target qelt_<name>, with src/ as include root and the Qt headers precompiled.
function(qelt_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    return() # a folder whose first sources have not landed yet
  endif()
  add_library(qelt_${name} STATIC ${A_SOURCES})
  target_include_directories(qelt_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qelt_${name} PUBLIC ${A_LIBS})
  if(QELT_PCH)
    target_precompile_headers(qelt_${name} PRIVATE <QtCore/QString> <QtCore/QByteArray> <QtCore/QDateTime>
                              <QtCore/QList> <QtCore/QStringList> <vector> <memory> <string>)
  endif()
endfunction()

# qelt_test(<name> SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
function(qelt_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(tests_${name} ${A_SOURCES})
  target_link_libraries(tests_${name} PRIVATE qelt_testsupport ${A_LIBS})
  if(QELT_PCH)
    target_precompile_headers(tests_${name} PRIVATE <gtest/gtest.h> <QtCore/QString> <QtCore/QByteArray>
                              ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
  endif()
  add_dependencies(tests_${name} template_db)
  add_test(NAME ${name} COMMAND tests_${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QELT_SOURCE_DIR=${PROJECT_SOURCE_DIR};QELT_BUILD_DIR=${PROJECT_BINARY_DIR};FIREBIRD=${PROJECT_BINARY_DIR}/bin/firebird;QELT_TEMPLATE_DB=${PROJECT_BINARY_DIR}/testdata/template.fdb;LC_ALL=C.UTF-8")
endfunction()
