<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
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
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>Marked</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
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
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>Marked</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>no decoder for its video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>no video stream</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>no answer within %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>Cannot play %1: it holds no picture that can be decoded</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>the stream ended</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>no data for %1 s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>Lost %1: %2; reconnecting</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>No URL is set</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>Stalled</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>Ended</translation>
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
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>January</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>February</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>March</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>June</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>July</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>October</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>December</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>Mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <comment>short month name</comment>
        <translation>May</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <comment>short month name</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>Oct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>Dec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of January</comment>
        <translation>J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of February</comment>
        <translation>F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of March</comment>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of April</comment>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of May</comment>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of June</comment>
        <translation>J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of July</comment>
        <translation>J</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of August</comment>
        <translation>A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of September</comment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O</source>
        <comment>narrow name of October</comment>
        <translation>O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>narrow name of November</comment>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <comment>narrow name of December</comment>
        <translation>D</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+98"/>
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
        <location line="+97"/>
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
        <location line="-108"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+1"/>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <translation>Sep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>Mon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>Tue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>Wed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>Thu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>Fri</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>Sat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>Sun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of Monday</comment>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Tuesday</comment>
        <translation>T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>narrow name of Wednesday</comment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Thursday</comment>
        <translation>T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of Friday</comment>
        <translation>F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Saturday</comment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Sunday</comment>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="-14"/>
        <source>Sunday</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Monday</source>
        <translation>Monday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Friday</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Saturday</translation>
    </message>
</context>
</TS>
