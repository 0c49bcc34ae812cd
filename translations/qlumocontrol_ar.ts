<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
        <source>Begin Time</source>
        <translation>وقت البدء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>وقت الانتهاء</translation>
    </message>
</context>
<context>
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>معلَّم</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
        <source>No page</source>
        <translation>لا توجد صفحات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>معلَّم</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>لا يوجد مفكك ترميز لهذا الفيديو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>لا يوجد دفق فيديو</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>لا استجابة خلال %1 ث</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>تعذر فتح %1: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>تعذر تشغيل %1: لا يحتوي على صورة يمكن فك ترميزها</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>انتهى الدفق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>لا بيانات منذ %1 ث</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>فُقد %1: %2؛ جارٍ إعادة الاتصال</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>لم يتم تعيين عنوان URL</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>انتهى</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>مكبَّرة</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>الخلية %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>يناير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>فبراير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>مارس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>أبريل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <comment>short month name</comment>
        <translation>مايو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>يونيو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>يوليو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>أغسطس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <comment>short month name</comment>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of January</comment>
        <translation>ي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of February</comment>
        <translation>ف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of March</comment>
        <translation>م</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of April</comment>
        <translation>أ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of May</comment>
        <translation>و</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of June</comment>
        <translation>ن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of July</comment>
        <translation>ل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of August</comment>
        <translation>غ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of September</comment>
        <translation>س</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O</source>
        <comment>narrow name of October</comment>
        <translation>ك</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>narrow name of November</comment>
        <translation>ب</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <comment>narrow name of December</comment>
        <translation>د</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+98"/>
        <source>Total %1</source>
        <translation>الإجمالي: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>من %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>الصفحة الأخيرة</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Page number</source>
        <translation>رقم الصفحة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>عدد السجلات في كل الصفحات</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Total 0</source>
        <translation>الإجمالي: 0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>من 0</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+1"/>
        <source>Jan</source>
        <translation>يناير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>مارس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>ديسمبر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>الاثنين</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>الخميس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>الجمعة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>السبت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>الأحد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of Monday</comment>
        <translation>ن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Tuesday</comment>
        <translation>ث</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>narrow name of Wednesday</comment>
        <translation>ر</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Thursday</comment>
        <translation>خ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of Friday</comment>
        <translation>ج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Saturday</comment>
        <translation>س</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Sunday</comment>
        <translation>ح</translation>
    </message>
</context>
</TS>
