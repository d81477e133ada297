# Every dependency comes from a Debian package (see scripts/deps).
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer epoxy)
add_library(stowaway_sdl INTERFACE)
target_link_libraries(stowaway_sdl INTERFACE PkgConfig::SDL2)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
add_library(stowaway_bullet INTERFACE)
target_link_libraries(stowaway_bullet INTERFACE PkgConfig::BULLET)

# Recast/Detour ships plain libraries and headers, no CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
add_library(stowaway_recast INTERFACE)
target_include_directories(stowaway_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(stowaway_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_LIB} ${RECAST_LIB})

pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
add_library(stowaway_png INTERFACE)
target_link_libraries(stowaway_png INTERFACE PkgConfig::PNG)
