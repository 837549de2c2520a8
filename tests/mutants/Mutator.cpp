/*
 * Makes damaged copies of samples, with all choices drawn from one random generator. Whole files
 * go through one to three byte steps, JSON texts through a mix of byte and JSON steps. A bundle is
 * either damaged as a plain file or taken apart, damaged in its JSON and put together again with
 * fitting lengths, so that the damage gets past the container's own checks. Adding or reordering a
 * draw changes all the mutants that follow for a given seed.
 */
#include "mutants/Mutator.h"

#include <QRegularExpression>
#include <QtEndian>

namespace velk::test {
namespace {

// Mostly values just outside what a number type holds: 2147483648 is one more than the largest
// signed 32-bit integer, 18446744073709551616 is 2^64, and 1e400 overflows a double.
const QList<QByteArray> hugeNumbers = {
    "99999999999999999999999999", "-2147483649", "4294967296", "1e400", "-1e-400", "-0", "2147483648",
    "18446744073709551616",       "1.5"};
// Each is valid JSON by itself, so in place of another value it leaves the text parseable.
const QList<QByteArray> wrongValues = {"0",    "-1", "\"\"", "\"x\"",      "true",
                                       "null", "[]", "{}",   "[1, \"a\"]", "{\"a\": {}}"};
const QList<quint32> oddWords = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x10000};

QByteArray word(quint32 value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

/// The JSON and binary chunks of a bundle; none when it does not have that form.
std::optional<std::pair<QByteArray, QByteArray>> chunksOf(const QByteArray& glb)
{
    if (glb.size() < 20 || !glb.startsWith("glTF"))
        return std::nullopt;
    const auto length = qFromLittleEndian<quint32>(glb.constData() + 12);
    // The first 20 bytes are the file header and the first chunk's header; the 8 are the second
    // chunk's header. The sum is made in qsizetype, so that a length near 2^32 does not wrap.
    if (20 + qsizetype(length) + 8 > glb.size())
        return std::nullopt;
    return std::pair(glb.mid(20, length), glb.mid(20 + length + 8));
}

QByteArray glbOf(QByteArray json, const QByteArray& data)
{
    // Pads to a multiple of four with spaces, which JSON ignores at its end: for 13 bytes, -13 & 3
    // is 3, which makes 16.
    json.append(-json.size() & 3, ' ');
    const QByteArray chunks = word(json.size()) + "JSON" + json + word(data.size()) + word(0x004E4942) + data;
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

} // namespace

QByteArray Mutator::bytes(const QByteArray& sample, const QList<QByteArray>& donors)
{
    m_steps.clear();
    QByteArray data = sample;
    for (int count = 1 + below(3); count > 0; --count)
        data = byteStep(data, donors);
    return data;
}

QByteArray Mutator::json(const QByteArray& sample, const QList<QByteArray>& donors)
{
    m_steps.clear();
    QByteArray text = sample;
    for (int count = 1 + below(3); count > 0; --count)
        text = below(3) == 0 ? byteStep(text, donors) : jsonStep(text);
    return text;
}

QByteArray Mutator::bundle(const QByteArray& sample, const QList<QByteArray>& donors)
{
    const auto chunks = chunksOf(sample);
    // Half of the bundles, and whatever does not split into chunks, are damaged without mending
    // any length.
    if (!chunks || below(2) == 0)
        return bytes(sample, donors);
    QList<QByteArray> donorTexts;
    for (const QByteArray& donor : donors) {
        // Only the donors' JSON is kept, so that a splice puts JSON into JSON.
        if (const auto donorChunks = chunksOf(donor))
            donorTexts << donorChunks->first;
    }
    const QByteArray text = json(chunks->first, donorTexts);
    return glbOf(text, below(4) == 0 ? bytes(chunks->second, {}) : chunks->second);
}

QByteArray Mutator::byteStep(QByteArray data, const QList<QByteArray>& donors)
{
    const qsizetype at = below(data.size());
    switch (below(5)) {
    case 0:
        m_steps += " flip@" + QByteArray::number(at);
        for (int flips = 1 + below(8); flips > 0 && !data.isEmpty(); --flips)
            data[below(data.size())] ^= char(1 << below(8));
        return data;
    case 1:
        m_steps += " cut@" + QByteArray::number(at);
        // In data that is not empty, `at` lies before the end, so a cut drops at least one byte.
        return data.first(at);
    case 2: {
        const QByteArray& donor = donors.isEmpty() ? data : pick(donors);
        const qsizetype from = below(donor.size());
        m_steps += " splice@" + QByteArray::number(at) + "<" + QByteArray::number(from);
        // The donor's piece replaces the whole tail and may be empty or reach to the donor's end.
        return data.first(at) + donor.mid(from, below(donor.size() - from + 1));
    }
    case 3: {
        // With at most 512 bytes repeated at most 64 times, one step adds no more than 32 KiB.
        const qsizetype length = below(qMin<qsizetype>(data.size() - at, 512) + 1);
        m_steps += " repeat@" + QByteArray::number(at) + "x" + QByteArray::number(length);
        return data.insert(at, data.mid(at, length).repeated(1 + below(64)));
    }
    default:
        m_steps += " word@" + QByteArray::number(at);
        // The word is moved back to fit: in 10 bytes, 8 becomes 6. Data under four bytes stays as
        // it is.
        return data.size() < 4 ? data : data.replace(qMin(at, data.size() - 4), 4, word(pick(oddWords)));
    }
}

QByteArray Mutator::jsonStep(QByteArray text)
{
    static const QRegularExpression numbers(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)");
    static const QRegularExpression values(R"("(\\.|[^"\\])*"|-?\d+(\.\d+)?|true|false|null)");
    // Matches are counted in UTF-16 units, not bytes: "é" is one unit but two bytes. So the text
    // is cut as a QString and each part is converted back.
    const QString asText = QString::fromUtf8(text);
    QList<QRegularExpressionMatch> found;
    const int kind = below(3);
    // The patterns know no JSON structure: `numbers` also finds digits inside strings, and
    // `values` also finds keys.
    for (const QRegularExpressionMatch& match : (kind == 0 ? numbers : values).globalMatch(asText))
        found << match;
    if (found.isEmpty())
        return text;
    const QRegularExpressionMatch& chosen = pick(found);
    const QByteArray before = asText.left(chosen.capturedStart()).toUtf8();
    const QByteArray after = asText.mid(chosen.capturedEnd()).toUtf8();
    switch (kind) {
    case 0:
        m_steps += " huge@" + QByteArray::number(before.size());
        return before + pick(hugeNumbers) + after;
    case 1: {
        // Half of the nestings stay within 100 levels; the others may go down to 20,000. As many
        // brackets close as open, so depth is the only damage.
        const qsizetype depth = 1 + below(below(2) == 0 ? 100 : 20'000);
        m_steps += " nest@" + QByteArray::number(before.size()) + "x" + QByteArray::number(depth);
        const bool asList = below(2) == 0;
        return before + QByteArray(asList ? "[" : "{\"a\":").repeated(depth) + chosen.captured().toUtf8() +
               QByteArray(asList ? "]" : "}").repeated(depth) + after;
    }
    default:
        m_steps += " type@" + QByteArray::number(before.size());
        return before + pick(wrongValues) + after;
    }
}

} // namespace velk::test
