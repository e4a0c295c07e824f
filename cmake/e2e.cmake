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
