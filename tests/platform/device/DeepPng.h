#pragma once

#include <QByteArray>
#include <QtEndian>

#include <vector>

namespace velk::test {

/// A PNG of 16 bits per sample, grey (one sample a pixel) or RGB (three), whose `rows` hold the samples.
/// With a `key` (one sample or three), the pixels of that colour are transparent.
inline QByteArray deepPng(int width, const std::vector<std::vector<quint16>>& rows,
                          const std::vector<quint16>& key = {})
{
    const auto word = [](quint32 value) {
        QByteArray bytes(4, 0);
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    const auto samples = [](const std::vector<quint16>& values) {
        QByteArray bytes;
        for (const quint16 value : values)
            bytes.append(char(value >> 8)).append(char(value & 0xFF));
        return bytes;
    };
    const auto chunk = [&](const char* type, const QByteArray& data) {
        const QByteArray body = type + data;
        quint32 crc = 0xFFFFFFFF;
        for (const char byte : body) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (crc & 1 ? 0xEDB88320 : 0);
        }
        return word(data.size()) + body + word(~crc);
    };

    const bool grey = rows.front().size() == size_t(width);
    QByteArray header = word(width) + word(rows.size());
    header.append(char(16)).append(char(grey ? 0 : 2)).append(3, 0);
    QByteArray pixels;
    for (const auto& row : rows)
        pixels += char(0) + samples(row);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + (key.empty() ? "" : chunk("tRNS", samples(key))) +
           chunk("IDAT", qCompress(pixels).sliced(4)) + chunk("IEND", {});
}

} // namespace velk::test
