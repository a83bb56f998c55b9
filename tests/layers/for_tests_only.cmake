# The hooks named ...ForTests (resetForTests, setWriteInterruptForTests, useAdTableForTests) are
# the test seam of the singletons that live for the whole process: tests, fuzzers and benchmarks
# call them, the game and the engine never do. This check finds any call of one outside its
# declaration and its definition.
#   cmake -DSOURCE_DIR=<repo> -P for_tests_only.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/Classes/*.h ${SOURCE_DIR}/Classes/*.cpp ${SOURCE_DIR}/app/*.h ${SOURCE_DIR}/app/*.cpp)
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "[A-Za-z]ForTests\\(")
  foreach(line IN LISTS lines)
    # A declaration names its result type; a definition its class.
    if(line MATCHES "^[ \t]*//" OR line MATCHES "(void|bool|int)[ \t]+[A-Za-z]*ForTests\\("
       OR line MATCHES "::[A-Za-z]*ForTests\\(")
      continue()
    endif()
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    list(APPEND found "${name}: ${line}")
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "a test hook called outside the tests:\n${found}")
endif()
message(STATUS "no test hook is called by the game or the engine")
