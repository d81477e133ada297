# Every header compiles on its own: one translation unit per header, which
# includes it twice (so a missing include guard shows too). Built with
# `all`, without sanitizers, optimisation or debug information: these
# objects only prove the headers parse.
function(stowaway_header_check)
  set(headers)
  foreach(layer engine game content app)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${layer}/*.h)
    list(APPEND headers ${found})
  endforeach()
  set(units)
  foreach(header ${headers})
    set(unit ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_library(stowaway_header_check OBJECT ${units})
  set_property(TARGET stowaway_header_check PROPERTY COMPILE_OPTIONS -O0 -g0)
  # Only the libraries' headers, not our libraries: the check need not wait
  # for the code to build.
  target_include_directories(stowaway_header_check PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(stowaway_header_check PRIVATE
    glm::glm nlohmann_json::nlohmann_json SQLite::SQLite3 stowaway_sdl stowaway_bullet stowaway_recast)
  stowaway_warnings(stowaway_header_check)
endfunction()
