<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+82"/>
        <source>Begin Time</source>
        <translation>Start time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>End time</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+67"/>
        <source>No page</source>
        <translation>No page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>Enlarged</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>Cell %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/calendar/qmonthwidget.cpp" line="+23"/>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+59"/>
        <source>Total %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>of %1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Page number</source>
        <translation>Page number</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>Number of records on all pages</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Total 0</source>
        <translation>Total: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>of 0</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+189"/>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+190"/>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+190"/>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+146"/>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sept</source>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Sunday</source>
        <translation>Sun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Mon</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Tue</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Wed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Thu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Fri</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Sat</translation>
    </message>
</context>
</TS>
