/*
 * Exercises files written through a data folder and the preferences kept in one of them, each time
 * comparing what is read back with what was asked. Changes go down two paths: write() and remove()
 * act at once, while writeSoon() and removeSoon() queue work for off the main thread. Reads must
 * reflect the latest change on either path, even while work is queued. Calling restart() then
 * shows what survives without the state held in memory.
 */
#include "platform/async/Worker.h"
#include "platform/device/Preferences.h"
#include "support/DataFolderTest.h"

#include <QFile>

namespace velk {
namespace {

using Storage = test::DataFolderTest;

TEST_F(Storage, AValueFileIsCreatedWithALineEndAndOverwrittenWithout)
{
    // A missing file reads as null, while the empty file written at the end reads as empty but not
    // null, so callers can tell the two apart.
    EXPECT_TRUE(folder().readValue("value").isNull());
    folder().writeValue("value", "one");
    EXPECT_EQ(folder().read("value"), "one\n");
    folder().writeValue("value", "2");
    EXPECT_EQ(folder().read("value"), "2");
    // Line breaks inside the value go as well as the one at its end: "a\r\nb\n" comes back as
    // "ab".
    folder().write("value", "a\r\nb\n");
    EXPECT_EQ(folder().readValue("value"), "ab");
    folder().write("value", "");
    EXPECT_FALSE(folder().readValue("value").isNull());
}

TEST_F(Storage, AnOwnerOnlyWriteTightensAFileThatOthersCouldRead)
{
    folder().write("secret", "old");
    // Others get read access first, so the check below fails if the write merely keeps the
    // permissions of the file it replaces.
    QFile::setPermissions(folder().path("secret"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(folder().write("secret", "new", DataFolder::Access::OwnerOnly));
    EXPECT_FALSE(QFile::permissions(folder().path("secret")) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Storage, PreferencesOutliveARestartAndACorruptFile)
{
    // The text stops inside a key, so it cannot be parsed. The setters that follow must still
    // store their values.
    folder().write(Preferences::fileName, "{\"cut");
    service<Preferences>().setText("text", "é\n");
    service<Preferences>().setInteger("number", -3);
    service<Preferences>().setFlag("flag", true);
    EXPECT_TRUE(logged("corrupt"));

    restart();
    const auto& preferences = service<Preferences>();
    EXPECT_EQ(preferences.text("text"), "é\n");
    EXPECT_EQ(preferences.integer("number"), -3);
    EXPECT_EQ(preferences.text("flag"), "True");
    EXPECT_TRUE(preferences.flag("flag"));
    EXPECT_FALSE(preferences.has("other") || preferences.flag("other"));
}

TEST_F(Storage, HeldPreferencesAreWrittenOnceSavedAndLaterOnesAtOnce)
{
    service<Preferences>().hold();
    service<Preferences>().setText("first", "1");
    service<Preferences>().setFlag("second", true);
    EXPECT_FALSE(folder().read(Preferences::fileName));

    service<Preferences>().save();
    // No second save() follows, so this value survives the restart only if save() has ended the
    // hold and the setter writes by itself.
    service<Preferences>().setInteger("third", 3);
    restart();
    const auto& preferences = service<Preferences>();
    EXPECT_EQ(preferences.text("first"), "1");
    EXPECT_TRUE(preferences.flag("second"));
    EXPECT_EQ(preferences.integer("third"), 3);
}

TEST_F(Storage, AnUnwritableFolderIsLoggedAndPreferencesHoldForTheRun)
{
    // An ordinary file stands where the folder should be, so no file can be created beneath it,
    // whatever rights the user has.
    folder().write("file", "");
    provide<DataFolder>(std::make_shared<DataFolder>(folder().path("file")));
    service<Preferences>().setText("key", "value");
    EXPECT_TRUE(test::eventually([] { return logged("cannot write"); }));
    EXPECT_EQ(service<Preferences>().text("key"), "value");
}

TEST_F(Storage, ChangesAskedOfTheLaneLandInOrderAndBeforeTheAppCloses)
{
    // Each change is a content to write, or none for a removal; the file ends as the last one says.
    using Changes = std::vector<std::optional<QByteArray>>;
    for (const Changes& changes :
         {Changes{"token", std::nullopt}, Changes{std::nullopt, "new"}, Changes{"old", "new"},
          Changes{"old", std::nullopt, "new", std::nullopt}}) {
        for (const bool closeAtOnce : {false, true}) {
            SCOPED_TRACE(testing::Message() << changes.size() << " changes, closed at once: " << closeAtOnce);
            folder().write("secret", "before");
            for (const auto& change : changes)
                change ? folder().writeSoon("secret", *change, DataFolder::Access::OwnerOnly)
                       : folder().removeSoon("secret");
            const std::optional<QByteArray> last = changes.back();
            // The queued work may not have run yet, so the folder has to answer from the last
            // change asked, not from what is on disk.
            EXPECT_EQ(folder().read("secret"), last);
            EXPECT_EQ(folder().exists("secret"), last.has_value());
            if (!closeAtOnce) {
                ASSERT_TRUE(test::eventually([] { return workOffMainThread() == 0; }));
                // A second DataFolder on the same root is asked, so the answer does not come from
                // what the first object remembers.
                EXPECT_EQ(DataFolder(folder().root()).read("secret"), last);
            }
            // With closeAtOnce set nothing has waited for the queue, so the restart itself must
            // see the changes through.
            restart();
            EXPECT_EQ(folder().read("secret"), last);
            EXPECT_FALSE(QFile::permissions(folder().path("secret")) & (QFile::ReadGroup | QFile::ReadOther));
        }
    }
}

TEST_F(Storage, AWriteOrRemovalAtOnceDropsTheChangesStillToCome)
{
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal);
        folder().writeSoon("file", "soon");
        folder().removeSoon("file");
        folder().writeSoon("file", "later");
        removal ? folder().remove("file") : folder().write("file", "now");
        const std::optional<QByteArray> last = removal ? std::nullopt : std::optional<QByteArray>("now");
        EXPECT_EQ(folder().read("file"), last);
        ASSERT_TRUE(test::eventually([] { return workOffMainThread() == 0; }));
        EXPECT_EQ(DataFolder(folder().root()).read("file"), last);
        // A dropped change must vanish quietly, not run late and log a failure.
        EXPECT_FALSE(logged("cannot"));
        restart();
        EXPECT_EQ(folder().read("file"), last);
    }
}

} // namespace
} // namespace velk
