<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+157"/>
        <source>Begin Time</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>종료 시간</translation>
    </message>
</context>
<context>
    <name>QDayWidget</name>
    <message>
        <location filename="../src/calendar/qdaywidgetaccessible.cpp" line="+155"/>
        <source>Marked</source>
        <translation>표시됨</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+80"/>
        <source>No page</source>
        <translation>페이지 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>%1 / %2페이지</translation>
    </message>
</context>
<context>
    <name>QGridWidget</name>
    <message>
        <location filename="../src/calendar/qgridwidgetaccessible.cpp" line="+106"/>
        <source>Marked</source>
        <translation>표시됨</translation>
    </message>
</context>
<context>
    <name>QLumoVideoSource</name>
    <message>
        <location filename="../src/video/qlumovideodecoder.cpp" line="+72"/>
        <source>no decoder for its video</source>
        <translation>비디오 디코더가 없음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no video stream</source>
        <translation>비디오 스트림 없음</translation>
    </message>
    <message>
        <location filename="../src/video/qlumovideosource.cpp" line="+207"/>
        <source>no answer within %1 s</source>
        <translation>%1초 내에 응답 없음</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없음: %2</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Cannot play %1: it holds no picture that can be decoded</source>
        <translation>%1을(를) 재생할 수 없음: 디코딩할 수 있는 영상이 없음</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the stream ended</source>
        <translation>스트림이 끝남</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no data for %1 s</source>
        <translation>%1초 동안 데이터 없음</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없음: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lost %1: %2; reconnecting</source>
        <translation>%1 연결 끊김: %2, 다시 연결하는 중</translation>
    </message>
    <message>
        <location line="+126"/>
        <source>No URL is set</source>
        <translation>URL이 설정되지 않음</translation>
    </message>
</context>
<context>
    <name>QLumoVideoWidget</name>
    <message>
        <location filename="../src/video/qlumovideowidget.cpp" line="+60"/>
        <source>Connecting...</source>
        <translation>연결 중...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stalled</source>
        <translation>멈춤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ended</source>
        <translation>종료됨</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>확대됨</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>화면 %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+46"/>
        <source>January</source>
        <translation>1월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>February</source>
        <translation>2월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>3월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>April</source>
        <translation>4월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>6월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>7월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>August</source>
        <translation>8월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>9월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>October</source>
        <translation>10월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>11월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>December</source>
        <translation>12월</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jan</source>
        <comment>short month name</comment>
        <translation>1월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <comment>short month name</comment>
        <translation>2월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <comment>short month name</comment>
        <translation>3월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <comment>short month name</comment>
        <translation>4월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <comment>short month name</comment>
        <translation>5월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <comment>short month name</comment>
        <translation>6월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <comment>short month name</comment>
        <translation>7월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <comment>short month name</comment>
        <translation>8월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <comment>short month name</comment>
        <translation>9월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <comment>short month name</comment>
        <translation>10월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <comment>short month name</comment>
        <translation>11월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <comment>short month name</comment>
        <translation>12월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of January</comment>
        <translation>1월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of February</comment>
        <translation>2월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of March</comment>
        <translation>3월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of April</comment>
        <translation>4월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of May</comment>
        <translation>5월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of June</comment>
        <translation>6월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>J</source>
        <comment>narrow name of July</comment>
        <translation>7월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <comment>narrow name of August</comment>
        <translation>8월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of September</comment>
        <translation>9월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>O</source>
        <comment>narrow name of October</comment>
        <translation>10월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N</source>
        <comment>narrow name of November</comment>
        <translation>11월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <comment>narrow name of December</comment>
        <translation>12월</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+98"/>
        <source>Total %1</source>
        <translation>총 %1건</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+193"/>
        <source>First page</source>
        <translation>첫 페이지</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <location line="-193"/>
        <location line="+194"/>
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <location line="-194"/>
        <location line="+195"/>
        <source>Last page</source>
        <translation>마지막 페이지</translation>
    </message>
    <message>
        <location line="-194"/>
        <source>Page number</source>
        <translation>페이지 번호</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>모든 페이지의 레코드 수</translation>
    </message>
    <message>
        <location line="+97"/>
        <source>Total 0</source>
        <translation>총 0건</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>페이지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>/ 0</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+507"/>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <location filename="../src/qlumolocalenames_p.h" line="+1"/>
        <source>Jan</source>
        <translation>1월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation>2월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation>3월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation>4월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>5월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation>6월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>7월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation>8월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sept</source>
        <translation>9월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation>10월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation>11월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>12월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mon</source>
        <comment>short weekday name</comment>
        <translation>월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tue</source>
        <comment>short weekday name</comment>
        <translation>화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <comment>short weekday name</comment>
        <translation>수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thu</source>
        <comment>short weekday name</comment>
        <translation>목</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fri</source>
        <comment>short weekday name</comment>
        <translation>금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat</source>
        <comment>short weekday name</comment>
        <translation>토</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun</source>
        <comment>short weekday name</comment>
        <translation>일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <comment>narrow name of Monday</comment>
        <translation>월</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Tuesday</comment>
        <translation>화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <comment>narrow name of Wednesday</comment>
        <translation>수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>T</source>
        <comment>narrow name of Thursday</comment>
        <translation>목</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F</source>
        <comment>narrow name of Friday</comment>
        <translation>금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Saturday</comment>
        <translation>토</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S</source>
        <comment>narrow name of Sunday</comment>
        <translation>일</translation>
    </message>
</context>
</TS>
