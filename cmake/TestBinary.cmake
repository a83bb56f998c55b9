# How every GoogleTest program is compiled. Test code is checks around calls into the engine
# and the game, which keep the build type's optimisation: optimising the test code itself
# bought no speed at run time and doubled its compile time, so it is built without (-O0, with
# its debug information). GoogleTest, GoogleMock and the standard headers every suite uses are
# parsed once per program (a precompiled header) instead of once per file.
#   snack_test_compile(<target>)
function(snack_test_compile target)
  target_compile_options(${target} PRIVATE -O0)
  target_precompile_headers(${target} PRIVATE
    <gtest/gtest.h> <gmock/gmock.h>
    <algorithm> <filesystem> <functional> <map> <memory> <string> <vector>)
endfunction()
