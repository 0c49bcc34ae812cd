# SPDX-FileCopyrightText: 2026 The QLumoControl Authors
# SPDX-License-Identifier: BSD-3-Clause

# cmake -DDOXYGEN=<doxygen> -DDOXYFILE=<Doxyfile> -DOUTPUT=<dir>
#       [-DQHELPGENERATOR=<qhelpgenerator> -DQCH=<file> [-DHELP_LINKS=<location>|<url>;...]]
#       -P RunDoxygen.cmake
#
# Runs Doxygen and, with QCH, turns its Qt Help project into the .qch file. HELP_LINKS names, for
# each relative location of Qt's reference in the HTML, the qthelp:// folder of Qt's own Qt Help
# file that the .qch links to instead (the HTML keeps its links). Fails on any warning or error
# of either tool and when the HTML index or the Qt Help file is missing. A failed run leaves no
# output behind, so the next build runs again.
file(REMOVE_RECURSE "${OUTPUT}/html" "${OUTPUT}/qch")
if(QCH)
    file(REMOVE "${QCH}")
endif()

function(fail problem details)
    file(REMOVE_RECURSE "${OUTPUT}/html" "${OUTPUT}/qch")
    if(QCH)
        file(REMOVE "${QCH}")
    endif()
    message("${details}")
    message(FATAL_ERROR "${problem}")
endfunction()

execute_process(COMMAND "${DOXYGEN}" "${DOXYFILE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR err MATCHES "[Ww]arning|[Ee]rror")
    fail("Doxygen failed or warned" "${err}${out}")
endif()
if(NOT EXISTS "${OUTPUT}/html/index.html")
    fail("Doxygen wrote no ${OUTPUT}/html/index.html" "${err}${out}")
endif()

if(QCH)
    # Qt Creator's F1 looks a keyword up by its id, the plain name of the class or member
    # (QMonitorView, QMonitorView::init, QLUMOCONTROL_VERSION). Doxygen appends "_" and the
    # member's anchor to every id and puts the header's name before a macro's; both go.
    set(qhp "${OUTPUT}/html/index.qhp")
    file(READ "${qhp}" project)
    string(REGEX REPLACE " id=\"[^\":]+\\.h::" " id=\"" project "${project}")
    string(REGEX REPLACE " id=\"([^\"]*)_(a[0-9a-f]+)?\"" " id=\"\\1\"" project "${project}")
    file(WRITE "${qhp}" "${project}")

    if(HELP_LINKS)
        # The .qch is built from a copy of the HTML whose links to Qt's reference are qthelp://.
        file(COPY "${OUTPUT}/html/" DESTINATION "${OUTPUT}/qch")
        set(qhp "${OUTPUT}/qch/index.qhp")
        file(GLOB pages "${OUTPUT}/qch/*.html")
        foreach(page IN LISTS pages)
            file(READ "${page}" text)
            foreach(link IN LISTS HELP_LINKS)
                string(REPLACE "|" ";" link "${link}")
                list(GET link 0 location)
                list(GET link 1 url)
                string(REPLACE "href=\"${location}/" "href=\"${url}/" text "${text}")
            endforeach()
            file(WRITE "${page}" "${text}")
        endforeach()
    endif()

    execute_process(COMMAND "${QHELPGENERATOR}" "${qhp}" -o "${QCH}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # qhelpgenerator reports its progress on stderr as well.
    if(NOT result EQUAL 0 OR err MATCHES "[Ww]arning|[Ee]rror" OR NOT EXISTS "${QCH}")
        fail("qhelpgenerator failed or warned" "${err}${out}")
    endif()
endif()
