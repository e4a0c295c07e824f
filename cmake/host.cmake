# The logic on the simulated platform, with its unit tests and benchmarks.
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)

file(GLOB SIM_SOURCES CONFIGURE_DEPENDS platform/sim/*.cpp)
add_library(vesmo_sim STATIC ${SIM_SOURCES})
target_link_libraries(vesmo_sim PUBLIC vesmo_logic Threads::Threads)

enable_testing()
file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS tests/unit/*.cpp)
add_executable(unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(unit_tests PRIVATE vesmo_sim GTest::gtest GTest::gtest_main)
vesmo_time_server(unit_tests "${VESMO_TIME_SERVER_URL}")
include(GoogleTest)
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 60)
# The end-to-end sound checker, tried on made-up streams.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME captured_sound COMMAND Python3::Interpreter -B
  ${CMAKE_SOURCE_DIR}/tests/e2e/captured_sound_test.py)

# Figures only: `build/alarm_bench` prints them, nothing asserts on time.
add_executable(alarm_bench bench/alarm_bench.cpp)
target_link_libraries(alarm_bench PRIVATE vesmo_sim)
vesmo_time_server(alarm_bench "${VESMO_TIME_SERVER_URL}")
