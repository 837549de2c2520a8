/*
 * Serves translations from one shared KeyTable and builds ordinals, amounts and dates on it. The
 * setters go through Configure, which reloads the table, and the helpers ask for the locale at
 * each call, so texts made afterwards follow the new language. A missing key gives a null text
 * and, if logging is on, a warning.
 */
#include "frame/core/I18n.h"

#include "frame/core/Resources.h"
#include "platform/device/Log.h"
#include "platform/service/Service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstdlib>

namespace velk {

I18n::I18n() : KeyTable("locale", Layout::Grouped, "Locales/", "en-US", {"en-US", "fr-FR", "es-ES"}) {}

I18n& I18n::Instance()
{
    return service<I18n>();
}

QStringList I18n::offeredLocales()
{
    return {"en-US", "fr-FR"};
}

QString I18n::GetLocale()
{
    return Instance().code();
}

void I18n::SetLocale(const QString& newLocale)
{
    // Only the code is set; the path, the list of codes and the logging keep their values.
    Configure({.code = newLocale});
}

void I18n::SetPath(const QString& localePath)
{
    Configure({.path = localePath});
}

void I18n::Configure(const Settings& settings)
{
    Instance().configure(settings);
}

const QList<PhoneCode>& I18n::PhoneCodes()
{
    std::optional<QList<PhoneCode>>& read = Instance().m_phoneCodes;
    // An empty list counts as read, so a failing resource is parsed and logged once.
    if (read)
        return *read;
    QList<PhoneCode>& codes = read.emplace();
    const QJsonArray countries =
        QJsonDocument::fromJson(readResource("PhoneCodes/CountryCodes.json").value_or("")).array();
    for (const QJsonValue country : countries)
        codes.append({country["code"].toString(), country["dial_code"].toString()});
    if (codes.isEmpty())
        log::error("I18n | the dialling codes are missing or malformed");
    return codes;
}

QString I18n::__(const QString& key, const QVariantList& args)
{
    const QString text = lookUp(key, args);
    // An empty translation is not null, so it is accepted without a warning.
    if (text.isNull() && logsMissing())
        log::warning("Missing translation for:" + key);
    return text;
}

QString I18n::form(const QString& key, const QStringList& forms, const QVariantList& args)
{
    const QString text = lookUpForm(key, forms, args);
    if (text.isNull() && logsMissing())
        log::warning("Missing translation for:" + key + " in the forms " + forms.join(", "));
    return text;
}

QString ordinalSuffix(int rank, Ordinal kind)
{
    // Every form that some language needs, most particular first; each table names only those it uses.
    QStringList forms;
    if (rank == 1)
        forms << "one";
    // 1 tries "one", "ends1", "other"; 22 tries "ends2", "other"; 111 leaves 11, so it tries
    // "teen" and "other" but not "ends1".
    const int tens = std::abs(rank) % 100;
    const int units = tens % 10;
    if (tens >= 11 && tens <= 13)
        forms << "teen";
    else if (units >= 1 && units <= 3)
        forms << "ends" + QString::number(units);
    forms << "other";
    return I18n::Instance().form(kind == Ordinal::Place ? "OrdinalPlace" : "Ordinal", forms);
}

QStringList ordinalSuffixes()
{
    // A suffix present under both keys is kept once.
    QStringList suffixes = I18n::Instance().formsOf("Ordinal") + I18n::Instance().formsOf("OrdinalPlace");
    suffixes.removeDuplicates();
    return suffixes;
}

QString ordinal(int rank, Ordinal kind)
{
    return QString::number(rank) + ordinalSuffix(rank, kind);
}

QString placeText(int rank)
{
    return translate("PlaceOf", ordinal(rank, Ordinal::Place));
}

QString amount(double euros, int decimals)
{
    QLocale locale(I18n::GetLocale());
    // 1390 becomes "1390,00" in French, without a blank to mark the thousands.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Passed as text, because a bare number would be inserted without the locale's comma or its
    // fixed decimals.
    return translate("Amount", locale.toString(euros, 'f', decimals));
}

QString bibText(const QString& number)
{
    return number.isEmpty() ? QString() : translate("Bib", number);
}

QString spelledDay(QDate day)
{
    return QLocale(I18n::GetLocale()).toString(day, "dd MMMM yyyy");
}

} // namespace velk
