# How every GoogleTest program is compiled. Test code is checks around calls into the engine
# and the game, which keep the build type's optimisation: optimising the test code itself
# bought no speed at run time and doubled its compile time, so it is built without (-O0, with
# its debug information). GoogleTest, GoogleMock and the standard headers every suite uses are
# parsed once per program (a precompiled header) instead of once per file. The test files are
# compiled eight to a unit (a unity build), which halves their compile time: the names at a test
# file's top level, in its unnamed namespace too, must differ from those of the other test files
# of its program (tests/support holds what several share).
#   snack_test_compile(<target>)
function(snack_test_compile target)
  target_compile_options(${target} PRIVATE -O0)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC takes the included test files for headers and warns of every fixture in an unnamed
    # namespace; each is in fact local to its unit, as in a file compiled alone.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  target_precompile_headers(${target} PRIVATE
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <filesystem> <functional> <map> <memory> <string> <vector>)
endfunction()
