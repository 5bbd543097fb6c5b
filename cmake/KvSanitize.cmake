# KV_SANITIZE: the whole program, its tests and tools under the address and
# undefined-behaviour sanitizers (gcc). Undefined behaviour stops the program at the
# first report, as a memory error does. The runtime options, and the place for leak
# suppressions of Qt and the system libraries (which are not built with the sanitizers),
# are in cmake/sanitizer_defaults.cpp, which every executable carries: a test run by hand
# (ctest, a test's discovery at build time, kvcard started by a test) checks as
# scripts/test does.

if(KV_FUZZ)
  message(FATAL_ERROR "KV_SANITIZE and KV_FUZZ are separate builds")
endif()
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

add_library(kv_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)

# Adds the sanitizer defaults to every executable defined in DIR and below it.
function(kv_sanitizer_defaults_everywhere dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:kv_sanitizer_defaults>)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    kv_sanitizer_defaults_everywhere(${subdir})
  endforeach()
endfunction()
