#pragma once

#include "trophy/state/Velkcup.h"

#include <QHash>

namespace velk {

/// Cards' pictures in the pixel layout that the view uploads as it is. Converting one takes longer than a
/// frame may, so those that the next turn needs are readied beforehand, one a frame.
class CardPictures {
public:
    /// What stands for a picture that could not be had.
    void setBlank(const QImage& blank) { m_blank = converted(blank); }
    /// The trophy's picture, readied now unless it was.
    QImage picture(const Velkcup& trophy);
    /// Readies one of `trophies` that is not yet, and forgets those that are not among them. False once
    /// there is nothing left to ready.
    bool prepare(const QList<VelkcupPtr>& trophies);

private:
    QImage sourceOf(const Velkcup& trophy) const;
    static QImage converted(const QImage& source);

    QImage m_blank;
    /// By the cache key of the picture that each was made from.
    QHash<qint64, QImage> m_ready;
};

} // namespace velk
