// Saves a picture of the whole X screen: used to take the README's picture of the main window under Xvfb.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        qWarning("usage: kx_screenshot FILE.png [delay-ms]");
        return 2;
    }
    const int delay = args.size() > 2 ? args.at(2).toInt() : 0;
    int result = 1;
    QTimer::singleShot(delay, &app, [&] {
        QScreen *screen = QGuiApplication::primaryScreen();
        if (screen && screen->grabWindow(0).save(args.at(1)))
            result = 0;
        app.quit();
    });
    app.exec();
    return result;
}
