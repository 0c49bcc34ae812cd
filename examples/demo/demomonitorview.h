#ifndef DEMOMONITORVIEW_H
#define DEMOMONITORVIEW_H

#include <qmonitorview.h>

// The demo's monitor wall: a pool of 16 numbered camera cells.
class DemoMonitorView : public QMonitorView
{
    Q_OBJECT

public:
    static constexpr int poolSize = 16;

    explicit DemoMonitorView(QWidget *parent = nullptr);

protected:
    QWidget *createMonitorWidget(QWidget *parent) override;

private:
    int m_createdCells = 0;
};

#endif // DEMOMONITORVIEW_H
