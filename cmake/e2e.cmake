# The end-to-end driver: a console program run under Wine beside VesmoClock.exe
# that works the app through window messages. It reads the app's own layouts to
# know what its windows must hold, and reads GBK texts as the app does.
get_filename_component(VESMO_E2E_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(GLOB E2E_DRIVER_SOURCES CONFIGURE_DEPENDS ${VESMO_E2E_ROOT}/tests/e2e/driver/*.cpp)
# It measures texts with the fonts the app makes, by the app's own rules.
add_executable(vesmo_e2e_driver ${E2E_DRIVER_SOURCES} ${VESMO_E2E_ROOT}/platform/win32/gbk_win.cpp
  ${VESMO_E2E_ROOT}/platform/win32/dpi_win.cpp ${VESMO_E2E_ROOT}/platform/win32/fonts_win.cpp)
# The toolchain file links it statically with a wide entry point (wmain).
target_compile_definitions(vesmo_e2e_driver PRIVATE UNICODE _UNICODE NOMINMAX)
target_link_libraries(vesmo_e2e_driver PRIVATE vesmo_logic winmm gdi32 user32)

# The program an alarm's "打开APP" starts: it leaves a marker file behind.
# A window program, so that starting it opens no console.
add_executable(vesmo_e2e_marker WIN32 ${VESMO_E2E_ROOT}/tests/e2e/marker/marker.cpp
  ${VESMO_E2E_ROOT}/tests/e2e/driver/text.cpp)
target_include_directories(vesmo_e2e_marker PRIVATE ${VESMO_E2E_ROOT})
target_compile_definitions(vesmo_e2e_marker PRIVATE UNICODE _UNICODE NOMINMAX)

# The app once more, reading the time from the suite's own server on the
# loopback (tests/e2e/time_server.py). The port comes from the build folder,
# so that suites of different build folders on one machine keep apart; the
# suite reads it from vesmo_e2e_time_server_port.txt.
string(MD5 VESMO_E2E_FOLDER_HASH "${CMAKE_BINARY_DIR}")
string(SUBSTRING "${VESMO_E2E_FOLDER_HASH}" 0 4 VESMO_E2E_PORT_HEX)
math(EXPR VESMO_E2E_TIME_SERVER_PORT "0x${VESMO_E2E_PORT_HEX} % 20000 + 20000")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/vesmo_e2e_time_server_port.txt
  CONTENT "${VESMO_E2E_TIME_SERVER_PORT}\n")
# Built as VesmoClock is built so far, but for its time server.
get_target_property(VESMO_APP_SOURCES VesmoClock SOURCES)
list(FILTER VESMO_APP_SOURCES EXCLUDE REGEX "/VesmoClock_time_server\\.cpp$")
add_executable(vesmo_e2e_clock WIN32 ${VESMO_APP_SOURCES})
foreach(property COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES LINK_LIBRARIES
                 LINK_OPTIONS)
  get_target_property(value VesmoClock ${property})
  if(value)
    set_property(TARGET vesmo_e2e_clock PROPERTY ${property} ${value})
  endif()
endforeach()
vesmo_time_server(vesmo_e2e_clock
  "http://127.0.0.1:${VESMO_E2E_TIME_SERVER_PORT}/cgi-bin/cgi_svrtime")
# One resource object for both: it is made once, for VesmoClock.
add_dependencies(vesmo_e2e_clock VesmoClock)
