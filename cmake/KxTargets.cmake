# Helpers that keep the per-folder CMake files short. Sources are picked up by glob so that a new class
# file needs no edit here; CONFIGURE_DEPENDS makes the build notice added files.

# Precompiled headers: two libraries make one each, privately (kx_framework: QtCore; kx_pages_base: the
# widgets), and the other targets of their kind reuse it (REUSE_FROM) instead of compiling a copy of their
# own. Targets of one or two files (benchmarks, tools) get none: a header compiled ahead costs them more
# than it saves. -Winvalid-pch says so should a reusing target's flags ever stop matching.
set(KX_CORE_PCH kx_framework)
set(KX_WIDGET_PCH kx_pages_base)

# A header compiled ahead is used only under the same module defines it was compiled with. The widget one is
# compiled with the network module's (the page library reaches it through the platform layer), so every target
# reusing it takes that module too; otherwise each of its files would compile the widget headers again.
function(kx_match_widget_pch name pch)
    if(pch STREQUAL KX_WIDGET_PCH)
        target_link_libraries(${name} PRIVATE Qt6::Network)
    endif()
endfunction()

# kx_library(<name> [DIR <folder>] [RECURSE] [PCH <target>] LINKS <deps...>)
# PCH: the target whose precompiled header this library reuses (none when not given).
function(kx_library name)
    cmake_parse_arguments(ARG "RECURSE" "DIR;PCH" "LINKS" ${ARGN})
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
    if(KX_SHARED_LIBS)
        add_library(${name} SHARED ${srcs})
        # No <name>_EXPORTS define: it would differ per library and so void the shared precompiled header.
        set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    else()
        add_library(${name} STATIC ${srcs})
    endif()
    target_include_directories(${name} PUBLIC "${ARG_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter -Winvalid-pch)
    if(ARG_PCH)
        target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
        kx_match_widget_pch(${name} ${ARG_PCH})
    endif()
endfunction()

# kx_test(<name> [GUI] [SHARED_SERVER] LINKS <deps...>): one test program per folder, every test registered
# with CTest. GUI programs get a QApplication (offscreen under CTest), the others a QCoreApplication.
# SHARED_SERVER: under CTest the tests use the run's one Firebird test server (tests/catalogue/server).
function(kx_test name)
    cmake_parse_arguments(ARG "GUI;SHARED_SERVER" "" "LINKS" ${ARGN})
    if(ARG_GUI)
        set(main kx_testmain_gui)
    else()
        set(main kx_testmain_core)
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${main} kx_testsupport GTest::gtest GTest::gmock)
    # The test mains' precompiled headers hold GoogleTest too (tests/support).
    target_precompile_headers(${name} REUSE_FROM ${main})
    target_compile_options(${name} PRIVATE -Winvalid-pch)
    target_compile_definitions(${name} PRIVATE
        KX_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data"
        KX_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
        KX_BINARY_DIR="${CMAKE_BINARY_DIR}")
    set(server_properties)
    if(ARG_SHARED_SERVER)
        set(server_properties FIXTURES_REQUIRED kx_firebird_server
            ENVIRONMENT_MODIFICATION "KX_FIREBIRD_TEST_SERVER=set:${KX_FIREBIRD_TEST_SERVER_STATE}")
    endif()
    gtest_discover_tests(${name}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${server_properties}
        DISCOVERY_TIMEOUT 60)
endfunction()
