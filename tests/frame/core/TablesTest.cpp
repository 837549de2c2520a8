/*
 * Tests the lookup tables behind the interface: translations with plurals and arguments, ordinals,
 * bib numbers, dialling codes and style colours. Some tests write tiny tables into the data folder
 * to provoke merging, gaps and malformed content, while the others read the shipped ones. The
 * chosen locale is shared state, so a test sets it before asking for a text. Log entries serve as
 * evidence that a missing key was noticed, or that none was.
 */
#include "frame/core/VelkLocalizationManager.h"
#include "frame/core/VelkStyleManager.h"
#include "platform/device/SystemInfo.h"
#include "support/DataFolderTest.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <map>

namespace velk {
namespace {

class Tables : public test::DataFolderTest {
protected:
    static VelkLocalizationManager& languages() { return VelkLocalizationManager::Instance(); }

    // The groups are written as z before a, so reading them alphabetically instead of in file
    // order would let the wrong text win. The Spanish table is malformed on purpose: its second
    // group is a number.
    static void useSmallLocales()
    {
        folder().write("en-US.json", R"({
            "z": {"Twice": "first", "Cups": {"zero": "none", "one": "old"}, "Half": {"one": "x"}, "Blank": ""},
            "a": {"Twice": "second", "Cups": {"one": "one", "other": "{0} cups"}, "Pair": "{1}, {0}"}})");
        folder().write("fr-FR.json", R"({"a": {"Twice": "deux", "French": "seul"}})");
        folder().write("es-ES.json", R"({"a": {"Twice": "dos"}, "b": 3})");
        I18n::Configure({.path = folder().path(""), .code = "en-US"});
    }
};

TEST_F(Tables, TheFirstLanguageFollowsTheDeviceAndIsThenKept)
{
    // Set before the language tables are first asked for, as the device's language only matters
    // for the first choice. German has no table here, and French is used.
    service<SystemInfo>().language = QLocale::German;
    EXPECT_EQ(languages().__("Cancel"), "Annuler");
    EXPECT_EQ(languages().GetCurrentPhonePrefix(), "+33");
    EXPECT_EQ(languages().GetLocalesDict(), (QList<NamedCode>{{"en-US", "English"}, {"fr-FR", "Français"}}));

    restart();
    service<SystemInfo>().language = QLocale::English;
    // The device now speaks English, but the language stored in the first run wins.
    EXPECT_EQ(languages().GetCurrentLocale(), "fr-FR");
}

TEST_F(Tables, GroupsMergeInFileOrderAndArgumentsFillOnce)
{
    useSmallLocales();
    EXPECT_EQ(translate("Twice"), "second");
    // The inserted "{0}" must survive. Expanding the result a second time would turn it into "a,
    // a".
    EXPECT_EQ(translate("Pair", "a", QString("{0}")), "{0}, a");
    EXPECT_EQ(translate("Pair"), "{1}, {0}");
    // A blank text is a translation; a null one means that the key is missing.
    EXPECT_FALSE(translate("Blank").isNull());
    EXPECT_TRUE(translate("French").isNull());
    EXPECT_TRUE(logged("Missing translation for:French"));
}

TEST_F(Tables, TheFirstArgumentChoosesThePluralForm)
{
    useSmallLocales();
    // Groups merge form by form: "none" for zero comes from the first group, and "one" replaces
    // "old". The text "1" is not read as a number and takes the zero form, while 1.0, -1 and true
    // take the singular.
    const std::pair<QVariant, QString> cases[] = {{0, "none"},       {1, "one"},    {1.0, "one"},
                                                  {-1, "one"},       {2, "2 cups"}, {0.5, "0.5 cups"},
                                                  {1.5, "1.5 cups"}, {"1", "none"}, {true, "one"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(translate("Cups", amount), text);
    EXPECT_EQ(translate("Cups", std::size_t(3)), "3 cups");
    // The entry has no form for other amounts, so the key itself is shown.
    EXPECT_EQ(translate("Half", 2), "Half");
}

TEST_F(Tables, AnUnknownOrMalformedLocaleKeepsThePreviousTexts)
{
    useSmallLocales();
    // The first has no table and the second is malformed. Either way the locale's code changes,
    // but the texts already loaded stay.
    for (const char* locale : {"de-DE", "es-ES"}) {
        I18n::SetLocale(locale);
        EXPECT_EQ(I18n::GetLocale(), locale);
        EXPECT_EQ(translate("Twice"), "second");
    }
    EXPECT_TRUE(logged("Missing: locale [de-DE] not found in supported list"));
}

TEST_F(Tables, MarkedTextsFollowTheLanguageAndKeepWhatItLacks)
{
    useSmallLocales();
    languages().SetLanguage("fr-FR");
    QQmlEngine engine;
    int changes = 0;
    // The engine is the connection's context, so the link ends with it; the manager outlives this
    // test's engine and would otherwise call into a destroyed one.
    QObject::connect(&languages(), &VelkLocalizationManager::languageChanged, &engine, [&] {
        ++changes;
        // Makes QML evaluate its qsTrId bindings again, without which the label would keep the old
        // language.
        engine.retranslate();
    });
    QQmlComponent component(&engine);
    component.setData(
        "import QtQml; QtObject { property string text: qsTrId('Twice') + ' ' + qsTrId('French') }", {});
    const std::unique_ptr<QObject> label(component.create());
    EXPECT_EQ(label->property("text").toString(), "deux seul");

    languages().SetLanguage("en-US");
    languages().SetLanguage("en-US");
    languages().TranslateScene();
    // The second key exists only in French, so its last known text stays instead of turning into a
    // bare key.
    EXPECT_EQ(label->property("text").toString(), "second seul");
    // Choosing the current language again and translating the scene announce nothing. The switch
    // to French came before the connection and is not counted.
    EXPECT_EQ(changes, 1);
}

TEST_F(Tables, OrdinalsFollowTheLanguage)
{
    // Includes 11 to 13, 111 and 112, which take "th" in English despite their last digit, next to
    // 21 and 101, which follow it.
    const std::array ranks{1, 2, 3, 4, 11, 12, 13, 21, 22, 23, 101, 111, 112};
    const std::map<QString, std::pair<QStringList, QString>> expected{
        {"en-US",
         {{"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "22nd", "23rd", "101st", "111th",
           "112th"},
          "1st"}},
        {"fr-FR",
         {{"1er", "2ème", "3ème", "4ème", "11ème", "12ème", "13ème", "21ème", "22ème", "23ème", "101ème",
           "111ème", "112ème"},
          "1ère"}},
    };
    for (const auto& [locale, texts] : expected) {
        I18n::SetLocale(locale);
        QStringList shown;
        for (const int rank : ranks)
            shown << ordinal(rank);
        EXPECT_EQ(shown, texts.first) << qPrintable(locale);
        // A place is feminine in French, so first becomes "1ère" where the plain rank gives "1er".
        EXPECT_EQ(ordinal(1, Ordinal::Place), texts.second) << qPrintable(locale);
    }
    EXPECT_FALSE(logged("Missing translation"));
}

TEST_F(Tables, BibNumbersFollowTheLanguage)
{
    const std::map<QString, QString> expected{{"en-US", "No. 3"}, {"fr-FR", "N°3"}, {"es-ES", "N.º 3"}};
    for (const auto& [locale, text] : expected) {
        I18n::SetLocale(locale);
        EXPECT_EQ(bibText("3"), text) << qPrintable(locale);
        // Without a number nothing is shown, not even the abbreviation.
        EXPECT_TRUE(bibText("").isEmpty()) << qPrintable(locale);
    }
    EXPECT_FALSE(logged("Missing translation"));
}

TEST_F(Tables, DiallingCodesAreShipped)
{
    EXPECT_GT(I18n::PhoneCodes().size(), 240);
    EXPECT_TRUE(std::ranges::any_of(I18n::PhoneCodes(), [](const PhoneCode& country) {
        return country.code == "FR" && country.dial_code == "+33";
    }));
}

TEST_F(Tables, StyleColoursEndWithTheirOpacity)
{
    folder().write(
        "VC.json",
        R"({"six": "102030", "eight": "10203080", "three": "f80", "four": "f808", "bad": "12345"})");
    const auto& styles = VelkStyleManager::Instance();
    I18nStyle::SetPath(folder().path(""));
    // Pairs are hexadecimal: 10, 20 and 30 are 16, 32 and 48.
    EXPECT_EQ(styles.colour("six"), QColor(16, 32, 48));
    // The opacity comes last, 80 being 128. Qt's own eight-digit notation puts it first, so such a
    // text can't be passed on unchanged.
    EXPECT_EQ(styles.colour("eight"), QColor(16, 32, 48, 128));
    EXPECT_EQ(styles.colour("three"), QColor(255, 136, 0));
    // Short forms double each digit: f808 becomes ff, 88, 00 and an opacity of 88, which is 136.
    EXPECT_EQ(styles.colour("four"), QColor(255, 136, 0, 136));
    // Five digits make no colour. The missing key would itself read as four hexadecimal digits,
    // but a key is never taken for a value.
    EXPECT_FALSE(styles.colour("bad") || styles.colour("face"));
    EXPECT_TRUE(logged("Missing styling for:face"));
}

} // namespace
} // namespace velk
