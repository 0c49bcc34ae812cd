<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
        <source>Begin Time</source>
        <translation>שעת התחלה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>שעת סיום</translation>
    </message>
</context>
<context>
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>מסומן</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
        <source>No page</source>
        <translation>אין עמודים</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>עמוד %1 מתוך %2</translation>
    </message>
</context>
<context>
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>מסומן</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>אין מפענח לווידאו שלו</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>אין זרם וידאו</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>אין תשובה בתוך %1 שניות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>לא ניתן לפתוח את %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>לא ניתן להפעיל את %1: אין בו תמונה שניתן לפענח</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>הזרם הסתיים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>אין נתונים במשך %1 שניות</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>%1 אבד: %2; מתחבר מחדש</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>לא הוגדרה כתובת URL</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>מתחבר...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>תקוע</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>הסתיים</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>מוגדל</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>תא %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>ינואר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>פברואר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>מרץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>אפריל</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>מאי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>יוני</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>יולי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>אוגוסט</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>ספטמבר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>אוקטובר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>נובמבר</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>דצמבר</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>ינו׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>פבר׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>מרץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>אפר׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <comment>short month name</comment>
        <translation>מאי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>יוני</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>יולי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>אוג׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <comment>short month name</comment>
        <translation>ספט׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>אוק׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>נוב׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>דצמ׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of January</comment>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of February</comment>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of March</comment>
        <translation>3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of April</comment>
        <translation>4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of May</comment>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of June</comment>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of July</comment>
        <translation>7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of August</comment>
        <translation>8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of September</comment>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O</source>
        <comment>narrow name of October</comment>
        <translation>10</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>narrow name of November</comment>
        <translation>11</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <comment>narrow name of December</comment>
        <translation>12</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+98"/>
        <source>Total %1</source>
        <translation>סה״כ: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>מתוך %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>העמוד הראשון</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>העמוד הקודם</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>העמוד הבא</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>העמוד האחרון</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Page number</source>
        <translation>מספר עמוד</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>מספר הרשומות בכל העמודים</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Total 0</source>
        <translation>סה״כ: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>עמוד</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>מתוך 0</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>הקודם</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>הבא</translation>
    </message>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+1"/>
        <source>Jan</source>
        <translation>ינו׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation>פבר׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>מרץ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>אפר׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>מאי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>יוני</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>יולי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation>אוג׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <translation>ספט׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>אוק׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>נוב׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>דצמ׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>יום שני</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>יום שלישי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>יום רביעי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>יום חמישי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>יום שישי</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>יום שבת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>יום ראשון</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>יום ב׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>יום ג׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>יום ד׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>יום ה׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>יום ו׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>שבת</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>יום א׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of Monday</comment>
        <translation>ב׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Tuesday</comment>
        <translation>ג׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>narrow name of Wednesday</comment>
        <translation>ד׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Thursday</comment>
        <translation>ה׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of Friday</comment>
        <translation>ו׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Saturday</comment>
        <translation>ש׳</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Sunday</comment>
        <translation>א׳</translation>
    </message>
</context>
</TS>
