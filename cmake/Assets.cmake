# Asset pipeline: turns the sources under assets/ into the files the game loads from ${SNACK_RES_DIR}.
#   assets/art/<path>.svg      -> res/<path>.png   (rsvg-convert; size and variants: see below)
#   assets/sound/<path>.sh     -> res/sound/<path>.ogg (a bash recipe that calls sox, run by tools/assets/run_recipe.sh)
#   fonts from the Debian font packages -> res/fonts/ under fixed names
# One custom command per output, so a rebuild regenerates only what changed. A tree built with
# SNACK_SHARED_RES makes none of them: it uses the lending tree's.
# The conventions are written down in docs/style.md, section "Pipeline".

set(SNACK_ART_SCALE 1 CACHE STRING
  "Pixels per base point for rendered art (1 = the 960x640 base; must match the engine's content scale)")

find_program(SNACK_RSVG rsvg-convert)
find_program(SNACK_SOX sox)
find_program(SNACK_BASH bash)
if(NOT SNACK_RSVG)
  message(FATAL_ERROR "rsvg-convert not found: install the Debian package librsvg2-bin")
endif()
if(NOT SNACK_SOX)
  message(FATAL_ERROR "sox not found: install the Debian packages sox and libsox-fmt-all")
endif()

set(SNACK_ASSETS_DIR ${CMAKE_SOURCE_DIR}/assets)
set(SNACK_ASSET_TOOLS ${CMAKE_SOURCE_DIR}/tools/assets)

# ---------------------------------------------------------------- art
# Renders one PNG. size is "WxH" in base points or "" for the SVG's own size; css is a path or "".
function(snack_art_output svg out size css)
  set(args)
  if(size MATCHES "^([0-9]+)x([0-9]+)$")
    math(EXPR w "${CMAKE_MATCH_1} * ${SNACK_ART_SCALE}")
    math(EXPR h "${CMAKE_MATCH_2} * ${SNACK_ART_SCALE}")
    list(APPEND args -w ${w} -h ${h})
  elseif(size STREQUAL "")
    list(APPEND args -z ${SNACK_ART_SCALE})
  else()
    message(FATAL_ERROR "${svg}: size '${size}' is not WxH")
  endif()
  set(deps ${svg})
  if(css)
    list(APPEND args -s ${css})
    list(APPEND deps ${css})
  endif()
  get_filename_component(outdir ${out} DIRECTORY)
  file(RELATIVE_PATH rel ${SNACK_RES_DIR} ${out})
  if(NOT SNACK_SHARED_RES)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${SNACK_RSVG} ${args} -o ${out} ${svg}
      DEPENDS ${deps} COMMENT "art ${rel}" VERBATIM)
  endif()
  set_property(GLOBAL APPEND PROPERTY SNACK_ART_OUTPUTS ${out})
endfunction()

