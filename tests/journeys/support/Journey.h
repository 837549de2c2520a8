#pragma once

#include "drive/Driver.h"
#include "standin_support/Standin.h"
#include "support/Support.h"

#include <QTemporaryDir>

#include <functional>
#include <string_view>
#include <utility>

namespace velk::test {

/// The stand-in's faults that an app's failure tells apart, each with the cause that it must say. The lost
/// one comes last: it ends a walk through them, with a retry from the connection overlay.
inline constexpr std::pair<const char*, const char*> faultCauses[] = {
    {"refuse", "refused"}, {"500", "refused"}, {"drop", "lost"}};
static_assert(std::string_view(std::end(faultCauses)[-1].second) == "lost");

/// The whole app, in French, against a stand-in back end of its own. Arrange, `launch`, then drive it.
/// A step that cannot be done ends the test, and leaves a screenshot in the build's "failures" folder.
/// So does a Qt or QML warning, a missing translation, or a secret in the log.
class Journey : public testing::Test, public drive::Driver {
protected:
    explicit Journey(const QString& seed = "demo");
    ~Journey() override;
    void TearDown() override;

    /// Starts the app as it would after an earlier sign-in to this account.
    void launchSignedIn(const QString& email);

    // These wait for what they expect. The texts are French: in another language, where they would wait in
    // vain, expectText and expectTextContains wait for the requests to end instead, which they never do while
    // the server holds one back.
    void expectText(const QString& name, const QString& expected);
    void expectTextContains(const QString& name, const QString& part);
    /// The text of `key` in the app's language, whichever it is.
    void expectTranslation(const QString& name, const QString& key);
    /// A text held by a property other than the shown text, such as a popup's title.
    void expectProperty(const QString& name, const char* property, const QString& expected);
    void expectShown(const QString& name) { item(name); }
    /// Waits for the failure popup `name` and checks that it says the failure was "refused" or "lost".
    void expectCause(const QString& name, const QString& cause);
    void expectHidden(const QString& name);
    /// The open scenes, from the base up.
    void expectScenes(const QStringList& expected);
    /// The latest of the matching requests, once there are `count` of them.
    Standin::Request expectRequest(const QString& method, const QString& path, int count = 1);

    /// A request that `act` sends, made to fail in each of the ways of `faultCauses` in turn.
    struct Failure {
        QString method;
        QString path;
        std::function<void()> act;
        /// Checks what a lost request shows, which is then retried from the connection overlay; that ends the
        /// walk. Unset, the popup says "lost" as it says a refusal.
        std::function<void()> lost = {};
        /// The failure popup, which must say the cause.
        QString popup;
        /// More checks once it says so.
        std::function<void()> checks = {};
        /// The picture taken then, named this and the fault.
        QString picture;
        /// What the user does after the picture, such as closing the popup.
        std::function<void()> close = {};
    };
    /// A lost request fails each time it is sent until it has been seen to fail; a refused one fails once.
    void expectFailures(const Failure& failure);

    /// With VELK_SHOTS set to a folder, saves a screenshot there. VELK_SIZE ("375x812") and VELK_LOCALE
    /// change what is pictured.
    void picture(const QString& name);
    /// Saves what the app shows in the build's "failures" folder, named after the test and `detail`.
    void keepScreenshot(const QString& detail = {});

    /// A line that the app or Qt said since the journey began holds `text`.
    static bool wasLogged(const QString& text);

    Standin server;
    QTemporaryDir folder;

private:
    /// No log line holds a password, a token, a sign-in code or the client's secret.
    void expectNoSecretLogged();
    void expectEventually(const QString& name, const testing::Matcher<std::string>& matcher);
};

} // namespace velk::test
