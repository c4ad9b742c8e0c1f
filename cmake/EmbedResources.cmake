# stavik_embed_resources(<target> <name> FILES <file>...)
#
# Embeds the bytes of each file into <target> at build time. A generated source registers them
# under their file names for stavik::FindResource (platform/core/resources.h). File names must
# be unique across everything one executable embeds.
#
# For an executable the generated source is compiled into it. For a library it is compiled
# once into an object library whose object file is put on the link line of everything that
# links the library: static registration in an archive member nobody references would
# otherwise be dropped by the linker.

function(stavik_embed_resources target name)
  cmake_parse_arguments(ARG "" "" "FILES" ${ARGN})
  if(NOT ARG_FILES)
    message(FATAL_ERROR "stavik_embed_resources(${target} ${name}): no FILES given")
  endif()
  if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "stavik_embed_resources: '${name}' is not an identifier")
  endif()

  set(files "")
  set(seen_names "")
  foreach(file IN LISTS ARG_FILES)
    get_filename_component(path "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_filename_component(file_name "${path}" NAME)
    if(file_name IN_LIST seen_names)
      message(FATAL_ERROR "stavik_embed_resources(${target} ${name}): two files named ${file_name}")
    endif()
    list(APPEND seen_names "${file_name}")
    list(APPEND files "${path}")
  endforeach()

  # The caller's directory does not see this file's variables; the function's own folder holds
  # the generator script.
  set(script "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedResourcesScript.cmake")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/stavik_resources_${name}.cpp")
  string(REPLACE ";" "|" file_arg "${files}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} "-DNAME=${name}" "-DOUTPUT=${output}" "-DFILES=${file_arg}"
            -P "${script}"
    DEPENDS ${files} "${script}"
    COMMENT "Embedding resources ${name}"
    VERBATIM)

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE "${output}")
  else()
    set(objects "${target}_resources_${name}")
    add_library(${objects} OBJECT "${output}")
    target_link_libraries(${objects} PRIVATE stavik_core)
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${objects}> stavik_core)
    add_dependencies(${target} ${objects})
  endif()
endfunction()
