# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# lumo_add_test(<name> SOURCES <file>... [LIBS <lib>...] [X11 | BOTH_PLATFORMS])
#
# One QtTest executable registered with CTest. Tests run with TZ=UTC on the
# offscreen platform; X11 tests need a real window system (popups on a
# screen, drag-and-drop loops, the cursor) and use the xcb platform on the
# display of the run (scripts/test.sh provides one through xvfb-run). They
# share that display, so they never run at the same time as each other.
# Widgets need no OpenGL, so the xcb plugin is kept from loading a GL driver.
# BOTH_PLATFORMS runs the executable twice: as <name> offscreen and as
# <name>_x11 on the window system, for behaviour (keys and focus) that must
# hold on both.
# Every test may include the fixtures of tests/shared by name.
function(lumo_add_test name)
    cmake_parse_arguments(arg "X11;BOTH_PLATFORMS" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE QLumoControl Qt${QT_MAJOR_VERSION}::Test lumo_test_shared
                                          ${arg_LIBS})
    # White-box tests may include the private state headers beside their owners.
    target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    add_test(NAME ${name} COMMAND ${name})
    if(arg_X11)
        lumo_use_window_system(${name})
    else()
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TZ=UTC" TIMEOUT 300)
    endif()
    if(arg_BOTH_PLATFORMS)
        add_test(NAME ${name}_x11 COMMAND ${name})
        lumo_use_window_system(${name}_x11)
    endif()
endfunction()

function(lumo_use_window_system test)
    set_tests_properties(${test} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_XCB_GL_INTEGRATION=none;TZ=UTC"
        RESOURCE_LOCK x11_display
        LABELS "x11"
        TIMEOUT 300)
endfunction()
