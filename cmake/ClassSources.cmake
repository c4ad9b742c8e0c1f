# stavik_class_sources(<library> FILES <file>...)
#
# Adds the source files of component classes that register themselves (a ClassRegistration
# object, platform/core/class_registry.h) to <library>. Nothing refers to such a file's object
# code, since window descriptions create the classes by name, so inside a static library the
# linker would drop it together with its registration. The files are therefore compiled into an
# object library whose object files go on the link line of everything that links <library>, as
# stavik_embed_resources does with embedded files.

function(stavik_class_sources target)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  if(NOT ARG_FILES)
    message(FATAL_ERROR "stavik_class_sources(${target}): no FILES given")
  endif()
  set(objects "${target}_classes")
  if(TARGET ${objects})
    target_sources(${objects} PRIVATE ${ARG_FILES})
    return()
  endif()
  add_library(${objects} OBJECT ${ARG_FILES})
  # The class files see what the library's own files see.
  target_include_directories(${objects} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_link_libraries(${objects} PRIVATE $<TARGET_PROPERTY:${target},LINK_LIBRARIES>)
  target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${objects}>)
  add_dependencies(${target} ${objects})
endfunction()
