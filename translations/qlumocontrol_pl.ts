<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
        <source>Begin Time</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>Czas zakończenia</translation>
    </message>
</context>
<context>
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>Oznaczone</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
        <source>No page</source>
        <translation>Brak stron</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>Oznaczone</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>brak dekodera dla wideo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>brak strumienia wideo</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>brak odpowiedzi w ciągu %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>Nie można odtworzyć %1: nie zawiera obrazu, który można zdekodować</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>strumień się zakończył</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>brak danych od %1 s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>Utracono %1: %2; ponowne łączenie</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>Nie ustawiono adresu URL</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>Wstrzymany</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>Zakończony</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>Powiększona</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>Komórka %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>styczeń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>luty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>kwiecień</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>czerwiec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>lipiec</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>sierpień</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>wrzesień</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>październik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>listopad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>grudzień</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>sty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>lut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>kwi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <comment>short month name</comment>
        <translation>maj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>cze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>lip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>sie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <comment>short month name</comment>
        <translation>wrz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>paź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>lis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>gru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of January</comment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of February</comment>
        <translation>L</translation>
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
        <translation>K</translation>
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
        <translation>C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of July</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of August</comment>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of September</comment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O</source>
        <comment>narrow name of October</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>narrow name of November</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <comment>narrow name of December</comment>
        <translation>G</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+98"/>
        <source>Total %1</source>
        <translation>Razem: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>z %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Page number</source>
        <translation>Numer strony</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>Liczba rekordów na wszystkich stronach</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Total 0</source>
        <translation>Razem: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>Strona</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>z 0</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+1"/>
        <source>Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>cze</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>lip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <translation>wrz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>gru</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>poniedziałek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>wtorek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>środa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>czwartek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>piątek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>sobota</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>niedziela</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>pon.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>wt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>śr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>czw.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>pt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>sob.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>niedz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of Monday</comment>
        <translation>P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Tuesday</comment>
        <translation>W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>narrow name of Wednesday</comment>
        <translation>Ś</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Thursday</comment>
        <translation>C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of Friday</comment>
        <translation>P</translation>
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
        <translation>N</translation>
    </message>
</context>
</TS>
