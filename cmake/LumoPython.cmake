# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# lumo_find_python_bindings_tools(<result variable>): looks for what the Python module of this
# Qt major needs: sip-build, and a Python 3 interpreter with sipbuild, PyQt-builder and the PyQt
# of the same major with its .sip files. Sets <result variable> to TRUE when all are there, and
# QLUMOCONTROL_SIP_BUILD, QLUMOCONTROL_PYQT_BINDINGS_DIR, QLUMOCONTROL_PYTHON_EXTENSION_SUFFIX and
# QLUMOCONTROL_PYTHON_INSTALL_DIR (below the install prefix) for python/CMakeLists.txt.
function(lumo_find_python_bindings_tools result)
    set(${result} FALSE PARENT_SCOPE)
    set(pyqt PyQt${QT_MAJOR_VERSION})
    find_program(QLUMOCONTROL_SIP_BUILD sip-build)
    if(NOT QLUMOCONTROL_SIP_BUILD)
        message(STATUS "sip-build not found: the Python module is not built")
        return()
    endif()

    # The interpreter that runs sip-build is the one whose PyQt the module binds to; a Python on
    # PATH without PyQt (a virtual environment, pyenv) must not win over the system's.
    set(candidates)
    if(Python3_EXECUTABLE)
        list(APPEND candidates "${Python3_EXECUTABLE}")
    endif()
    file(STRINGS "${QLUMOCONTROL_SIP_BUILD}" shebang LIMIT_COUNT 1 REGEX "^#!")
    string(REGEX REPLACE "^#! *([^ ]+).*$" "\\1" sip_python "${shebang}")
    list(APPEND candidates "${sip_python}")
    find_program(QLUMOCONTROL_PATH_PYTHON3 NAMES python3
        DOC "The python3 on PATH, tried last for the Python module's tools")
    mark_as_advanced(QLUMOCONTROL_PATH_PYTHON3)
    list(APPEND candidates "${QLUMOCONTROL_PATH_PYTHON3}")
    set(probe "import os, sysconfig, sipbuild, pyqtbuild, ${pyqt}; print(os.path.join(os.path.dirname(${pyqt}.__file__), 'bindings')); print(sysconfig.get_config_var('EXT_SUFFIX')); print('%d.%d' % __import__('sys').version_info[:2]); print('deb_system' in sysconfig.get_scheme_names())")
    foreach(candidate IN LISTS candidates)
        if(NOT candidate OR NOT EXISTS "${candidate}")
            continue()
        endif()
        execute_process(COMMAND "${candidate}" -c "${probe}"
            RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_QUIET
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(status EQUAL 0)
            string(REPLACE "\n" ";" output "${output}")
            list(GET output 0 bindings)
            if(EXISTS "${bindings}/QtWidgets/QtWidgetsmod.sip")
                set(interpreter "${candidate}")
                break()
            endif()
        endif()
    endforeach()
    if(NOT interpreter)
        message(STATUS "No Python 3 with sipbuild, PyQt-builder and ${pyqt}'s .sip files: "
                       "the Python module is not built")
        return()
    endif()
    set(Python3_EXECUTABLE "${interpreter}")
    find_package(Python3 COMPONENTS Interpreter Development.Module)
    if(NOT Python3_Development.Module_FOUND)
        message(STATUS "Python 3 headers not found: the Python module is not built")
        return()
    endif()

    list(GET output 1 suffix)
    list(GET output 2 version)
    list(GET output 3 debian)
    # Debian's interpreter reads /usr/lib/python3/dist-packages and, below any other prefix,
    # lib/python3.X/dist-packages; elsewhere Python's own site-packages.
    if(debian STREQUAL "True" AND CMAKE_INSTALL_PREFIX STREQUAL "/usr")
        set(install_dir "lib/python3/dist-packages")
    elseif(debian STREQUAL "True")
        set(install_dir "lib/python${version}/dist-packages")
    else()
        set(install_dir "${CMAKE_INSTALL_LIBDIR}/python${version}/site-packages")
    endif()
    set(QLUMOCONTROL_PYTHON_INSTALL_DIR "${install_dir}" CACHE STRING
        "Folder below the prefix that receives the Python package")
    set(QLUMOCONTROL_PYQT_BINDINGS_DIR "${bindings}" PARENT_SCOPE)
    set(QLUMOCONTROL_PYTHON_EXTENSION_SUFFIX "${suffix}" PARENT_SCOPE)
    set(QLUMOCONTROL_PYTHON "${interpreter}" CACHE INTERNAL "The interpreter of the Python module")
    set(${result} TRUE PARENT_SCOPE)
endfunction()
