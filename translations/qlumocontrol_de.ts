<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
        <source>Begin Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
</context>
<context>
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
        <source>No page</source>
        <translation>Keine Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>kein Decoder für das Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>kein Videostream</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>keine Antwort innerhalb von %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>%1 kann nicht abgespielt werden: es enthält kein decodierbares Bild</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>der Stream ist zu Ende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>seit %1 s keine Daten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>%1 verloren: %2; neue Verbindung wird aufgebaut</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>Keine URL festgelegt</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>Stockt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>Vergrößert</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>Zelle %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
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
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>Dezember</translation>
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
        <translation>Mär</translation>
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
        <translation>Mai</translation>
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
        <translation>Okt</translation>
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
        <translation>Dez</translation>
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
        <translation>Gesamt: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>von %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Page number</source>
        <translation>Seitennummer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>Anzahl der Einträge auf allen Seiten</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Total 0</source>
        <translation>Gesamt: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>von 0</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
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
        <translation>Mär</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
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
        <translation>Okt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>So</translation>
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
        <translation>D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>narrow name of Wednesday</comment>
        <translation>M</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Thursday</comment>
        <translation>D</translation>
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
</context>
</TS>
