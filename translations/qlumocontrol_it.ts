<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
        <source>Begin Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
</context>
<context>
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>Contrassegnato</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
        <source>No page</source>
        <translation>Nessuna pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>Contrassegnato</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>nessun decoder per il suo video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>nessun flusso video</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>nessuna risposta entro %1 s</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>Impossibile riprodurre %1: non contiene immagini decodificabili</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>il flusso è terminato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>nessun dato da %1 s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>%1 perso: %2; riconnessione in corso</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>Nessun URL impostato</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>In stallo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>Terminato</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>Ingrandita</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>Cella %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>gennaio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>febbraio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>aprile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>maggio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>giugno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>luglio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>settembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>ottobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>dicembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>gen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>feb</translation>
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
        <translation>apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <comment>short month name</comment>
        <translation>mag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>giu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>lug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>ago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <comment>short month name</comment>
        <translation>set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>ott</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>nov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>dic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of January</comment>
        <translation>G</translation>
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
        <translation>G</translation>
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
        <translation>Totale: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>di %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>Prima pagina</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>Ultima pagina</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Page number</source>
        <translation>Numero di pagina</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>Numero di record in tutte le pagine</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Total 0</source>
        <translation>Totale: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>di 0</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+1"/>
        <source>Jan</source>
        <translation>gen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>giu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>lug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <translation>set</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>lunedì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>martedì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>mercoledì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>giovedì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>venerdì</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>sabato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>domenica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>lun</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>mar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>mer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>gio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>ven</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>sab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>dom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of Monday</comment>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Tuesday</comment>
        <translation>M</translation>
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
        <translation>G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of Friday</comment>
        <translation>V</translation>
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
        <translation>D</translation>
    </message>
</context>
</TS>
