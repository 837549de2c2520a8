#pragma once

#include "frame/core/KeyTable.h"

#include <QDate>

#include <functional>
#include <optional>

namespace velk {

struct PhoneCode {
    QString code;      ///< the country's, such as "FR"
    QString dial_code; ///< "+" and digits
};

/// The translation table of the current locale, and the dialling codes.
class I18n : public KeyTable {
public:
    I18n();

    static I18n& Instance();
    /// The languages offered to the user, which are fewer than those that have a table.
    static QStringList offeredLocales();

    static QString GetLocale();
    static void SetLocale(const QString& newLocale);
    static void SetPath(const QString& localePath);
    static void Configure(const Settings& settings);
    static const QList<PhoneCode>& PhoneCodes();

    /// The translation of `key`; null when it is missing.
    QString __(const QString& key, const QVariantList& args = {});

    /// The first of `forms` that `key` has; null when it has none of them.
    QString form(const QString& key, const QStringList& forms, const QVariantList& args = {});

private:
    std::optional<QList<PhoneCode>> m_phoneCodes; ///< Read once, even when the resource fails.
};

/// The translation of `key`, with `args` in place of "{0}", "{1}"... The first also chooses the plural form.
template <class... Args>
QString translate(const QString& key, const Args&... args)
{
    [[maybe_unused]] const auto asVariant = []<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            return QVariant::fromValue(value);
        else
            return QVariant(value);
    };
    return I18n::Instance().__(key, QVariantList{asVariant(args)...});
}

/// The translation of `key`, made anew each time it is called, for a text that follows a change of language.
inline std::function<QString()> translation(QString key)
{
    return [key = std::move(key)] { return translate(key); };
}

/// `own` where there is one, such as an organiser's label, and else the translation of `key`, as a recipe.
inline std::function<QString()> ownOr(QString own, QString key)
{
    if (own.isEmpty())
        return translation(std::move(key));
    return [own = std::move(own)] { return own; };
}

/// How an ordinal agrees with what it counts, where the language makes a difference.
enum class Ordinal { Plain, Place };

/// What follows the number `rank` to make it an ordinal: "st", "nd", "th"; "er", "ère", "ème".
QString ordinalSuffix(int rank, Ordinal kind = Ordinal::Plain);
/// Every suffix that the current language may put after a number to make an ordinal.
QStringList ordinalSuffixes();
/// `rank` as an ordinal: "1st", "22nd"; "1er", "22ème".
QString ordinal(int rank, Ordinal kind = Ordinal::Plain);
/// A place in a ranking: "1st place", "1ère place".
QString placeText(int rank);
/// A bib number as shown beside a name: "N°3", "No. 3"; empty when there is no number.
QString bibText(const QString& number);
/// An amount in euros as the current language writes it, with `decimals` decimals: "390,00 €", "€390.00".
QString amount(double euros, int decimals = 2);
/// The same as a recipe, for a label that follows a change of language.
inline std::function<QString()> amountOf(double euros, int decimals = 2)
{
    return [=] { return amount(euros, decimals); };
}
/// `day` with its month's name, in the current language: "05 January 2027", "05 janvier 2027".
QString spelledDay(QDate day);

} // namespace velk
