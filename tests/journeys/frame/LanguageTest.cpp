#include "journeys/support/Journey.h"

#include <QJsonArray>
#include <QJsonObject>

namespace velk::test {
namespace {

/// A screen as its user reaches it from the collection: by these taps, then shown once `shown` is.
struct Screen {
    const char* name;
    const demo::Account& account;
    QStringList taps;
    QString shown;
};

const Screen screens[] = {
    {"collection", demo::participant, {}, "Title"},
    {"profile", demo::participant, {"ImageMenu", "MenuProfile"}, "InscriptionDate"},
    {"own events", demo::organiser, {"ImageMenu", "MenuCreate"}, "PublicEvent"},
};

struct Language : Journey, testing::WithParamInterface<Screen> {
    void reach()
    {
        wait("TrophyList");
        for (const QString& name : GetParam().taps)
            tap(name);
        expectShown(GetParam().shown);
        idle();
    }
    /// Every shown text, by the name of what shows it.
    QStringList texts()
    {
        QStringList found;
        for (const QJsonValue object : tree()) {
            if (object["text"].isString())
                found << object["name"].toString() + ": " + object["text"].toString();
        }
        found.sort();
        return found;
    }
};

// A text set when the screen opened follows a change of language as the texts of its layout do.
TEST_P(Language, AnOpenScreenReadsAsIfOpenedInTheNewLanguage)
{
    launchSignedIn(GetParam().account.email);
    reach();
    tap("ImageMenu");
    tap("MenuSettings");
    choose("DropDownLanguageSelect", 0);
    tap("Confirm");
    idle();
    const QStringList switched = texts();

    launch();
    reach();
    // The list opened anew adds its rows over several frames.
    waitUntil("the screen as opened in that language", [&] { return texts() == switched; });
    EXPECT_EQ(switched, texts());
}

INSTANTIATE_TEST_SUITE_P(, Language, testing::ValuesIn(screens),
                         [](const auto& info) { return QString(info.param.name).remove(' ').toStdString(); });

} // namespace
} // namespace velk::test
