# One library per module, and each module sees only the headers of the modules it links.
#
# The sources include headers by their path from the module's root folder ("engine/core/Node.h",
# "frame/Form.h"). Every module gets an include root of its own in the build tree that holds a
# single link, its folder name pointing at its source folder; a module's include roots are its own
# and those of the modules it links (PUBLIC), so an include of a module it does not link finds no
# such file and the build stops there. CONVENTIONS.md gives the order; tests/layers shows it holds.

set(SNACK_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layers)

# snack_module_headers(<target> <path> <source folder>): <target> offers <source folder> as
# <path> ("frame", "engine/core").
function(snack_module_headers target path folder)
  set(root ${SNACK_LAYER_ROOTS}/${target})
  get_filename_component(parent ${root}/${path} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${root}/${path})
  file(CREATE_LINK ${folder} ${root}/${path} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# snack_module_header_files(<target> <path> <files>...): offers single headers of a folder that
# belongs to another module (the small helpers among the frame's files) as <path>/<name>.
function(snack_module_header_files target path)
  set(root ${SNACK_LAYER_ROOTS}/${target})
  file(MAKE_DIRECTORY ${root}/${path})
  foreach(file IN LISTS ARGN)
    get_filename_component(name ${file} NAME)
    file(REMOVE ${root}/${path}/${name})
    file(CREATE_LINK ${file} ${root}/${path}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# snack_module_sources(<var> <folder>): every .cpp below <folder>, picked up without editing
# CMake when one is added.
macro(snack_module_sources var folder)
  file(GLOB_RECURSE ${var} CONFIGURE_DEPENDS ${folder}/*.cpp)
endmacro()

# snack_module_unity(<target>...): the modules' files are compiled eight to a unit (a unity
# build), a third less compile time for each tree. A name at a file's top level, in its unnamed
# namespace too, must then differ from those of the other files of its module. The screens'
# modules (hall, stations, rewards, minigames) still compile file by file: their files repeat
# names such as kLayout by design.
function(snack_module_unity)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endforeach()
endfunction()
