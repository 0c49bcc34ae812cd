# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# lumo_add_classes(<ClassName>...)
#
# Adds public classes to the library: include/<classname>.h and
# <current source dir>/<classname>.cpp, and records the class so that its
# header is installed and gets a CamelCase forwarding header.
function(lumo_add_classes)
    foreach(class_name IN LISTS ARGN)
        string(TOLOWER "${class_name}" file_name)
        target_sources(QLumoControl PRIVATE
            "${PROJECT_SOURCE_DIR}/include/${file_name}.h"
            "${CMAKE_CURRENT_SOURCE_DIR}/${file_name}.cpp")
        set_property(GLOBAL APPEND PROPERTY LUMO_PUBLIC_CLASSES "${class_name}")
    endforeach()
endfunction()

# lumo_generate_forwarding_headers(<output dir> <header list var>)
#
# Writes one CamelCase header per recorded class (QMonitorView ->
# #include "qmonitorview.h") and returns the list of public headers.
function(lumo_generate_forwarding_headers output_dir headers_var)
    get_property(classes GLOBAL PROPERTY LUMO_PUBLIC_CLASSES)
    set(headers "${PROJECT_SOURCE_DIR}/include/qlumocontrol_global.h")
    foreach(class_name IN LISTS classes)
        string(TOLOWER "${class_name}" header)
        set(header "${header}.h")
        configure_file("${PROJECT_SOURCE_DIR}/cmake/ForwardingHeader.in"
                       "${output_dir}/${class_name}" @ONLY)
        list(APPEND headers "${PROJECT_SOURCE_DIR}/include/${header}" "${output_dir}/${class_name}")
    endforeach()
    set(${headers_var} "${headers}" PARENT_SCOPE)
endfunction()
