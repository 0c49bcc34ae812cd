# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# lumo_write_version_header(<output file>)
#
# Writes qlumocontrol_version.h for the project's version: the version string, its three
# parts, the number 0xMMmmpp and the check macro QLUMOCONTROL_IS_VERSION(a, b, c).
function(lumo_write_version_header output)
    set(hex "0x")
    foreach(part ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH})
        if(part GREATER 255)
            message(FATAL_ERROR "version part ${part} does not fit in one byte of 0xMMmmpp")
        endif()
        math(EXPR digits "${part}" OUTPUT_FORMAT HEXADECIMAL)
        string(SUBSTRING "${digits}" 2 -1 digits)
        string(LENGTH "${digits}" length)
        if(length EQUAL 1)
            set(digits "0${digits}")
        endif()
        string(APPEND hex "${digits}")
    endforeach()
    set(QLUMOCONTROL_VERSION_HEX "${hex}")
    configure_file("${PROJECT_SOURCE_DIR}/cmake/qlumocontrol_version.h.in" "${output}" @ONLY)
endfunction()
