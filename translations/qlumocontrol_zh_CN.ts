<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QDateTimeSectionPopup</name>
    <message>
        <location filename="../src/datetime/qdatetimesectionpopup.cpp" line="+82"/>
        <source>Begin Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
</context>
<context>
    <name>QGraphicsListViewAccessible</name>
    <message>
        <location filename="../src/graphicslist/qgraphicslistviewaccessible.cpp" line="+67"/>
        <source>No page</source>
        <translation>无页面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>QMonitorWidgetAccessible</name>
    <message>
        <location filename="../src/monitor/qmonitorviewaccessible.cpp" line="+70"/>
        <source>Enlarged</source>
        <translation>已放大</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cell %1</source>
        <translation>画面 %1</translation>
    </message>
</context>
<context>
    <name>QMonthWidget</name>
    <message>
        <location filename="../src/calendar/qmonthwidget.cpp" line="+23"/>
        <source>January</source>
        <translation>一月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>二月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>March</source>
        <translation>三月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>四月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>May</source>
        <translation>五月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>June</source>
        <translation>六月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>July</source>
        <translation>七月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>八月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>September</source>
        <translation>九月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>十月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>十一月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>十二月</translation>
    </message>
</context>
<context>
    <name>QPageNumberBarPrivate</name>
    <message>
        <location filename="../src/paging/qpagenumberbar.cpp" line="+59"/>
        <source>Total %1</source>
        <translation>共 %1 条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ %1 Page</source>
        <translation>/ %1 页</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Page number</source>
        <translation>页码</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Number of records on all pages</source>
        <translation>所有页的记录总数</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Total 0</source>
        <translation>共 0 条</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The</source>
        <translation>第</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>/ 0 Page</source>
        <translation>/ 0 页</translation>
    </message>
    <message>
        <location line="-105"/>
        <location line="+189"/>
        <source>First page</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+190"/>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+190"/>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <location line="-190"/>
        <location line="+191"/>
        <source>Last page</source>
        <translation>末页</translation>
    </message>
</context>
<context>
    <name>QSelectCalendarWidget</name>
    <message>
        <location filename="../src/calendar/qselectcalendarwidget.cpp" line="+146"/>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sept</source>
        <translation>9月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <location line="+195"/>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Sunday</source>
        <translation>周日</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>周一</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>周二</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>周三</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>周四</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>周五</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>周六</translation>
    </message>
</context>
</TS>
