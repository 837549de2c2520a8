// A bare Qt Quick window with a line of text: what the app's start and memory are set against. Prints one
// line, then quits.
//   velkcup-bench-bare start    "drawn", once the first frame is on the screen
//   velkcup-bench-bare memory   its resident megabytes, a second after that

#include "benchmark/Measures.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const bool memory = QCoreApplication::arguments().value(1) == "memory";
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 414; height: 736; visible: true; color: "white"
            Text { anchors.centerIn: parent; text: "Velkcup"; font.pixelSize: 24 }
        })");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        qFatal("The bare window did not load");
    const auto end = [memory] {
        memory ? velk::bench::report("resident", velk::bench::residentMegabytes(), "MB")
               : void(std::puts("drawn"));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp, [=] { QTimer::singleShot(memory ? 1000 : 0, end); },
        Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
