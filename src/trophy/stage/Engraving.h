#pragma once

#include "platform/world/Node.h"

#include <QLocale>

namespace velk {

class VelkEvent;

/// What is written on a trophy, by the name of the text element that takes it.
using EngravingTexts = QHash<QString, QString>;

struct EngravedDates {
    QString full;
    QString medium;
    QString brief;
};

/// The date rules of the app's current language.
QLocale currentDateRules();
/// "2 juin 2019"
QString longDate(QDate date, const QLocale& dtfi);
EngravedDates viewerDates(QDate date, const QLocale& dtfi);
EngravedDates previewDates(QDate date);

QString fullName(const VelkEvent& result);
EngravingTexts engravingTexts(const VelkEvent& result, const QString& rank, const EngravedDates& dates);

enum class Elements { All, ShownOnly };

/// Fills the text elements of `trophy`. A team's result takes one combined line where the model has one.
void engrave(world::Node& trophy, const EngravingTexts& texts, Elements elements);

} // namespace velk
