<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
        <source>Begin Time</source>
        <translation>Время начала</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>Время окончания</translation>
    </message>
</context>
<context>
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>Отмечено</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
        <source>No page</source>
        <translation>Нет страниц</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>Отмечено</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>нет декодера для видео</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>нет видеопотока</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>нет ответа в течение %1 с</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>Не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>Не удаётся воспроизвести %1: нет изображения, которое можно декодировать</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>поток завершился</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>нет данных %1 с</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>%1 потерян: %2; переподключение</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>URL не задан</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>Остановлен</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>Завершён</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>Увеличена</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>Ячейка %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>январь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>февраль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>март</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>апрель</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>июнь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>июль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>август</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>сентябрь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>октябрь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>ноябрь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>декабрь</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>янв.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>февр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>март</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>апр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <comment>short month name</comment>
        <translation>май</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>июнь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>июль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>авг.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <comment>short month name</comment>
        <translation>сент.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>окт.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>нояб.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>дек.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of January</comment>
        <translation>Я</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of February</comment>
        <translation>Ф</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of March</comment>
        <translation>М</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of April</comment>
        <translation>А</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of May</comment>
        <translation>М</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of June</comment>
        <translation>И</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of July</comment>
        <translation>И</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of August</comment>
        <translation>А</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of September</comment>
        <translation>С</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O</source>
        <comment>narrow name of October</comment>
        <translation>О</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>narrow name of November</comment>
        <translation>Н</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <comment>narrow name of December</comment>
        <translation>Д</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+98"/>
        <source>Total %1</source>
        <translation>Всего: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>из %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>Первая страница</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>Предыдущая страница</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>Последняя страница</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Page number</source>
        <translation>Номер страницы</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>Число записей на всех страницах</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Total 0</source>
        <translation>Всего: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>Страница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>из 0</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+1"/>
        <source>Jan</source>
        <translation>янв.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation>февр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>март</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>апр.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>май</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>июнь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>июль</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation>авг.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <translation>сент.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>окт.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>нояб.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>дек.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>понедельник</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>вторник</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>среда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>четверг</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>пятница</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>суббота</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>воскресенье</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>пн</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>вт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>ср</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>чт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>пт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>сб</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>вс</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of Monday</comment>
        <translation>П</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Tuesday</comment>
        <translation>В</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>narrow name of Wednesday</comment>
        <translation>С</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Thursday</comment>
        <translation>Ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of Friday</comment>
        <translation>П</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Saturday</comment>
        <translation>С</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Sunday</comment>
        <translation>В</translation>
    </message>
</context>
</TS>
