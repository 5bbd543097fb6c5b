# cmake -DSOURCE_DIR=<src> -P check_layer_includes.cmake
#
# Every quoted include in src/ names its header from the top of the source tree, starting
# with the folder of a library ("records/card.h", "print/gui/painter_surface.h"). The
# compiler looks in the including file's own folder first, so a shorter or relative form
# ("gui/record_window.h" from src/records/, "../print/print_settings.h") would reach past
# the include roots that keep the layers apart.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not set")
endif()

file(GLOB folders RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
set(tops "")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${SOURCE_DIR}/${folder}")
    list(APPEND tops "${folder}")
  endif()
endforeach()

file(GLOB_RECURSE files "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(bad 0)
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" name "${line}")
    string(REGEX MATCH "^[^/]*" top "${name}")
    if(name MATCHES "(^|/)\\.\\.?/" OR NOT name MATCHES "/" OR NOT top IN_LIST tops)
      file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
      message(SEND_ERROR "src/${shown}: #include \"${name}\" does not start with a library folder")
      set(bad 1)
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "includes that bypass the layers")
endif()
list(LENGTH files count)
message(STATUS "${count} files, every quoted include names its library folder")
