/*
 * Runs the app until its event loop ends; a refused server option stops it before any window is
 * made.
 */
#include "app/App.h"
#include "frame/core/VelkParameters.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Velkcup");
    if (const QString wrong = velk::VelkParameters::takeServerOption(QGuiApplication::arguments());
        !wrong.isEmpty()) {
        std::cerr << "velkcup: " << wrong.toStdString() << '\n';
        return EXIT_FAILURE;
    }
    // Declared after the QGuiApplication, so destroyed before it.
    const velk::App app;
    return QGuiApplication::exec();
}
