# A library that the code opens on its first use (platform/os/BibliotecaTardia.h) instead of
# linking it: `alvo` gets its headers and `definicao`="<its interface number>", the "4" of
# libcurl.so.4, read from the file pkg-config found for `prefixo` (or ${prefixo}_LINK_LIBRARIES
# and ${prefixo}_INCLUDE_DIRS set by the caller). PARTES 2 for a library whose interface number
# has two parts (libzint.so.2.11).
function(qelt_biblioteca_tardia alvo prefixo definicao)
  cmake_parse_arguments(A "" "PARTES" "" ${ARGN})
  set(numero "[0-9]+")
  if(A_PARTES EQUAL 2)
    set(numero "[0-9]+\\.[0-9]+")
  endif()
  foreach(arquivo IN LISTS ${prefixo}_LINK_LIBRARIES)
    if(arquivo MATCHES "\\.so$")
      file(REAL_PATH "${arquivo}" real)
      if(real MATCHES "\\.so\\.(${numero})")
        set(versao ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  if(NOT DEFINED versao)
    message(FATAL_ERROR "${prefixo}: interface number of ${${prefixo}_LINK_LIBRARIES} not found")
  endif()
  target_include_directories(${alvo} PRIVATE ${${prefixo}_INCLUDE_DIRS})
  target_compile_definitions(${alvo} PRIVATE "${definicao}=\"${versao}\"")
endfunction()
