# The functions that each folder's CMakeLists.txt calls. Sources are found by looking, so a new
# file needs no line anywhere.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(jsoncpp REQUIRED IMPORTED_TARGET jsoncpp)
include(GoogleTest)

set(TARSA_EMPTY_SOURCE ${CMAKE_CURRENT_LIST_DIR}/Empty.cpp)

# The precompiled headers hold none of our own headers, so no edit invalidates them.
set(common_headers
    <algorithm> <array> <atomic> <cmath> <cstdint> <deque> <functional> <map> <memory> <numeric>
    <optional> <random> <set> <span> <sstream> <stdexcept> <string> <string_view> <tuple>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h> <json/value.h>
    <glm/mat4x4.hpp>)

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(common INTERFACE fmt::fmt PkgConfig::jsoncpp)

add_library(common_pch OBJECT ${TARSA_EMPTY_SOURCE})
target_link_libraries(common_pch PRIVATE common)
target_precompile_headers(common_pch PRIVATE ${common_headers})

add_library(testing INTERFACE)
target_include_directories(testing INTERFACE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(testing INTERFACE common GTest::gmock)

add_library(testing_pch OBJECT ${TARSA_EMPTY_SOURCE})
target_link_libraries(testing_pch PRIVATE testing)
target_precompile_headers(testing_pch PRIVATE ${common_headers} <gmock/gmock.h> <gtest/gtest.h>)

# Gives a target its sources and what it links. All the functions below take these options:
#   USES      our own libraries
#   PACKAGES  pkg-config packages that only this target's sources see
#   HEADERS   pkg-config packages whose headers only this target's sources see, and whose
#             libraries it opens itself when it needs them
#   LINKS     other libraries that only this target's sources see
#   SOURCES   patterns of its sources; every .cpp file in and below the folder by default
#   EXCLUDE   a regular expression for sources to leave out
function(tarsa_set_up_target target environment)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES;PACKAGES;HEADERS;LINKS;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES *.cpp)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_SOURCES})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${TARSA_EMPTY_SOURCE})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC ${environment} ${ARG_USES} PRIVATE ${ARG_LINKS})
    if(ARG_PACKAGES)
        pkg_check_modules(${target}_packages REQUIRED QUIET IMPORTED_TARGET ${ARG_PACKAGES})
        target_link_libraries(${target} PRIVATE PkgConfig::${target}_packages)
    endif()
    if(ARG_HEADERS)
        pkg_check_modules(${target}_headers REQUIRED QUIET ${ARG_HEADERS})
        target_include_directories(${target} SYSTEM PRIVATE ${${target}_headers_INCLUDE_DIRS})
        target_compile_options(${target} PRIVATE ${${target}_headers_CFLAGS_OTHER})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${environment}_pch)
endfunction()

function(tarsa_library name)
    add_library(${name} STATIC)
    tarsa_set_up_target(${name} common ${ARGN})
endfunction()

function(tarsa_program name)
    add_executable(${name})
    tarsa_set_up_target(${name} common ${ARGN})
endfunction()

# A library for tests: it sees GoogleTest and includes from tests/ as well as from src/.
function(tarsa_test_library name)
    add_library(${name} STATIC)
    tarsa_set_up_target(${name} testing ${ARGN})
endfunction()

# The program test_<name>, whose tests CTest lists as <name>.<suite>.<test>.
function(tarsa_tests name)
    add_executable(test_${name})
    tarsa_set_up_target(test_${name} testing ${ARGN})
    get_target_property(sources test_${name} SOURCES)
    list(FILTER sources EXCLUDE REGEX "Player\\.cpp$")  # the rig has them
    set_target_properties(test_${name} PROPERTIES SOURCES "${sources};${TARSA_EMPTY_SOURCE}")
    target_link_libraries(test_${name} PRIVATE GTest::gmock_main)
    gtest_discover_tests(test_${name}
        TEST_PREFIX ${name}.
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 900)
endfunction()

# Adds every folder directly below this one that has a CMakeLists.txt, and lists their names in
# `subfolders`.
function(tarsa_add_subfolders)
    file(GLOB subfolders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM subfolders REPLACE "/CMakeLists.txt" "")
    foreach(folder IN LISTS subfolders)
        add_subdirectory(${folder})
    endforeach()
    set(subfolders ${subfolders} PARENT_SCOPE)
endfunction()
