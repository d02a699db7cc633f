# Draveth::client is the ready reader; Draveth::engine is the engine alone, for a client of your own.
include(CMakeFindDependencyMacro)
find_dependency(Threads)
include(${CMAKE_CURRENT_LIST_DIR}/DravethTargets.cmake)

# A program that links this copy finds this copy's data, wherever the program itself lies.
get_filename_component(_draveth_data ${CMAKE_CURRENT_LIST_DIR}/../../../share/draveth ABSOLUTE)
set_property(TARGET Draveth::engine PROPERTY INTERFACE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/InstalledData.cpp)
set_property(TARGET Draveth::engine APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS DRAVETH_PACKAGE_DATA="${_draveth_data}")
