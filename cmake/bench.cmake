# bench/NAME_bench.cpp becomes bench-NAME. tools/bench builds and runs them; a plain build leaves them out.
find_package(benchmark REQUIRED)
find_package(GTest REQUIRED)

# The tests' fixtures set the real screens up.
glob_sources(BENCH_SUPPORT_SOURCES bench/support tests/support)
list(FILTER BENCH_SUPPORT_SOURCES EXCLUDE REGEX "/main.cpp$")
add_library(bench-support STATIC EXCLUDE_FROM_ALL ${BENCH_SUPPORT_SOURCES})
target_link_libraries(bench-support PUBLIC shared benchmark::benchmark_main GTest::gmock GTest::gtest curl)
target_precompile_headers(bench-support PRIVATE ${PRECOMPILED} <gmock/gmock.h>)

add_custom_target(benchmarks)
file(GLOB BENCHES CONFIGURE_DEPENDS bench/*_bench.cpp)
foreach(source ${BENCHES})
    string(REGEX REPLACE ".*/(.*)_bench.cpp" "\\1" name ${source})
    add_executable(bench-${name} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(bench-${name} PRIVATE game bench-support)
    add_dependencies(benchmarks bench-${name})
endforeach()
target_link_libraries(bench-event_json PRIVATE standin)
# It also runs the battle hall and the web API in its own process, with as many accounts as it likes.
target_link_libraries(bench-standin PRIVATE standin)
