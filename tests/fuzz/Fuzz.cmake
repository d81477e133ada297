# Fuzz targets for every reader of outside data, built by clang's libFuzzer
# in a configuration of their own (the main build uses GCC), and run for a
# few seconds each on the seed corpus under tests/fuzz/corpus. By hand, a
# million runs of one:
#   build/test/fuzz/fuzz_level -runs=1000000 build/test/fuzz/corpus/level tests/fuzz/corpus/level
set(STOWAWAY_FUZZ_TARGETS records items level ship settings remote_config command_line)
find_program(STOWAWAY_CLANGXX NAMES clang++ clang++-19 clang++-18 clang++-17 clang++-16 clang++-15 clang++-14)
if(STOWAWAY_CLANGXX)
  # clang without its runtime libraries cannot link a fuzzer.
  set(probe ${CMAKE_BINARY_DIR}/fuzz_probe)
  file(WRITE ${probe}.cpp "#include <cstddef>\n#include <cstdint>\n"
       "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n")
  execute_process(COMMAND ${STOWAWAY_CLANGXX} -fsanitize=fuzzer ${probe}.cpp -o ${probe}
                  RESULT_VARIABLE probe_failed OUTPUT_QUIET ERROR_QUIET)
endif()
if(NOT STOWAWAY_CLANGXX OR probe_failed)
  message(STATUS "No clang++ with libFuzzer (scripts/deps installs both): the fuzz targets are not built")
  return()
endif()

include(ExternalProject)
set(FUZZ_BUILD ${CMAKE_BINARY_DIR}/fuzz)
string(REPLACE ";" "|" FUZZ_TARGET_LIST "${STOWAWAY_FUZZ_TARGETS}")
ExternalProject_Add(stowaway_fuzz
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${FUZZ_BUILD}
  LIST_SEPARATOR |
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${STOWAWAY_CLANGXX} -DCMAKE_BUILD_TYPE=Debug -DSTOWAWAY_ROOT=${CMAKE_SOURCE_DIR}
             -DSTOWAWAY_FUZZ_TARGETS=${FUZZ_TARGET_LIST}
  BUILD_ALWAYS ON
  INSTALL_COMMAND "")

foreach(name ${STOWAWAY_FUZZ_TARGETS})
  # New inputs go to the build's corpus; the seeds in the tree stay as they are.
  file(MAKE_DIRECTORY ${FUZZ_BUILD}/corpus/${name})
  add_test(NAME Fuzz.${name}
    COMMAND ${FUZZ_BUILD}/fuzz_${name} -max_total_time=3 -timeout=10 -print_final_stats=1
            ${FUZZ_BUILD}/corpus/${name} ${CMAKE_CURRENT_LIST_DIR}/corpus/${name})
  set_tests_properties(Fuzz.${name} PROPERTIES LABELS fuzz)
endforeach()
