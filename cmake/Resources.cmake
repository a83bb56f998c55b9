# Copies the committed text resources (res/, res_cn/) into the build tree.
# Generated art and sounds from assets/ are added to the same tree by the asset pipeline.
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
