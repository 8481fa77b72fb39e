# Configures the probe project with one library of a given layer and links, and checks
# that configuring fails (with the rule's message) or succeeds as the rules say.
function(probe case layer libs expect)
  # one build folder for every case: the compiler is found once
  set(build ${WORK})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${QELT_SOURCE}/tests/cmake/probe -B ${build} -G ${GENERATOR}
            -DQELT_CMAKE_DIR=${QELT_SOURCE}/cmake -DPROBE_LAYER=${layer} -DPROBE_LIBS=${libs}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect STREQUAL "ok")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${case}: configure should succeed, it failed:\n${err}")
    endif()
  else()
    if(rc EQUAL 0)
      message(FATAL_ERROR "${case}: configure should fail, it succeeded")
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${err}")
    if(NOT flat MATCHES "${expect}")
      message(FATAL_ERROR "${case}: configure failed without the expected message '${expect}':\n${err}")
    endif()
    message(STATUS "${case}: configure refused, as it should:\n${err}")
  endif()
endfunction()

probe(engine_core engine "Qt6::Core" ok)
probe(engine_widgets engine "Qt6::Widgets"
      "Layer rules broken: qelt_probe \\(layer engine\\): may not link Qt6::Widgets through qelt_probe -> Qt6::Widgets")
# reached through a platform library, Qt Gui comes along with Widgets
probe(engine_via_platform engine "qelt_probe_ui"
      "qelt_probe \\(layer engine\\): may not link Qt6::Widgets through qelt_probe -> qelt_probe_ui -> Qt6::Widgets")
probe(engine_sql engine "Qt6::Sql" "qelt_probe \\(layer engine\\): may not link Qt6::Sql")
probe(service_widgets service "Qt6::Widgets" "qelt_probe \\(layer service\\): may not link Qt6::Widgets")
probe(service_gui service "Qt6::Gui" "qelt_probe \\(layer service\\): may not link Qt6::Gui")
probe(service_sql service "Qt6::Sql" ok)
probe(engine_src engine "qelt_probe_raiz"
      "qelt_probe \\(layer engine\\): may not see all of src/ as include root \\(given by qelt_probe_raiz\\)")
probe(engine_service engine "qelt_probe_servico" "qelt_probe \\(layer engine\\): may not link qelt_probe_servico of layer service")
# the data modules sit between the services and the screens
probe(screen_dados screen "qelt_probe_dados" ok)
probe(service_dados service "qelt_probe_dados" "qelt_probe \\(layer service\\): may not link qelt_probe_dados of layer dados")
probe(dados_screen dados "qelt_probe_tela" "qelt_probe \\(layer dados\\): may not link qelt_probe_tela of layer screen")

# The include root: an engine sees the header of another engine only when it links it.
function(probe_include case libs expect)
  set(build ${WORK})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${QELT_SOURCE}/tests/cmake/probe -B ${build} -G ${GENERATOR}
            -DQELT_CMAKE_DIR=${QELT_SOURCE}/cmake -DPROBE_LAYER=engine -DPROBE_LIBS=Qt6::Core -DPROBE_INCLUI=${libs}
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${case}: configure should succeed, it failed:\n${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target qelt_probe_inclui
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect STREQUAL "ok")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${case}: the build should succeed, it failed:\n${out}${err}")
    endif()
  elseif(rc EQUAL 0 OR NOT "${out}${err}" MATCHES "outro/Outro\\.h")
    message(FATAL_ERROR "${case}: the build should fail on outro/Outro.h:\n${out}${err}")
  endif()
endfunction()

probe_include(engine_include_unlinked Qt6::Core refused)
probe_include(engine_include_linked qelt_outro ok)
