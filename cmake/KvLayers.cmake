# The layers of the program and the headers each library may see.
#
# Every library under src/ names its headers by folder ("boards/side.h",
# "records/gui/record_window.h"). kv_layer_headers(TARGET FOLDER) gives TARGET an include
# root of its own in the build tree, build/include/TARGET/FOLDER/, holding links to the
# headers directly in src/FOLDER (not those of its subfolders, which are libraries of
# their own: records/gui is not part of records). The root is a PUBLIC include directory,
# so a library sees its own headers and those of the libraries it links, and no others:
# an include against the direction of the layers fails to compile.
#
# The compiler looks for a quoted include in the including file's own folder first, so
# "gui/x.h" or "../print/x.h" from src/records/ would still be found there; the test
# layer_includes (cmake/check_layer_includes.cmake) rejects such includes.

set(KV_LAYER_INCLUDE_ROOT "${PROJECT_BINARY_DIR}/include")

function(kv_layer_headers target folder)
  set(source "${PROJECT_SOURCE_DIR}/src/${folder}")
  set(root "${KV_LAYER_INCLUDE_ROOT}/${target}")
  # A fresh tree each time, so that a renamed or removed header does not linger.
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/${folder}")
  # CONFIGURE_DEPENDS: a header added or renamed later reruns the configuration.
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE "${source}" "${source}/*.h")
  foreach(header IN LISTS headers)
    file(CREATE_LINK "${source}/${header}" "${root}/${folder}/${header}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "$<BUILD_INTERFACE:${root}>")
  set_property(GLOBAL APPEND PROPERTY KV_LAYER_FOLDERS "${folder}")
endfunction()

# Fails the configuration when one of TARGETS reaches a Qt library other than Qt Core,
# directly or through the libraries it links: the core of the program runs without a
# display.
function(kv_check_core_links)
  foreach(target IN LISTS ARGN)
    set(seen "")
    set(pending ${target})
    while(pending)
      list(POP_FRONT pending current)
      if(current IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${current})
      if(current MATCHES "^Qt6::" AND NOT current STREQUAL "Qt6::Core")
        message(FATAL_ERROR "${target} is a core library but links ${current}")
      endif()
      if(TARGET ${current} AND current MATCHES "^kv_")
        get_target_property(links ${current} LINK_LIBRARIES)
        if(links)
          list(APPEND pending ${links})
        endif()
      endif()
    endwhile()
  endforeach()
endfunction()
