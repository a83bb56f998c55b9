# Reference counts are touched by hand only in engine/core (the pool, RefPtr, the director's
# scenes, Ref::keepAliveThisFrame); everywhere else an object is held in a RefPtr, so that every
# holder releases exactly once. (A unique_ptr's release() is none of this: it is called with a dot.)
#   cmake -DSOURCE_DIR=<repo> -P refcount_in_core.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/Classes/*.h ${SOURCE_DIR}/Classes/*.cpp ${SOURCE_DIR}/app/*.cpp)
list(FILTER sources EXCLUDE REGEX "/engine/core/")
include(${CMAKE_CURRENT_LIST_DIR}/lines_matching.cmake)
snack_lines_matching(found "(->|^[ \t]*)(retain|release)\\(\\)" ${sources})
list(LENGTH sources count)
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "retain() or release() by hand outside engine/core:\n${found}")
endif()
message(STATUS "${count} files outside the core hold their objects in RefPtrs")
