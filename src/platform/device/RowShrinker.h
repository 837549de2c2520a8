#pragma once

#include <QImage>

#include <vector>

namespace velk {

/// More would take seconds to read, however small the picture kept.
constexpr qint64 mostPicturePixels = 256'000'000;

/// The size of a picture of `source` shrunk, keeping its shape, so that no side exceeds `maxSide`.
QSize keptSize(QSize source, int maxSide);

/// Shrinks a picture whose rows come one after the other, so that only the picture kept is ever whole. Each
/// pixel kept is the mean of the source area it covers, as a smooth shrink gives; transparent pixels weigh
/// by their opacity.
class RowShrinker {
public:
    /// Rows of `source.width()` 32-bit pixels in the order of QImage's 32-bit formats; `kept` is no larger.
    RowShrinker(QSize source, QSize kept, bool alpha);

    void add(const uchar* row);
    /// The picture, once every row has come.
    QImage picture() { return std::move(m_kept); }

private:
    struct Share {
        int column;
        quint32 first;
    };

    void spread(const quint32* row);
    void settle(int row);

    QSize m_source;
    QImage m_kept;
    bool m_alpha;
    int m_row = 0;
    std::vector<Share> m_shares;
    std::vector<quint32> m_across;
    std::vector<quint64> m_rows[2];
};

/// The picture shrunk to `kept` as RowShrinker does, in RGB32 or ARGB32.
QImage shrunk(const QImage& picture, QSize kept);

} // namespace velk
