# The money rounding check on a probe tree: it must fail and name exactly the marked lines.
execute_process(COMMAND ${CMAKE_COMMAND} -DQELT_SOURCE=${QELT_SOURCE}/tests/cmake/dinheiro
                        -P ${QELT_SOURCE}/tests/cmake/DinheiroLocal.cmake
                RESULT_VARIABLE resultado OUTPUT_VARIABLE saida ERROR_VARIABLE saida)
if(resultado EQUAL 0)
  message(FATAL_ERROR "The check passed a service that rounds money on its own:\n${saida}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/MarcasSonda.cmake)
foreach(sonda src/pos/ServicoSonda.cpp src/platform/brasil/RegraSonda.cpp src/fiscal/LeiauteSonda.cpp)
  confere_marcas(${QELT_SOURCE}/tests/cmake/dinheiro/${sonda} "${saida}")
endforeach()
message(STATUS "The probe's local money rounders are refused, the library's rules are not")
