# Screens collect input, call a service and show the answer: none of them writes to the
# database or runs a statement of its own. Only the SELECT of a dataset a grid browses may
# stand in a screen, so a write statement or a direct statement call there is refused.
file(GLOB_RECURSE fontes RELATIVE ${QELT_SOURCE} ${QELT_SOURCE}/src/*.cpp ${QELT_SOURCE}/src/*.h)
set(telas "")
foreach(arquivo IN LISTS fontes)
  if(arquivo MATCHES "/screens/" OR arquivo MATCHES "^src/mainwindow/")
    list(APPEND telas ${arquivo})
  endif()
endforeach()
set(falhas "")
foreach(arquivo IN LISTS telas)
  file(STRINGS ${QELT_SOURCE}/${arquivo} linhas)
  foreach(linha IN LISTS linhas)
    if(linha MATCHES "ExecStatement\\(|ExecScalar\\("
       OR linha MATCHES "\"[^\"]*([Ii][Nn][Ss][Ee][Rr][Tt] [Ii][Nn][Tt][Oo]|[Dd][Ee][Ll][Ee][Tt][Ee] [Ff][Rr][Oo][Mm]) "
       OR linha MATCHES "\"[^\"]*[Uu][Pp][Dd][Aa][Tt][Ee] [A-Za-z_]+ [Ss][Ee][Tt] ")
      string(APPEND falhas "${arquivo}: ${linha}\n")
    endif()
  endforeach()
endforeach()
if(falhas)
  message(FATAL_ERROR "SQL of its own in a screen (move it into the area's service):\n${falhas}")
endif()
list(LENGTH telas quantas)
message(STATUS "${quantas} screen files checked: no statements of their own")
