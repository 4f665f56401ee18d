# The local stand-in for the CDN, the web API and the battle server. Its replies register themselves, so it is linked whole.
glob_sources(STANDIN_SOURCES standin)
list(REMOVE_ITEM STANDIN_SOURCES ${CMAKE_SOURCE_DIR}/standin/main.cpp)
add_library(standin OBJECT ${STANDIN_SOURCES})
target_compile_options(standin PRIVATE ${STANDIN_CFLAGS_OTHER})
target_link_libraries(standin PUBLIC shared ${STANDIN_LIBRARIES})
target_precompile_headers(standin PRIVATE ${PRECOMPILED})

add_executable(vellomar-standin standin/main.cpp)
target_link_libraries(vellomar-standin PRIVATE standin)
add_dependencies(vellomar-standin packed-content)
