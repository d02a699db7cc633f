# Installs the programs, their data, and the libraries and headers as the CMake package Draveth.
get_property(libraries DIRECTORY src PROPERTY BUILDSYSTEM_TARGETS)
list(FILTER libraries INCLUDE REGEX "^draveth_")
list(REMOVE_ITEM libraries draveth_training)
foreach(library ${libraries})
  string(REPLACE draveth_ "" name ${library})
  set_target_properties(${library} PROPERTIES EXPORT_NAME ${name})
endforeach()
target_compile_features(draveth_corvix PUBLIC cxx_std_20)

install(TARGETS draveth draveth-train)
install(DIRECTORY docs/help DESTINATION share/doc/draveth)
install(TARGETS ${libraries} EXPORT Draveth INCLUDES DESTINATION include include/draveth)
install(EXPORT Draveth NAMESPACE Draveth:: FILE DravethTargets.cmake DESTINATION lib/cmake/Draveth)
install(FILES cmake/DravethConfig.cmake cmake/InstalledData.cpp DESTINATION lib/cmake/Draveth)

install(DIRECTORY include/draveth DESTINATION include)
install(DIRECTORY src/client DESTINATION include/draveth FILES_MATCHING PATTERN *.h PATTERN layout EXCLUDE
        PATTERN command EXCLUDE PATTERN Block.h EXCLUDE)
install(DIRECTORY src/platform/corvix src/platform/region src/platform/tongara DESTINATION include/draveth/platform
        FILES_MATCHING PATTERN *.h PATTERN *.inc)

install(DIRECTORY ${DRAVETH_DATA_DIR} DESTINATION share PATTERN patterns EXCLUDE)
install(DIRECTORY data/patterns DESTINATION share/draveth PATTERN README.md EXCLUDE)
