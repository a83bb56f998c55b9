# Reference counts are touched by hand only in engine/core (the pool, RefPtr, the director's
# scenes, Ref::keepAliveThisFrame); everywhere else an object is held in a RefPtr, so that every
# holder releases exactly once. (A unique_ptr's release() is none of this: it is called with a dot.)
#   cmake -DSOURCE_DIR=<repo> -P refcount_in_core.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/Classes/*.h ${SOURCE_DIR}/Classes/*.cpp ${SOURCE_DIR}/app/*.cpp)
list(FILTER sources EXCLUDE REGEX "/engine/core/")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines REGEX "(->|^[ \t]*)(retain|release)\\(\\)")
  if(lines)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
    list(APPEND found "${name}: ${lines}")
  endif()
endforeach()
list(LENGTH sources count)
if(found)
  list(JOIN found "\n" found)
  message(FATAL_ERROR "retain() or release() by hand outside engine/core:\n${found}")
endif()
message(STATUS "${count} files outside the core hold their objects in RefPtrs")
