# Helpers that keep the per-folder CMake files short. Sources are picked up by glob so that a new class
# file needs no edit here; CONFIGURE_DEPENDS makes the build notice added files.

# kx_library(<name> [DIR <folder>] [RECURSE] LINKS <deps...>)
function(kx_library name)
    cmake_parse_arguments(ARG "RECURSE" "DIR" "LINKS" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    if(ARG_RECURSE)
        file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h")
        # Widget code lives in ui/ sub-folders, which are libraries of their own.
        list(FILTER srcs EXCLUDE REGEX "/ui/")
    else()
        file(GLOB srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h")
    endif()
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${ARG_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# kx_test(<name> [GUI] LINKS <deps...>): one test program per folder, every test registered with CTest.
# GUI programs get a QApplication (offscreen under CTest), the others a QCoreApplication.
function(kx_test name)
    cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
    if(ARG_GUI)
        set(main kx_testmain_gui)
    else()
        set(main kx_testmain_core)
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${main} kx_testsupport GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        KX_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
        KX_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
        KX_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()
