#ifndef DEMOMONITORWIDGET_H
#define DEMOMONITORWIDGET_H

#include <QColor>
#include <qmonitorwidget.h>

class QLabel;

// A monitor cell standing in for a camera: a coloured 16:9 surface with the cell's number and
// a toolbar whose button freezes the picture (greys the surface).
class DemoMonitorWidget : public QMonitorWidget
{
    Q_OBJECT

public:
    explicit DemoMonitorWidget(int number, QWidget *parent = nullptr);

    int number() const { return m_number; }

protected:
    QWidget *createDisplayWidget(QWidget *parent) override;
    QWidget *createToolBar(QWidget *parent) override;

private:
    void setFrozen(bool frozen);

    int m_number;
    QColor m_color;
    QLabel *m_surface = nullptr;
};

#endif // DEMOMONITORWIDGET_H
