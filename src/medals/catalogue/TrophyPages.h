#pragma once

#include "backend/trophies/TrophyRecords.h"
#include "medals/tiles/PagedLoader.h"

#include <QHash>

namespace velk {

using TrophyPtr = std::shared_ptr<Trophy>;

/// Fills one of the user's lists, the catalogue or the medal templates, page by page. Pictures load one at a
/// time, and trophies that look alike share theirs.
class TrophyPages : public PagedLoader {
    Q_OBJECT

public:
    enum Source { Catalogue, Templates };

    TrophyPages(Source source, bool onlyFree);

    QList<TrophyPtr>& records() const;
    TrophyPtr find(const QString& trophyId) const;
    int totalCustomTrophies() const { return m_totalCustom; }

Q_SIGNALS:
    /// The picture of this trophy, or that of its sticker, came in.
    void pictureLoaded(const velk::Trophy& trophy);

private:
    Promise<QList<Trophy>> request(int page);
    Routine loadPage(int page, Promise<bool> more);
    QList<TrophyPtr> merge(const QList<Trophy>& page) const;
    bool takeSharedPicture(Trophy& trophy) const;
    Promise<bool> downloadPictureOf(const TrophyPtr& trophy) const;
    void loadSticker(const TrophyPtr& trophy);
    Routine StickersWrongLoadedRecuperation();

    Source m_source;
    bool m_onlyFree;
    int m_totalCustom = 0;
    QHash<QString, Promise<QImage>> m_stickers;
};

} // namespace velk
