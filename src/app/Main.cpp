#include "app/App.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Velkcup");
    const velk::App app;
    return QGuiApplication::exec();
}
