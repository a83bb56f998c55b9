# The source checks' common scan: every line of the given files that matches REGEX, as
# "path/relative/to/SOURCE_DIR: line" entries in OUT.
function(snack_lines_matching out regex)
  set(found "")
  foreach(source IN LISTS ARGN)
    file(STRINGS ${source} lines REGEX "${regex}")
    if(lines)
      file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
      list(APPEND found "${name}: ${lines}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
