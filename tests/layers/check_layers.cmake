# Checks that the source folders include one another in one direction only, from the top down:
#   app → window → extras → draw → texts → analysis → calc
# and that calc, analysis and texts stay plain C++ while draw stays on Qt Gui. Every library
# sees the repository root, so an include that runs up a layer would compile and link (through
# the library above, which the program links anyway) and no build would notice.
#
#   cmake -DROOT=<repository> [-DWIDGETS_HEADERS=<QtWidgets include folder>] -P check_layers.cmake
#
# Scans every source and header under the seven folders, so that new files are checked as they
# come. Each include is resolved as the compiler would, first beside the including file, then
# from the root, so that "../texts/x.h" counts as texts too. Prints one line for each wrong
# include and fails if there is any.
cmake_minimum_required(VERSION 3.22)
if(NOT ROOT)
  message(FATAL_ERROR "check_layers.cmake: give the repository folder as -DROOT=")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

# Bottom first: a folder may include its own files and those of the folders before it.
set(layers calc analysis texts draw extras window app)
set(plain calc analysis texts)

# The class headers of Qt Widgets (<QWidget>, <QMenu>, ...), which draw must not use: drawing
# needs only Qt Gui, and the window depends on the drawings, not the reverse.
set(widgets_headers "")
if(WIDGETS_HEADERS)
  file(GLOB widgets_headers RELATIVE "${WIDGETS_HEADERS}" "${WIDGETS_HEADERS}/Q*")
endif()

set(wrong 0)
foreach(layer IN LISTS layers)
  list(FIND layers ${layer} rank)
  file(GLOB_RECURSE sources RELATIVE "${ROOT}"
       "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.hpp" "${ROOT}/${layer}/*.cpp"
       "${ROOT}/${layer}/*.cc" "${ROOT}/${layer}/*.c")
  foreach(source IN LISTS sources)
    get_filename_component(beside "${ROOT}/${source}" DIRECTORY)
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      set(quoted "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_2}")
      if(quoted STREQUAL "<")
        set(where "${source}: #include <${name}>")
      else()
        set(where "${source}: #include \"${name}\"")
      endif()

      if(name MATCHES "^(Qt[A-Za-z]*/|Q[A-Za-z]|q[a-z0-9_]*\\.h$|qpa/|private/q)")
        if(layer IN_LIST plain)
          message("${where}: ${layer} is plain C++, without Qt")
          math(EXPR wrong "${wrong} + 1")
        elseif(layer STREQUAL "draw")
          string(REGEX REPLACE "^QtWidgets/" "" class "${name}")
          if(name MATCHES "^QtWidgets/" OR class IN_LIST widgets_headers)
            message("${where}: draw uses Qt Gui only, not Qt Widgets")
            math(EXPR wrong "${wrong} + 1")
          endif()
        endif()
        continue()
      endif()

      # The file the include reaches in the repository, if it reaches one.
      set(target "")
      if(quoted STREQUAL "\"" AND EXISTS "${beside}/${name}")
        get_filename_component(target "${beside}/${name}" ABSOLUTE)
      elseif(EXISTS "${ROOT}/${name}")
        get_filename_component(target "${ROOT}/${name}" ABSOLUTE)
      endif()
      if(target STREQUAL "")
        continue()
      endif()
      file(RELATIVE_PATH reached "${ROOT}" "${target}")
      if(reached MATCHES "^\\.\\./")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" folder "${reached}")
      list(FIND layers "${folder}" folder_rank)
      if(folder_rank LESS 0)
        message("${where}: ${reached} lies outside the seven folders of the program")
        math(EXPR wrong "${wrong} + 1")
      elseif(folder_rank GREATER rank)
        message("${where}: ${folder} lies above ${layer}")
        math(EXPR wrong "${wrong} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) against the layers "
                      "app → window → extras → draw → texts → analysis → calc")
endif()
message("every include runs down the layers")
