#include "app/App.h"
#include "collection/web/WebPage.h"
#include "platform/service/Service.h"

#include <QGuiApplication>

/// The web viewer. Its argument is the page's address, "...?PHONE-DIGITS&CODE&RESULT-ID".
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // The name gives it a data folder of its own, so that its sign-in never replaces the app's.
    QGuiApplication::setApplicationName("VelkcupWeb");
    velk::service<velk::WebPage>().address = QGuiApplication::arguments().value(1);
    const velk::App app(velk::WebPage::scene);
    return QGuiApplication::exec();
}
