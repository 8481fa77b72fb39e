# A library that the code opens on its first use (platform/os/BibliotecaTardia.h) instead of
# linking it: `alvo` gets its headers and `definicao`=<its interface number>, the 4 of
# libcurl.so.4, read from the file pkg-config found for `prefixo`.
function(qelt_biblioteca_tardia alvo prefixo definicao)
  foreach(arquivo IN LISTS ${prefixo}_LINK_LIBRARIES)
    if(arquivo MATCHES "\\.so$")
      file(REAL_PATH "${arquivo}" real)
      if(real MATCHES "\\.so\\.([0-9]+)")
        set(versao ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  if(NOT DEFINED versao)
    message(FATAL_ERROR "${prefixo}: interface number of ${${prefixo}_LINK_LIBRARIES} not found")
  endif()
  target_include_directories(${alvo} PRIVATE ${${prefixo}_INCLUDE_DIRS})
  target_compile_definitions(${alvo} PRIVATE ${definicao}=${versao})
endfunction()
