/*
 * Registers the files under :/fonts with Qt, then sets the application's font.
 */
#include "kit/base/Fonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QGuiApplication>

namespace velk {

void installFonts()
{
    // Ids count up from 0, so no families for 0 means that nothing is registered yet.
    if (QFontDatabase::applicationFontFamilies(0).isEmpty()) {
        for (QDirIterator files(":/fonts"); files.hasNext();)
            QFontDatabase::addApplicationFont(files.next());
    }
    QGuiApplication::setFont(QFont("Inter"));
}

} // namespace velk
