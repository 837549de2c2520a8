/*
 * Checks the shipped translations against one another, against the keys the sources ask for and
 * against typographic rules. One helper collects a locale's keys, one scans the source tree for
 * literal keys, and one flattens a locale into texts by key. The key test takes the union of all
 * these keys and demands it of each locale. The other tests search the texts for forbidden
 * patterns and report the offending key.
 */
#include "frame/core/Resources.h"
#include "support/Support.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace velk {
namespace {

// A key may stand in one group only, because lookups go by key without naming the group. A
// duplicate is reported here, not returned. One repeated inside a single group goes unseen, since
// a QJsonObject keeps one value per key.
QSet<QString> keysOf(const QString& locale)
{
    const auto groups = QJsonDocument::fromJson(readResource("Locales/" + locale + ".json").value()).object();
    QHash<QString, QString> groupOfKey;
    for (const QString& group : groups.keys()) {
        for (const QString& key : groups[group].toObject().keys()) {
            EXPECT_FALSE(groupOfKey.contains(key))
                << qPrintable(locale + ": " + key + " is in both " + groupOfKey.value(key) + " and " + group);
            groupOfKey.insert(key, group);
        }
    }
    return {groupOfKey.keyBegin(), groupOfKey.keyEnd()};
}

QSet<QString> keysInUse()
{
    // Captures a quoted first argument that is followed by a comma or a closing bracket, so
    // qsTrId('Cancel') yields Cancel. A key built at run time or held in a variable is not found
    // this way.
    const QRegularExpression use(R"re(\b(?:qsTrId|translate|__)\(\s*["']([^"']+)["']\s*[,)])re");
    QSet<QString> keys;
    QDirIterator sources(PROJECT_FOLDER "/src", {"*.h", "*.cpp", "*.qml", "*.js"}, QDir::Files,
                         QDirIterator::Subdirectories);
    // Without this check a wrong folder would yield no keys and let the test pass while checking
    // nothing.
    EXPECT_TRUE(sources.hasNext());
    while (sources.hasNext()) {
        const QString source = readResource(sources.next()).value();
        for (const auto& match : use.globalMatch(source))
            keys << match.captured(1);
    }
    return keys;
}

TEST(LocaleKeys, EveryKeyIsDefinedOnceInEveryLocale)
{
    const QHash<QString, QSet<QString>> defined{
        {"fr-FR", keysOf("fr-FR")}, {"en-US", keysOf("en-US")}, {"es-ES", keysOf("es-ES")}};
    // The two language codes are keys as well, and are demanded even if the scan finds no literal
    // call for them.
    QSet<QString> needed = keysInUse() << "en-US"
                                       << "fr-FR";
    // A key defined in one locale is needed in all of them, whether or not a source uses it.
    for (const auto& keys : defined)
        needed += keys;
    // The difference is joined into one text so that a failure lists the missing keys by name.
    for (const auto& [locale, keys] : defined.asKeyValueRange())
        EXPECT_EQ((needed - keys).values().join(", "), "") << "missing from " << qPrintable(locale);
}

// French sets "?", "!", ";" and ":" apart from what they end with a no-break space, in a name's question too.
// A colon between letters or digits, or before a slash, is a time, a pattern such as "hh:mm" or an address.
TEST(LocaleKeys, FrenchQuestionsExclamationsAndColonsStandAfterANoBreakSpace)
{
    // The lookbehind accepts both the normal and the narrow no-break space. A colon is exempt only
    // with a letter or digit before it and a letter, digit or slash after it: "10:30" passes,
    // while "Nom: x" fails because a space follows.
    const QRegularExpression unspaced(
        QString::fromUtf8(R"re((?<![\x{00a0}\x{202f}])(?:[?!;]|:(?!(?<=[\p{L}\d]:)[\p{L}\d/])))re"));
    // An invalid expression matches nothing, so every text would seem correct.
    ASSERT_TRUE(unspaced.isValid());
    const auto groups = QJsonDocument::fromJson(readResource("Locales/fr-FR.json").value()).object();
    for (const QJsonValue group : groups) {
        for (const auto& [key, value] : group.toObject().toVariantMap().asKeyValueRange()) {
            // A plural entry is an object of forms, and each form is checked as a text of its own.
            const QStringList texts = value.typeId() == QMetaType::QVariantMap
                                          ? QVariant(value.toMap().values()).toStringList()
                                          : QStringList{value.toString()};
            for (const QString& text : texts)
                EXPECT_FALSE(unspaced.match(text).hasMatch()) << qPrintable(key + ": " + text);
        }
    }
}

/// Every text of `locale`, by key; the forms of a plural joined by lines.
QHash<QString, QString> textsOf(const QString& locale)
{
    const auto groups = QJsonDocument::fromJson(readResource("Locales/" + locale + ".json").value()).object();
    QHash<QString, QString> texts;
    for (const QJsonValue& group : groups) {
        const QJsonObject entries = group.toObject();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            // An object read as a string gives an empty text, and a string read as an object gives
            // no forms, so both kinds of entry pass through the same lines. A plural therefore
            // starts with an empty line.
            QStringList forms{entry->toString()};
            for (const QJsonValue& form : entry->toObject())
                forms << form.toString();
            texts.insert(entry.key(), forms.join('\n'));
        }
    }
    return texts;
}

// "remettez-les", "e-mail", "3-D": a line that ends at such a hyphen leaves half a word hanging. English
// compounds such as "sign-in" may break there.
TEST(LocaleKeys, WordsAreNeverSplitAtTheirHyphen)
{
    // Only the plain hyphen is searched for, so a non-breaking one passes. French refuses it
    // between any two letters, English only in the listed words.
    const QHash<QString, QRegularExpression> breakable{
        {"fr-FR", QRegularExpression(R"(\p{L}-\p{L})")},
        {"en-US", QRegularExpression(R"(\b(e-mail|3-D))", QRegularExpression::CaseInsensitiveOption)}};
    for (const auto& [locale, hyphen] : breakable.asKeyValueRange()) {
        // Offending texts are gathered first, so one failure shows all of a locale's.
        QStringList split;
        for (const auto& [key, text] : textsOf(locale).asKeyValueRange()) {
            if (text.contains(hyphen))
                split << key + ": " + text;
        }
        EXPECT_EQ(split.join('\n'), "") << qPrintable(locale);
    }
}

} // namespace
} // namespace velk
