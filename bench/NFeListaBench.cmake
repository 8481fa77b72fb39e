# The NF-e list's keystroke search over 100,000 notes.
add_executable(bench_nfe_lista ${CMAKE_CURRENT_LIST_DIR}/NFeListaBench.cpp)
target_link_libraries(bench_nfe_lista PRIVATE qelt_nfe_servicos)
target_compile_definitions(bench_nfe_lista PRIVATE QELT_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(bench_nfe_lista template_db)
