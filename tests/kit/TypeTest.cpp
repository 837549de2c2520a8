#include "frame/core/Resources.h"
#include "support/Support.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>

namespace velk {
namespace {

/// The characters of every text of `locale`, once each.
QSet<char32_t> charactersOf(const QString& locale)
{
    QSet<char32_t> characters;
    const std::function<void(const QJsonValue&)> take = [&](const QJsonValue& value) {
        for (const char32_t character : value.toString().toUcs4())
            characters << character;
        for (const QJsonValue& inner : value.toObject())
            take(inner);
    };
    take(QJsonDocument::fromJson(readResource("Locales/" + locale + ".json").value()).object());
    return characters;
}

// A character that the embedded type lacks is drawn from another font, or as a box: the non-breaking
// hyphen and the French quotes must be there.
TEST(Type, TheEmbeddedTypeHasEveryCharacterOfTheTexts)
{
    QFile file(":/fonts/Inter-Regular.otf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QRawFont type(file.readAll(), 15);
    ASSERT_TRUE(type.isValid());
    for (const char* locale : {"fr-FR", "en-US"}) {
        QStringList missing;
        for (const char32_t character : charactersOf(locale)) {
            if (character >= ' ' && !type.supportsCharacter(character))
                missing << QString("U+%1").arg(uint(character), 4, 16, QChar('0'));
        }
        EXPECT_EQ(missing.join(' '), "") << locale;
    }
}

} // namespace
} // namespace velk
