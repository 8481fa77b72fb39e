# The run-state check on a probe tree whose screen writes the run's state in each way the
# check knows: it must fail and name exactly the marked lines.
execute_process(COMMAND ${CMAKE_COMMAND} -DQELT_SOURCE=${QELT_SOURCE}/tests/cmake/estado
                        -DQELT_DADOS_H=${QELT_SOURCE}/src/dados/Dados.h
                        -P ${QELT_SOURCE}/tests/cmake/ScreensRunState.cmake
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "The check passed a screen that writes the run's state:\n${saida}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/MarcasSonda.cmake)
confere_marcas(${QELT_SOURCE}/tests/cmake/estado/src/pos/venda/screens/TelaSonda.cpp "${saida}")
message(STATUS "The probe's writes of the run's state are refused, its reads are not")
