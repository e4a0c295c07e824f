# The time server that "网络对时" reads is built into each program: the logic
# asks for timeServerUrl(), and vesmo_time_server gives a target its own.
set(VESMO_TIME_SERVER_URL "http://cgi.im.qq.com/cgi-bin/cgi_svrtime" CACHE STRING
  "The URL that 网络对时 reads the time from")

function(vesmo_time_server target url)
  if(url MATCHES "[\"\\\\]")
    message(FATAL_ERROR "The time server's URL may hold no quote or backslash: ${url}")
  endif()
  set(source ${CMAKE_BINARY_DIR}/generated/${target}_time_server.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT
"// Made by cmake/time_server.cmake.
#include \"netsync/time_server.h\"

std::string_view vesmo::timeServerUrl() { return \"@url@\"; }
" @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()