# foo.svg alone renders to foo.png. A sidecar foo.svg.outputs replaces that with its list of lines
#   <name> [WxH] [file.css]      (# starts a comment; name and css are relative to the SVG's folder)
# Sources under srcroot render into resroot: assets/art into res/, and the Chinese twins of
# pictures with words in them, assets/art_cn, into res_cn/ (searched first on Chinese devices).
function(snack_art_source svg srcroot resroot)
  file(RELATIVE_PATH rel ${srcroot} ${svg})
  get_filename_component(reldir ${rel} DIRECTORY)
  get_filename_component(srcdir ${svg} DIRECTORY)
  set(outbase ${resroot})
  if(reldir)
    set(outbase ${resroot}/${reldir})
  endif()
  if(NOT EXISTS ${svg}.outputs)
    string(REGEX REPLACE "\\.svg$" ".png" relpng ${rel})
    snack_art_output(${svg} ${resroot}/${relpng} "" "")
    return()
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${svg}.outputs)
  file(STRINGS ${svg}.outputs lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    separate_arguments(fields UNIX_COMMAND "${line}")
    list(GET fields 0 name)
    set(size "")
    set(css "")
    set(rest ${fields})
    list(REMOVE_AT rest 0)
    foreach(f IN LISTS rest)
      if(f MATCHES "\\.css$")
        set(css ${srcdir}/${f})
      else()
        set(size ${f})
      endif()
    endforeach()
    snack_art_output(${svg} ${outbase}/${name}.png "${size}" "${css}")
  endforeach()
endfunction()

file(GLOB_RECURSE SNACK_ART_SOURCES CONFIGURE_DEPENDS ${SNACK_ASSETS_DIR}/art/*.svg)
foreach(svg IN LISTS SNACK_ART_SOURCES)
  snack_art_source(${svg} ${SNACK_ASSETS_DIR}/art ${SNACK_RES_DIR})
endforeach()
file(GLOB_RECURSE SNACK_ART_CN_SOURCES CONFIGURE_DEPENDS ${SNACK_ASSETS_DIR}/art_cn/*.svg)
foreach(svg IN LISTS SNACK_ART_CN_SOURCES)
  snack_art_source(${svg} ${SNACK_ASSETS_DIR}/art_cn ${CMAKE_BINARY_DIR}/res_cn)
endforeach()
get_property(SNACK_ART_OUT GLOBAL PROPERTY SNACK_ART_OUTPUTS)

# ---------------------------------------------------------------- sound and music
# The shell libraries the recipes source (assets/sound/effect/sfxlib.bash and the like) are
# dependencies of every recipe: editing one rebuilds the sounds.
file(GLOB_RECURSE SNACK_SOUND_LIBS CONFIGURE_DEPENDS ${SNACK_ASSETS_DIR}/sound/*.bash
  ${SNACK_ASSETS_DIR}/Minigames/Sound/*.bash)
set(SNACK_SOUND_TOOLS ${SNACK_ASSET_TOOLS}/run_recipe.sh ${SNACK_ASSET_TOOLS}/soxlib.sh
  ${SNACK_SOUND_LIBS})
file(GLOB_RECURSE SNACK_SOUND_SOURCES CONFIGURE_DEPENDS ${SNACK_ASSETS_DIR}/sound/*.sh)
set(SNACK_SOUND_OUT)
set(SNACK_MUSIC_OUT)
foreach(recipe IN LISTS SNACK_SOUND_SOURCES)
  file(RELATIVE_PATH rel ${SNACK_ASSETS_DIR}/sound ${recipe})
  string(REGEX REPLACE "\\.sh$" ".ogg" relogg ${rel})
  set(out ${SNACK_RES_DIR}/sound/${relogg})
  if(NOT SNACK_SHARED_RES)
    add_custom_command(OUTPUT ${out}
      COMMAND ${SNACK_BASH} ${SNACK_ASSET_TOOLS}/run_recipe.sh ${recipe} ${out}
      DEPENDS ${recipe} ${SNACK_SOUND_TOOLS} COMMENT "sound sound/${relogg}" VERBATIM)
  endif()
  list(APPEND SNACK_SOUND_OUT ${out})
  if(rel MATCHES "^music/")
    list(APPEND SNACK_MUSIC_OUT ${out})
  endif()
endforeach()

# The mini-games keep their sounds apart, where their own table names them:
#   assets/Minigames/Sound/<stem>.sh -> res/Minigames/Sound/<stem>.ogg; the looping ones
#   (the three games' music and the reel) join the seam check.
file(GLOB SNACK_MINI_SOUND_SOURCES CONFIGURE_DEPENDS ${SNACK_ASSETS_DIR}/Minigames/Sound/*.sh)
foreach(recipe IN LISTS SNACK_MINI_SOUND_SOURCES)
  get_filename_component(stem ${recipe} NAME_WE)
  set(out ${SNACK_RES_DIR}/Minigames/Sound/${stem}.ogg)
  if(NOT SNACK_SHARED_RES)
    add_custom_command(OUTPUT ${out}
      COMMAND ${SNACK_BASH} ${SNACK_ASSET_TOOLS}/run_recipe.sh ${recipe} ${out}
      DEPENDS ${recipe} ${SNACK_SOUND_TOOLS} COMMENT "sound Minigames/Sound/${stem}.ogg" VERBATIM)
  endif()
  list(APPEND SNACK_SOUND_OUT ${out})
  if(stem MATCHES "^(catbg|fishbg|mousebg|rope)$")
    list(APPEND SNACK_MUSIC_OUT ${out})
  endif()
endforeach()

# ---------------------------------------------------------------- fonts
# Fixed names under res/fonts/, whatever the package calls them.
set(SNACK_FONT_OUT)
function(snack_font dest)
  find_file(src_${dest} NAMES ${ARGN} NO_DEFAULT_PATH
    PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/wqy /usr/share/fonts/dejavu
      /usr/share/fonts/wenquanyi/wqy-microhei /usr/share/fonts/truetype
      /usr/share/fonts/opentype/noto)
  if(NOT src_${dest})
    message(FATAL_ERROR "font ${ARGN} not found: install fonts-dejavu-core, fonts-wqy-microhei "
      "and fonts-noto-cjk")
  endif()
  set(out ${SNACK_RES_DIR}/fonts/${dest})
  if(NOT SNACK_SHARED_RES)
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${src_${dest}} ${out}
      DEPENDS ${src_${dest}} COMMENT "font fonts/${dest}" VERBATIM)
  endif()
  set(SNACK_FONT_OUT ${SNACK_FONT_OUT} ${out} PARENT_SCOPE)
endfunction()
snack_font(DejaVuSans.ttf DejaVuSans.ttf)
snack_font(DejaVuSans-Bold.ttf DejaVuSans-Bold.ttf)
snack_font(wqy-microhei.ttc wqy-microhei.ttc)
# Bold Chinese for the bold labels: the simplified Chinese face (2) of the bold collection, cut
# down to the characters of the game's text resources (about 170 KB instead of 20 MB); a text
# that gains a character rebuilds it.
find_file(SNACK_CJK_BOLD_SRC NAMES NotoSansCJK-Bold.ttc NO_DEFAULT_PATH
  PATHS /usr/share/fonts/opentype/noto /usr/share/fonts/truetype/noto)
if(NOT SNACK_CJK_BOLD_SRC)
  message(FATAL_ERROR "NotoSansCJK-Bold.ttc not found: install fonts-noto-cjk")
endif()
set(SNACK_CJK_BOLD_OUT ${SNACK_RES_DIR}/fonts/NotoSansCJKsc-Bold.otf)
if(NOT SNACK_SHARED_RES)
  # The subsetter is fontTools from Debian's python3-fonttools: the system Python, not
  # necessarily the first python3 on the PATH.
  if(NOT SNACK_FONT_PYTHON)
    foreach(candidate /usr/bin/python3 python3)
      execute_process(COMMAND ${candidate} -c "import fontTools.subset"
        RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
      if(no_fonttools EQUAL 0)
        set(SNACK_FONT_PYTHON ${candidate} CACHE FILEPATH "Python with fontTools, for the font subset")
        break()
      endif()
    endforeach()
  endif()
  if(NOT SNACK_FONT_PYTHON)
    message(FATAL_ERROR "no Python with fontTools: install the Debian package python3-fonttools")
  endif()
  file(GLOB_RECURSE SNACK_CJK_TEXTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.json
    ${CMAKE_SOURCE_DIR}/res/*.csb ${CMAKE_SOURCE_DIR}/res_cn/*.json ${CMAKE_SOURCE_DIR}/res_cn/*.csb)
  add_custom_command(OUTPUT ${SNACK_CJK_BOLD_OUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SNACK_RES_DIR}/fonts
    COMMAND ${SNACK_FONT_PYTHON} ${SNACK_ASSET_TOOLS}/cjk_subset.py --font ${SNACK_CJK_BOLD_SRC}
      --face 2 --out ${SNACK_CJK_BOLD_OUT} ${SNACK_CJK_TEXTS}
    DEPENDS ${SNACK_CJK_BOLD_SRC} ${SNACK_ASSET_TOOLS}/cjk_subset.py ${SNACK_CJK_TEXTS}
    COMMENT "font fonts/NotoSansCJKsc-Bold.otf (the characters of the game's texts)" VERBATIM)
endif()
list(APPEND SNACK_FONT_OUT ${SNACK_CJK_BOLD_OUT})

if(SNACK_SHARED_RES)
  # The lending tree makes them; the lists above still name them for the checks below.
  add_custom_target(snack_assets)
else()
  add_custom_target(snack_art DEPENDS ${SNACK_ART_OUT})
  add_custom_target(snack_sound DEPENDS ${SNACK_SOUND_OUT})
  add_custom_target(snack_fonts DEPENDS ${SNACK_FONT_OUT})
  add_custom_target(snack_assets)
  add_dependencies(snack_assets snack_art snack_sound snack_fonts)
  add_dependencies(snack_res snack_assets)
endif()

# ---------------------------------------------------------------- checks
# The music loops must repeat without a click: the seam check decodes each track with sox.
add_executable(snack_seam_check ${SNACK_ASSET_TOOLS}/seam_check.cpp)
if(SNACK_TESTS AND SNACK_MUSIC_OUT)
  enable_testing()
  add_test(NAME assets.music_loops_are_seamless
    COMMAND snack_seam_check --sox ${SNACK_SOX} ${SNACK_MUSIC_OUT})
  add_test(NAME assets.seam_check_finds_a_click
    COMMAND ${SNACK_BASH} ${CMAKE_SOURCE_DIR}/tests/tools/seam_check_click.sh
      $<TARGET_FILE:snack_seam_check> ${SNACK_SOX} ${CMAKE_CURRENT_BINARY_DIR}/seam_check_click)
endif()
