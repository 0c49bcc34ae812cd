# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# lumo_qt_install_dir(<output var> <qmake property> <fallback>)
#
# One of Qt's own directories (QT_INSTALL_PLUGINS, QT_INSTALL_DOCS, ...) relative to Qt's prefix
# (lib/<arch>/qt5/plugins, share/qt5/doc on Debian), taken over under the install prefix: an
# install into Qt's prefix lands in Qt's directory, where Designer, Qt Creator and Assistant
# look, and any other prefix keeps the same layout inside itself. <fallback> is used when the
# directory lies outside Qt's prefix.
function(lumo_qt_install_dir output property fallback)
    get_target_property(qmake_executable Qt${QT_MAJOR_VERSION}::qmake IMPORTED_LOCATION)
    execute_process(COMMAND "${qmake_executable}" -query QT_INSTALL_PREFIX
                    OUTPUT_VARIABLE qt_prefix OUTPUT_STRIP_TRAILING_WHITESPACE)
    execute_process(COMMAND "${qmake_executable}" -query ${property}
                    OUTPUT_VARIABLE qt_dir OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(RELATIVE_PATH dir "${qt_prefix}" "${qt_dir}")
    if(dir STREQUAL "" OR dir MATCHES "^\\.\\." OR IS_ABSOLUTE "${dir}")
        set(dir "${fallback}")
    endif()
    set(${output} "${dir}" PARENT_SCOPE)
endfunction()
