#include "demowindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qlumocontrol-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the QLumoControl monitor wall with 16 demo cameras."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Render the window into <file> (PNG) and exit."), QStringLiteral("file"));
    parser.addOption(screenshot);
    parser.process(app);

    DemoWindow window;
    window.resize(1024, 720);
    window.show();

    if (!parser.isSet(screenshot))
        return app.exec();

    // Let the window lay itself out before it is rendered.
    QApplication::processEvents();
    const QString file = parser.value(screenshot);
    if (!window.grab().save(file, "PNG")) {
        QTextStream(stderr) << "Could not write the screenshot to " << file << '\n';
        return 1;
    }
    return 0;
}
