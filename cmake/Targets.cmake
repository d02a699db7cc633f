# The build tree has the shape of an installed one, so programs find their data the same way in both.
set(DRAVETH_DATA_DIR ${PROJECT_BINARY_DIR}/share/draveth)
file(MAKE_DIRECTORY ${DRAVETH_DATA_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/patterns ${DRAVETH_DATA_DIR}/patterns SYMBOLIC)
configure_file(${PROJECT_SOURCE_DIR}/data/SharedFiles.ini ${DRAVETH_DATA_DIR}/SharedFiles.ini COPYONLY)

# draveth_library(<name> FOLDERS <folder>... [USES <library>...])
# The static library draveth_<name>, made of every source below the folders.
function(draveth_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
  if(NOT sources)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
    set(sources ${PROJECT_BINARY_DIR}/Empty.cpp)
  endif()
  add_library(draveth_${name} STATIC ${sources})
  target_include_directories(draveth_${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
                                                    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
  list(TRANSFORM ARG_USES PREPEND draveth_)
  target_link_libraries(draveth_${name} PUBLIC ${ARG_USES})
endfunction()

# Lets the target's sources write #include "embedded/<name>.inc" for the file's text as a string literal.
function(draveth_embed_text target path)
  set(source ${PROJECT_SOURCE_DIR}/${path})
  cmake_path(GET source FILENAME name)
  set(output ${PROJECT_BINARY_DIR}/generated/embedded/${name}.inc)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DOUTPUT=${output} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
    DEPENDS ${source} VERBATIM)
  target_sources(${target} PRIVATE ${output})
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
