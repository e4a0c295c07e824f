# VesmoClock.exe: the logic over the Win32 backend, with its resources.
set(VESMO_RESOURCES ${CMAKE_SOURCE_DIR}/resources)

# Pictures and clips come from their own scripts; the program is built from
# whichever of them exist, and the list is looked at again at every build.
file(GLOB VESMO_CLIPS CONFIGURE_DEPENDS ${VESMO_RESOURCES}/clips/*.wav)
file(GLOB VESMO_PICTURES CONFIGURE_DEPENDS
  ${VESMO_RESOURCES}/vesmo.ico ${VESMO_RESOURCES}/add_button.bmp)

# Resource ids come from the header the program uses, never a copy of them.
file(STRINGS ${VESMO_RESOURCES}/resource_ids.h VESMO_ID_LINES REGEX "^#define VESMO_[A-Z_]+ [0-9]+")
foreach(line IN LISTS VESMO_ID_LINES)
  string(REGEX REPLACE "^#define (VESMO_[A-Z_]+) ([0-9]+).*" "\\1;\\2" pair "${line}")
  list(GET pair 0 name)
  list(GET pair 1 value)
  set(${name} ${value})
endforeach()

function(vesmo_clip_id file_name out)
  set(id "")
  if(file_name STREQUAL "ring")
    set(id ${VESMO_RING_CLIP_ID})
  elseif(file_name STREQUAL "intro")
    set(id ${VESMO_INTRO_CLIP_ID})
  elseif(file_name MATCHES "^(hour|minute|address|phrase)_0*([0-9]+)$")
    string(TOUPPER ${CMAKE_MATCH_1} family)
    math(EXPR id "${VESMO_${family}_CLIP_BASE} + ${CMAKE_MATCH_2}")
  endif()
  set(${out} ${id} PARENT_SCOPE)
endfunction()

set(VESMO_PRESENT_RC "// Made by cmake/win32.cmake from the resource files present.\n")
if(EXISTS ${VESMO_RESOURCES}/vesmo.ico)
  string(APPEND VESMO_PRESENT_RC "VESMO_ICON_ID ICON \"${VESMO_RESOURCES}/vesmo.ico\"\n")
endif()
if(EXISTS ${VESMO_RESOURCES}/add_button.bmp)
  string(APPEND VESMO_PRESENT_RC
    "VESMO_ADD_BUTTON_PICTURE_ID BITMAP \"${VESMO_RESOURCES}/add_button.bmp\"\n")
endif()
foreach(clip IN LISTS VESMO_CLIPS)
  get_filename_component(clip_name ${clip} NAME_WE)
  vesmo_clip_id(${clip_name} clip_id)
  if(clip_id STREQUAL "")
    message(WARNING "No resource id for the clip ${clip}; it is left out.")
  else()
    string(APPEND VESMO_PRESENT_RC "${clip_id} WAVE \"${clip}\"\n")
  endif()
endforeach()
set(VESMO_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${VESMO_GENERATED_DIR}/vesmo_present.rc CONTENT "${VESMO_PRESENT_RC}" @ONLY)

# windres gets its own command: the C++ compile options of this directory are
# no options of its.
set(VESMO_RESOURCE_OBJECT ${CMAKE_BINARY_DIR}/vesmo_resources.o)
add_custom_command(
  OUTPUT ${VESMO_RESOURCE_OBJECT}
  COMMAND ${CMAKE_RC_COMPILER} --codepage=65001 -I ${VESMO_RESOURCES} -I ${VESMO_GENERATED_DIR}
          -O coff -i ${VESMO_RESOURCES}/vesmo.rc -o ${VESMO_RESOURCE_OBJECT}
  DEPENDS ${VESMO_RESOURCES}/vesmo.rc ${VESMO_RESOURCES}/vesmo.manifest
          ${VESMO_RESOURCES}/resource_ids.h ${VESMO_GENERATED_DIR}/vesmo_present.rc
          ${VESMO_PICTURES} ${VESMO_CLIPS}
  COMMENT "Compiling the resources of VesmoClock.exe"
  VERBATIM)
set_source_files_properties(${VESMO_RESOURCE_OBJECT} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)

file(GLOB WIN32_BACKEND_SOURCES CONFIGURE_DEPENDS platform/win32/*.cpp)
add_executable(VesmoClock WIN32 ${WIN32_BACKEND_SOURCES} ${VESMO_RESOURCE_OBJECT})
target_compile_definitions(VesmoClock PRIVATE
  UNICODE _UNICODE NOMINMAX WINVER=0x0601 _WIN32_WINNT=0x0601)
# WinINet and the common dialogs are loaded at their first use
# (lazy_library_win.h), not linked.
target_link_libraries(VesmoClock PRIVATE
  vesmo_logic comctl32 shell32 ole32 winmm advapi32 gdi32 user32 kernel32)
vesmo_time_server(VesmoClock "${VESMO_TIME_SERVER_URL}")
# One file for the user to download: no symbols in it. Sections aligned to
# pages in the file too, so that the system can map the image, clips and all,
# instead of reading it into private memory.
target_link_options(VesmoClock PRIVATE -s -Wl,--file-alignment,4096)

include(cmake/e2e.cmake)

# What bench/wine_bench.sh measures the program against: a bare window.
add_executable(vesmo_bare_window WIN32 bench/bare_window.cpp)
target_link_options(vesmo_bare_window PRIVATE -s -Wl,--file-alignment,4096)
