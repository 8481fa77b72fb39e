# The context check on a probe tree: it must fail and name exactly the marked lines.
execute_process(COMMAND ${CMAKE_COMMAND} -DQELT_SOURCE=${QELT_SOURCE}/tests/cmake/contexto
                        -P ${QELT_SOURCE}/tests/cmake/ScreensContext.cmake
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "The check passed a screen that reads the data module's context:\n${saida}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/MarcasSonda.cmake)
foreach(sonda TelaSonda.cpp DmSonda.cpp)
  confere_marcas(${QELT_SOURCE}/tests/cmake/contexto/src/pos/venda/screens/${sonda} "${saida}")
endforeach()
message(STATUS "The probe's reads of the data module's context are refused, the given context's are not")
