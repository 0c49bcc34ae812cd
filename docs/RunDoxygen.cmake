# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# cmake -DDOXYGEN=<doxygen> -DDOXYFILE=<Doxyfile> -DOUTPUT=<dir> [-DQCH=<file>] -P RunDoxygen.cmake
#
# Runs Doxygen and fails on any warning or error it or qhelpgenerator prints, and when the HTML
# index or the Qt Help file is missing. A failed run leaves no output behind, so the next build runs again.
file(REMOVE_RECURSE "${OUTPUT}/html")
if(QCH)
    file(REMOVE "${QCH}")
endif()

execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err)

set(problem "")
if(NOT result EQUAL 0)
    set(problem "Doxygen exited with ${result}")
elseif(err MATCHES "[Ww]arning|[Ee]rror")
    # Doxygen fails on its own warnings; qhelpgenerator reports progress on stderr as well.
    set(problem "Doxygen or qhelpgenerator reported problems")
elseif(NOT EXISTS "${OUTPUT}/html/index.html")
    set(problem "Doxygen wrote no ${OUTPUT}/html/index.html")
elseif(QCH AND NOT EXISTS "${QCH}")
    set(problem "qhelpgenerator wrote no ${QCH}")
endif()

if(problem)
    file(REMOVE_RECURSE "${OUTPUT}/html")
    if(QCH)
        file(REMOVE "${QCH}")
    endif()
    message("${err}${out}")
    message(FATAL_ERROR "${problem}")
endif()
