// SPDX-FileCopyrightText: 2026 The QLumoControl Authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DATETIMETESTHELPERS_H
#define DATETIMETESTHELPERS_H

#include <QAbstractItemModel>
#include <QCalendarWidget>
#include <QDateTime>
#include <QTableView>
#include <QtTest>

#include <ctime>

inline QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                    int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
}

// Sets the process's time zone for a scope: local date-times are read in it.
class LocalZone
{
public:
    explicit LocalZone(const QByteArray &zone) : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone()
    {
        if (m_saved.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_saved);
        tzset();
    }
    Q_DISABLE_COPY(LocalZone)

private:
    QByteArray m_saved;
};

// A local date-time as the user sees it, with its offset: "2027-03-28 03:30:00 7200".
inline QString shown(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QStringLiteral("invalid");
    return dateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")) +
        QString::number(dateTime.offsetFromUtc());
}

// Clicks a day of the shown month on a calendar's day grid, as a user does. The grid's first
// cell that reads "1" is the first of the shown month: the days of the previous month that
// lead the grid are all 23 or later.
inline bool clickDayOfShownMonth(QCalendarWidget *calendar, int day)
{
    QTableView *view = calendar->findChild<QTableView *>();
    if (!view)
        return false;
    const QAbstractItemModel *model = view->model();
    int first = -1;
    for (int cell = 0; cell < model->rowCount() * model->columnCount(); ++cell) {
        const QModelIndex index =
            model->index(cell / model->columnCount(), cell % model->columnCount());
        if (index.data().toString() == QLatin1String("1")) {
            first = cell;
            break;
        }
    }
    if (first < 0)
        return false;
    const int cell = first + day - 1;
    const QModelIndex index =
        model->index(cell / model->columnCount(), cell % model->columnCount());
    if (index.data().toInt() != day)
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    return true;
}

#endif // DATETIMETESTHELPERS_H
