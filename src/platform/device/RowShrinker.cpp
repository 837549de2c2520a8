#include "platform/device/RowShrinker.h"

namespace velk {

namespace {

constexpr int channels = 4;

} // namespace

QSize keptSize(QSize source, int maxSide)
{
    if (source.width() <= maxSide && source.height() <= maxSide)
        return source;
    return source.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage shrunk(const QImage& picture, QSize kept)
{
    const bool alpha = picture.hasAlphaChannel();
    const QImage rows = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    RowShrinker shrinker(rows.size(), kept, alpha);
    for (int y = 0; y < rows.height(); ++y)
        shrinker.add(rows.constScanLine(y));
    return shrinker.picture();
}

// Source pixel x spans [x * kept, (x + 1) * kept) and kept pixel j spans [j * source, (j + 1) * source), in
// the same units, so that every weight is a whole number and the mean is exact. As a kept pixel is at least
// as wide as a source one, a source pixel falls in one kept pixel or across the border of two.
RowShrinker::RowShrinker(QSize source, QSize kept, bool alpha)
    : m_source(source), m_kept(kept, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32), m_alpha(alpha)
{
    Q_ASSERT(kept.width() <= source.width() && kept.height() <= source.height());
    const qint64 across = kept.width();
    for (qint64 x = 0; x < source.width(); ++x) {
        const qint64 column = x * across / source.width();
        const qint64 border = (column + 1) * source.width();
        m_shares.push_back({int(column), quint32(std::min(across, border - x * across))});
    }
    m_across.resize(size_t(kept.width()) * channels);
    for (std::vector<quint64>& row : m_rows)
        row.assign(m_across.size(), 0);
}

void RowShrinker::add(const uchar* row)
{
    if (m_kept.isNull() || m_row >= m_source.height())
        return;
    spread(reinterpret_cast<const quint32*>(row));
    const qint64 down = m_kept.height();
    const qint64 keptRow = m_row * down / m_source.height();
    const qint64 border = (keptRow + 1) * m_source.height();
    const quint64 first = std::min(down, border - m_row * down);
    const quint64 second = quint64(down) - first;
    quint64* current = m_rows[0].data();
    quint64* next = m_rows[1].data();
    const quint32* across = m_across.data();
    for (size_t i = 0; i < m_across.size(); ++i) {
        current[i] += across[i] * first;
        next[i] += across[i] * second;
    }
    ++m_row;
    if (second > 0 || m_row * down == border) {
        settle(int(keptRow));
        std::swap(m_rows[0], m_rows[1]);
        std::ranges::fill(m_rows[1], 0);
    }
}

/// Weighs the row's pixels into the kept columns, premultiplied by their opacity. Source pixels come in
/// order, so a kept column takes a run of them, the last of which may carry over to the next.
void RowShrinker::spread(const quint32* row)
{
    const quint32 whole = quint32(m_kept.width());
    quint32 current[channels] = {};
    quint32 carried[channels] = {};
    int column = 0;
    const Share* share = m_shares.data();
    for (int x = 0; x < m_source.width(); ++x, ++share) {
        if (share->column != column) {
            std::copy_n(current, channels, &m_across[size_t(column) * channels]);
            std::copy_n(carried, channels, current);
            std::fill_n(carried, channels, 0);
            column = share->column;
        }
        const QRgb pixel = m_alpha ? qPremultiply(row[x]) : row[x] | 0xFF000000;
        const quint32 samples[] = {quint32(qRed(pixel)), quint32(qGreen(pixel)), quint32(qBlue(pixel)),
                                   quint32(qAlpha(pixel))};
        const quint32 first = share->first;
        for (int c = 0; c < channels; ++c) {
            current[c] += samples[c] * first;
            carried[c] += samples[c] * (whole - first);
        }
    }
    std::copy_n(current, channels, &m_across[size_t(column) * channels]);
}

void RowShrinker::settle(int row)
{
    if (row >= m_kept.height())
        return;
    const quint64 area = quint64(m_source.width()) * quint64(m_source.height());
    const std::vector<quint64>& sums = m_rows[0];
    auto* out = reinterpret_cast<QRgb*>(m_kept.scanLine(row));
    for (int x = 0; x < m_kept.width(); ++x) {
        const quint64* pixel = &sums[size_t(x) * channels];
        const quint64 opacity = pixel[3];
        const auto mean = [&](quint64 sum) {
            return opacity == 0 ? 0 : int((sum * 255 + opacity / 2) / opacity);
        };
        out[x] = qRgba(mean(pixel[0]), mean(pixel[1]), mean(pixel[2]), int((opacity + area / 2) / area));
    }
}

} // namespace velk
