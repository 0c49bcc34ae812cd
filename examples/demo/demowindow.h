#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <QWidget>

class QLabel;
class DemoMonitorView;

// The demo's main window: the monitor wall, one button per grid mode that fits its pool, and
// a line telling which cell is current.
class DemoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

private:
    void showCurrent(QWidget *current);

    DemoMonitorView *m_view;
    QLabel *m_currentLabel;
};

#endif // DEMOWINDOW_H
