# SDL is used only behind engine/render, engine/audio and engine/platform. Above render its
# include folder comes with render's headers, which name SDL's types, so the compiler cannot
# refuse an SDL include there: this check does.
#   cmake -DSOURCE_DIR=<repo> -P sdl_behind_render.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/Classes/*.h ${SOURCE_DIR}/Classes/*.cpp)
list(FILTER sources EXCLUDE REGEX "/engine/(render|audio|platform)/")
include(${CMAKE_CURRENT_LIST_DIR}/lines_matching.cmake)
snack_lines_matching(found "^[ \t]*#[ \t]*include[ \t]*[<\"]SDL" ${sources})
list(LENGTH sources count)
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "SDL included outside render, audio and platform:\n${found}")
endif()
message(STATUS "${count} files above SDL include none of it")
