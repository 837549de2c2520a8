/*
 * Feeds damaged copies of good samples to the readers of server records, pictures and bundles, and
 * checks that each reader refuses them or yields something sound. Each test seeds a Mutator,
 * gathers its samples and hands both to forEachMutant, which makes a mutant, names it and runs the
 * check. One Mutator serves a whole test, so a mutant depends on all draws before it: to meet it
 * again, keep the seed, the samples and the counts.
 */
#include "backend/categories/CategoryRecords.h"
#include "backend/participants/ParticipantRecords.h"
#include "backend/results/ResultRecords.h"
#include "backend/users/UserRecords.h"
#include "mutants/Mutator.h"
#include "platform/bundle/Bundle.h"
#include "platform/device/PictureDecoder.h"
#include "platform/json/Json.h"
#include "platform/world/World.h"
#include "standin_support/Standin.h"
#include "support/Seeded.h"
#include "support/Support.h"

#include <QDir>
#include <QJsonDocument>
#include <QLoggingCategory>

namespace velk::test {
namespace {

using namespace std::chrono_literals;

/// VELK_MUTANTS mutants of each sample; a short run by default.
int mutantsEach(int fallback)
{
    return countFrom("VELK_MUTANTS", fallback);
}

/// The smallest files of that folder of served assets, and its largest.
QList<QByteArray> served(const QString& folder, const QStringList& patterns, int smallest)
{
    QList<QByteArray> files;
    const QDir dir(QString(SERVED_ASSETS) + '/' + folder);
    // QDir::Size alone lists the largest first; Reversed makes the list run from small to large.
    for (const QFileInfo& entry : dir.entryInfoList(patterns, QDir::Files, QDir::Size | QDir::Reversed)) {
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly))
            files << file.readAll();
    }
    // With `smallest` 0 only the largest file is left. A folder holding no more files than
    // `smallest` gives its largest twice.
    return files.mid(0, smallest) + files.mid(files.size() - 1);
}

/// Runs `check` on mutants of every sample, under a watchdog, and says which mutant failed.
template <class Mutate, class Check>
void forEachMutant(Mutator& mutator, const QList<QByteArray>& samples, int each, Mutate mutate, Check check)
{
    ASSERT_FALSE(samples.isEmpty());
    Watchdog watchdog(60s);
    for (qsizetype index = 0; index < samples.size(); ++index) {
        for (int round = 0; round < each; ++round) {
            // std::invoke lets `mutate` be a pointer to a member of Mutator. All samples serve as
            // donors, the damaged one included.
            const QByteArray mutant = std::invoke(mutate, mutator, samples[index], samples);
            // The steps belong to the latest mutant, so they are read after it is made and before
            // the next.
            const QString name =
                QString("sample %1, mutant %2:%3").arg(index).arg(round).arg(mutator.steps());
            watchdog.pet("reading " + name);
            check(mutant, name);
            // An ASSERT inside `check` only leaves `check`, so the loop has to look for the
            // failure itself. A failed EXPECT lets the run go on.
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
}

template <json::Record Reply>
bool readsBack(const QByteArray& text)
{
    // A refusal is a valid outcome and counts as a pass.
    const std::optional<Reply> record = json::read<Reply>(text);
    if (!record)
        return true;
    // What was read is whole: written out, it reads again to the same text.
    const QByteArray written = json::write(*record);
    // The comparison starts from the written text, not from the mutant, whose spacing or unknown
    // fields need not survive a reading.
    const std::optional<Reply> again = json::read<Reply>(written);
    return again && json::write(*again) == written;
}

// One request and the check for its answer. The function pointer hides the record type, so that
// replies of different types fit in one list.
struct Reply {
    const char* email;
    QString path;
    bool (*readsBack)(const QByteArray&);
};

TEST(Mutants, RecordsFromTheServerAreReadWholeOrRefused)
{
    const Standin server;
    Mutator mutator(seed());
    const QList<Reply> replies = {
        {demo::participant.email, "/users/me", readsBack<VelkUserInfoResponse>},
        {demo::participant.email, "/users/me/results", readsBack<VelkUserResultsResponse>},
        {demo::participant.email, "/users/me/categories", readsBack<VelkUserCategoryResponse>},
        {demo::organiser.email, "/catalog_categories", readsBack<VelkCatalogCategoryResponse>},
        {demo::organiser.email, QString("/trials/users/") + demo::multiRaceEvent.id,
         readsBack<VelkTrialUsersResponse3>},
    };
    for (const Reply& reply : replies) {
        const QByteArray sample =
            QJsonDocument(server.call(reply.email, "GET", reply.path).toObject()).toJson();
        // Since readsBack also passes what is refused, the undamaged sample must first prove
        // readable.
        ASSERT_TRUE(json::read<VelkEmptyResponse>(sample)) << reply.path.toStdString();
        forEachMutant(mutator, {sample}, mutantsEach(300), &Mutator::json,
                      [&](const QByteArray& mutant, const QString& name) {
                          EXPECT_TRUE(reply.readsBack(mutant))
                              << reply.path.toStdString() << ", " << name.toStdString();
                      });
    }
}

TEST(Mutants, DownloadedPicturesDecodeWithinBoundsOrNotAtAll)
{
    // Each broken picture is worth a line of the decoders' own.
    QLoggingCategory::setFilterRules("qt.gui.imageio*=false");
    Mutator mutator(seed());
    const QList<QByteArray> samples = served("png", {"*.png"}, 3) + served("jpeg", {"*.jpg"}, 1);
    forEachMutant(mutator, samples, mutantsEach(150), &Mutator::bytes,
                  [](const QByteArray& mutant, const QString& name) {
                      const QImage image = decodePicture(mutant, 512);
                      // A refused picture is null and passes; one that decodes must fit in 512 by
                      // 512, whatever size the mutant claims.
                      EXPECT_TRUE(image.isNull() || (image.width() <= 512 && image.height() <= 512))
                          << name.toStdString();
                  });
}

TEST(Mutants, BundlesAreReadAndShownOrRefusedWithAReason)
{
    const QList<QByteArray> samples = served("Categories", {"*.glb"}, 1) + served("Trophies", {"*.glb"}, 0) +
                                      served("Banners", {"*.glb"}, 1);
    world::World world;
    Mutator mutator(seed());
    forEachMutant(mutator, samples, mutantsEach(150), &Mutator::bundle,
                  [&](const QByteArray& mutant, const QString& name) {
                      // Declared afresh for each mutant, so that the reason given for an earlier
                      // one cannot stand in for a missing one.
                      QString error;
                      const auto bundle = bundle::Bundle::read(mutant, &error);
                      ASSERT_TRUE(bundle || !error.isEmpty()) << name.toStdString();
                      // A refused bundle gives an empty list, so the body never dereferences it.
                      for (const QString& model : bundle ? bundle->modelNames() : QStringList())
                          EXPECT_TRUE(world.instantiate(*bundle->model(model)));
                  });
}

} // namespace
} // namespace velk::test
