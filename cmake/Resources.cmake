# Copies the committed text resources (res/, res_cn/) into the build tree.
# Generated art and sounds from assets/ are added to the same tree by the asset pipeline.
# With SNACK_SHARED_RES the build tree's res/ and res_cn/ are links to that tree's instead.
foreach(dir res res_cn)
  set(here ${CMAKE_BINARY_DIR}/${dir})
  if(SNACK_SHARED_RES)
    get_filename_component(there ${SNACK_SHARED_RES}/${dir} ABSOLUTE)
    if(there STREQUAL here)
      message(FATAL_ERROR "SNACK_SHARED_RES names this build tree itself")
    endif()
    if(IS_SYMLINK ${here})
      file(READ_SYMLINK ${here} linked)
      if(NOT linked STREQUAL there)
        file(REMOVE ${here})  # the link alone, never what it points to
      endif()
    elseif(EXISTS ${here})
      file(REMOVE_RECURSE ${here})  # this tree's own copies from a build without sharing
    endif()
    if(NOT IS_SYMLINK ${here})
      file(CREATE_LINK ${there} ${here} SYMBOLIC)
    endif()
  elseif(IS_SYMLINK ${here})
    # This tree made its own links earlier: its own folders take their place.
    file(REMOVE ${here})
  endif()
endforeach()
if(SNACK_SHARED_RES)
  add_custom_target(snack_text_res ALL)
  add_custom_target(snack_res ALL)
  return()
endif()

file(GLOB_RECURSE SNACK_TEXT_RES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/res/* ${CMAKE_SOURCE_DIR}/res_cn/*)
set(SNACK_TEXT_RES_OUT)
foreach(src IN LISTS SNACK_TEXT_RES)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
  set(dst ${CMAKE_BINARY_DIR}/${rel})
  add_custom_command(OUTPUT ${dst} COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${dst}
    DEPENDS ${src} COMMENT "res ${rel}" VERBATIM)
  list(APPEND SNACK_TEXT_RES_OUT ${dst})
endforeach()
add_custom_target(snack_text_res ALL DEPENDS ${SNACK_TEXT_RES_OUT})
add_custom_target(snack_res ALL)
add_dependencies(snack_res snack_text_res)
