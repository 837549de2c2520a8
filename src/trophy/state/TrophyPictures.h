#pragma once

#include "trophy/state/Velkcup.h"

#include <QHash>

#include <array>
#include <deque>

namespace velk {

class VelkUser;

enum class PictureKind { List, Carrousel };

/// Loads the pictures of the collection: one queue for each kind, the preferred view's first, one download at
/// a time and each distinct picture once. It opens the first screen when enough of them are in.
class TrophyPictures {
public:
    enum Sharing { NotShared = 0, Shared = 1, StillLoading = 2 };

    explicit TrophyPictures(VelkUser& user) : m_user(user) {}

    void request(PictureKind kind, VelkcupPtr trophy, const QString& sceneToOpen);
    /// Whether an equal picture is in. Unless `test` is set, the trophy then takes it and counts, once.
    Sharing share(PictureKind kind, Velkcup& trophy, bool test);
    /// Takes a trophy that leaves the collection out of the queues and the counters.
    void forget(const VelkcupPtr& trophy);
    /// For sign-out, once the session's routines have ended.
    void clear();

private:
    struct Job {
        VelkcupPtr trophy; ///< None once forgotten.
        QString sceneToOpen;
        bool deferred = false; ///< Waits for the pictures of the preferred view.
    };
    struct Loaded {
        QImage sprite;
        PicturePtr object;
    };
    struct Queue {
        std::deque<Job> jobs; ///< The first is being worked on.
        QHash<QString, Loaded> loaded;
        QString loadingKey;
    };

    Queue& queueOf(PictureKind kind) { return m_queues[static_cast<size_t>(kind)]; }
    Routine work(Owner session, PictureKind kind);
    Routine load(Owner session, PictureKind kind, VelkcupPtr trophy, Promise<bool> done);
    Promise<Loaded> fetch(PictureKind kind, const Velkcup& trophy);
    Promise<QImage> once(const QString& key, const std::function<Promise<QImage>()>& download);
    void loadStickerMap(const VelkcupPtr& trophy, const QString& imageId, QImage Velkcup::*map);
    void openFirstScreen(PictureKind kind, const QString& sceneToOpen) const;

    VelkUser& m_user;
    std::array<Queue, 2> m_queues;
    QHash<QString, Promise<QImage>> m_stickerImages;
};

} // namespace velk
