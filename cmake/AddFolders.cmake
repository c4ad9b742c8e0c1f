# stavik_add_folders(<dir> <folder>...)
#
# Adds the named subfolders of <dir> (relative to the current source folder; "." for the folder
# itself) in the order given, lowest layer first, those that exist: a subsystem that is still to
# come is simply not there yet. A subfolder of <dir> with a CMakeLists.txt that the list does not
# name stops the configure, so a folder whose name is misspelt, on disk or in the list, cannot
# drop out of the build unnoticed.

function(stavik_add_folders dir)
  set(listed ${ARGN})
  set(base "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
  file(GLOB entries LIST_DIRECTORIES true RELATIVE "${base}" "${base}/*")
  foreach(entry IN LISTS entries)
    if(EXISTS "${base}/${entry}/CMakeLists.txt" AND NOT entry IN_LIST listed)
      message(FATAL_ERROR "${base}/${entry} has a CMakeLists.txt but is not among the folders "
                          "listed for it (${listed}); add it in its place")
    endif()
  endforeach()
  foreach(folder IN LISTS listed)
    if(EXISTS "${base}/${folder}/CMakeLists.txt")
      add_subdirectory("${dir}/${folder}")
    endif()
  endforeach()
endfunction()
