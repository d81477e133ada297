function(stowaway_warnings target)
  # GCC 12 raises false -Wrestrict and -Wstringop-overread alarms inside the
  # standard library in optimised builds (GCC bugs 105329, 106199); they find
  # nothing real here.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wno-restrict -Wno-stringop-overread)
endfunction()

# One static library per layer, built from every .cpp under its folder.
function(stowaway_layer name dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT srcs)  # a layer with no code yet still links through
    add_library(stowaway_${name} INTERFACE)
    target_link_libraries(stowaway_${name} INTERFACE ${ARG_PUBLIC_LIBS})
    return()
  endif()
  add_library(stowaway_${name} STATIC ${srcs})
  target_include_directories(stowaway_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(stowaway_${name} PUBLIC ${ARG_PUBLIC_LIBS})
  target_compile_definitions(stowaway_${name} PUBLIC STOWAWAY_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
  stowaway_warnings(stowaway_${name})
endfunction()
