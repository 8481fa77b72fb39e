# Builds the probe project, whose one file has a warning, with the project's warning options:
# the build succeeds as a plain build and fails, naming the warning, under QELT_WERROR.
function(build_probe case werror)
  set(build ${WORK}/${case})
  file(REMOVE_RECURSE ${build})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${QELT_SOURCE}/tests/cmake/avisos -B ${build} -G ${GENERATOR}
            -DQELT_CMAKE_DIR=${QELT_SOURCE}/cmake -DQELT_WERROR=${werror}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${case}: configure failed:\n${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(rc ${rc} PARENT_SCOPE)
  set(saida "${out}${err}" PARENT_SCOPE)
endfunction()

build_probe(plain OFF)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "plain: the probe should build with its warning only:\n${saida}")
endif()
if(NOT saida MATCHES "Wunused-variable")
  message(FATAL_ERROR "plain: the probe's warning was not reported:\n${saida}")
endif()
build_probe(werror ON)
if(rc EQUAL 0)
  message(FATAL_ERROR "werror: a warning did not fail the build")
endif()
if(NOT saida MATCHES "error: unused variable")
  message(FATAL_ERROR "werror: the build failed without naming the warning:\n${saida}")
endif()
message(STATUS "a warning fails the build under QELT_WERROR, as it should")
