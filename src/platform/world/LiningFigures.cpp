/*
 * Rewrites a font's character mapping so that its digits lead straight to the glyphs its "lnum"
 * feature would choose. withLiningFigures finds three tables, reads the mapping, passes each
 * digit's glyph through the feature's single substitutions, and then appends a new cmap and a new
 * name table. The directory entries are patched in place and the old tables stay in the file,
 * unreferenced. Offsets inside a table count from that table or one of its parts, so the readers
 * carry absolute positions and add to them.
 */
#include "platform/world/LiningFigures.h"

#include <QtEndian>

#include <map>
#include <optional>

namespace velk {
namespace {

using Mapping = std::map<quint32, quint16>;

/// Big-endian reads that answer 0 past the end, so that a damaged table maps nothing.
struct Bytes {
    const QByteArray& data;

    quint32 read(qsizetype at, int size) const
    {
        if (at < 0 || at + size > data.size())
            return 0;
        quint32 value = 0;
        // The cast keeps a byte above 127 from being sign-extended over the bytes already read.
        for (int i = 0; i < size; ++i)
            value = value << 8 | quint8(data[at + i]);
        return value;
    }
    quint16 u16(qsizetype at) const { return quint16(read(at, 2)); }
    quint32 u32(qsizetype at) const { return read(at, 4); }
};

// A record of -1 means that the font has no such table.
struct Table {
    qsizetype record = -1; ///< where its entry in the directory is
    qsizetype offset = 0;
};

Table findTable(const Bytes& file, const char* tag)
{
    const quint32 wanted = qFromBigEndian<quint32>(tag);
    for (int i = 0; i < file.u16(4); ++i) {
        // The directory follows a 12-byte header in entries of 16 bytes, so the second one is at
        // 28.
        const qsizetype record = 12 + 16 * i;
        if (file.u32(record) == wanted)
            return {record, file.u32(record + 8)};
    }
    return {};
}

void readFormat4(const Bytes& file, qsizetype at, Mapping& mapping)
{
    // The file stores twice the number of segments. With 3 of them the four arrays begin at 14,
    // 22, 28 and 34 from `at`; the extra 2 in `starts` skips a padding field.
    const int segments = file.u16(at + 6) / 2;
    const qsizetype ends = at + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                    ranges = deltas + 2 * segments;
    for (int s = 0; s < segments; ++s) {
        const quint32 start = file.u16(starts + 2 * s), end = file.u16(ends + 2 * s);
        const quint16 delta = file.u16(deltas + 2 * s), range = file.u16(ranges + 2 * s);
        // The code 0xFFFF belongs to the closing segment and maps nothing. The wider type of `c`
        // lets it step past a segment's end without wrapping.
        for (quint32 c = start; c <= end && c < 0xFFFF; ++c) {
            // A nonzero range is a byte offset from its own place in the array, hence the `ranges
            // + 2 * s`. A glyph of 0 found this way means none, and must not have the delta added.
            quint16 glyph = range == 0 ? quint16(c) : file.u16(ranges + 2 * s + range + 2 * (c - start));
            if (range == 0 || glyph != 0)
                glyph = quint16(glyph + delta);
            if (glyph != 0)
                mapping[c] = glyph;
        }
    }
}

void readFormat12(const Bytes& file, qsizetype at, Mapping& mapping)
{
    const quint32 groups = file.u32(at + 12);
    for (quint32 g = 0; g < groups && g < 0x10000; ++g) {
        const qsizetype group = at + 16 + 12 * g;
        const quint32 start = file.u32(group), end = std::min(file.u32(group + 4), start + 0xFFFF);
        // A group gives consecutive glyphs to consecutive codes: if it starts at code 48 with
        // glyph 19, code 50 gets 21.
        for (quint32 c = start; c <= end; ++c)
            mapping[c] = quint16(file.u32(group + 8) + c - start);
    }
}

/// The Unicode mapping, from the fullest subtable there is.
Mapping readCmap(const Bytes& file, qsizetype cmap)
{
    Mapping mapping;
    // Format 12 comes second so that its entries replace those of format 4, while codes found only
    // in format 4 remain. For each format, the first Unicode subtable that has it is the one read.
    for (const int format : {4, 12}) {
        for (int i = 0; i < file.u16(cmap + 2); ++i) {
            const qsizetype record = cmap + 4 + 8 * i;
            const qsizetype at = cmap + file.u32(record + 4);
            const bool unicode =
                file.u16(record) == 0 || (file.u16(record) == 3 && file.u16(record + 2) != 0);
            if (unicode && file.u16(at) == format) {
                (format == 4 ? readFormat4 : readFormat12)(file, at, mapping);
                break;
            }
        }
    }
    return mapping;
}

// The index is the glyph's place among all covered glyphs, by which a substitution looks up its
// replacement.
std::optional<int> coverageIndex(const Bytes& file, qsizetype at, quint16 glyph)
{
    const int count = file.u16(at + 2);
    for (int i = 0; i < count; ++i) {
        if (file.u16(at) == 1 && file.u16(at + 4 + 2 * i) == glyph)
            return i;
        const qsizetype range = at + 4 + 6 * i;
        // A range from glyph 40 to 49 whose first index is 5 gives glyph 43 the index 8.
        if (file.u16(at) == 2 && file.u16(range) <= glyph && glyph <= file.u16(range + 2))
            return file.u16(range + 4) + glyph - file.u16(range);
    }
    return std::nullopt;
}

/// What a single substitution at `at` makes of `glyph`, if it covers it.
std::optional<quint16> substitute(const Bytes& file, qsizetype at, quint16 glyph)
{
    const auto index = coverageIndex(file, at + file.u16(at + 2), glyph);
    if (!index)
        return std::nullopt;
    // Format 1 adds one delta to every covered glyph, modulo 65536, so that a large delta can also
    // count down.
    if (file.u16(at) == 1)
        return quint16(glyph + file.u16(at + 4));
    // An index beyond the stored count gives no figure, where the read would otherwise take
    // unrelated bytes for a glyph.
    return *index < file.u16(at + 4) ? std::optional(file.u16(at + 6 + 2 * *index)) : std::nullopt;
}

/// The single substitutions of the feature `tag`, as offsets of their subtables.
QList<qsizetype> singleSubstitutions(const Bytes& file, qsizetype gsub, const char* tag)
{
    const qsizetype features = gsub + file.u16(gsub + 6), lookups = gsub + file.u16(gsub + 8);
    const quint32 wanted = qFromBigEndian<quint32>(tag);
    QList<qsizetype> found;
    for (int f = 0; f < file.u16(features); ++f) {
        // A tag can occur several times, for different scripts and languages. The subtables of all
        // of them are collected, whatever the script, and may repeat.
        if (file.u32(features + 2 + 6 * f) != wanted)
            continue;
        const qsizetype feature = features + file.u16(features + 2 + 6 * f + 4);
        for (int l = 0; l < file.u16(feature + 2); ++l) {
            const qsizetype lookup = lookups + file.u16(lookups + 2 + 2 * file.u16(feature + 4 + 2 * l));
            for (int s = 0; s < file.u16(lookup + 4); ++s) {
                qsizetype subtable = lookup + file.u16(lookup + 6 + 2 * s);
                int type = file.u16(lookup);
                // Type 7 only wraps another lookup type to allow a 32-bit offset. That offset
                // counts from the wrapper, so the type has to be read before `subtable` moves.
                if (type == 7) {
                    type = file.u16(subtable + 2);
                    subtable += file.u32(subtable + 4);
                }
                if (type == 1)
                    found << subtable;
            }
        }
    }
    return found;
}

void put(QByteArray& out, quint32 value, int size)
{
    for (int i = size - 1; i >= 0; --i)
        out.append(char(value >> (8 * i)));
}

/// A cmap of one format-12 subtable, for Unicode in full.
QByteArray writeCmap(const Mapping& mapping)
{
    // First code, last code and first glyph of each run.
    QList<std::array<quint32, 3>> groups;
    for (const auto& [code, glyph] : mapping) {
        // A run goes on only while code and glyph both rise by one: 48 to 19 and 49 to 20 share a
        // group, but 50 to 90 starts another. This needs the codes in ascending order, which the
        // map provides.
        if (!groups.isEmpty() && groups.back()[1] + 1 == code &&
            groups.back()[2] + code - groups.back()[0] == glyph)
            groups.back()[1] = code;
        else
            groups.append({code, code, glyph});
    }
    QByteArray out;
    put(out, 0, 2);
    put(out, 2, 2);
    for (const quint32 platform : {0, 3}) {
        put(out, platform, 2);
        put(out, platform == 0 ? 4 : 10, 2);
        // Both records point to the same subtable, which starts after the 4-byte header and two
        // 8-byte records.
        put(out, 20, 4);
    }
    put(out, 12, 2);
    put(out, 0, 2);
    put(out, 16 + 12 * quint32(groups.size()), 4);
    put(out, 0, 4);
    put(out, quint32(groups.size()), 4);
    for (const auto& group : std::as_const(groups)) {
        for (const quint32 value : group)
            put(out, value, 4);
    }
    return out;
}

/// A naming table that calls the font `family`, in its regular style, and nothing else.
QByteArray writeNames(const QString& family)
{
    // PostScript names may not contain spaces: "My Font" becomes "MyFont-Regular".
    const QString postScript = QString(family).remove(' ') + "-Regular";
    const QList<std::pair<quint16, QString>> names = {
        {1, family}, {2, "Regular"}, {4, family}, {6, postScript}};
    QByteArray out, strings;
    put(out, 0, 2);
    put(out, quint32(names.size()), 2);
    // The strings begin after a 6-byte header and 12 bytes a record, so at 54 for these four
    // names.
    put(out, quint32(6 + 12 * names.size()), 2);
    for (const auto& [id, name] : names) {
        QByteArray utf16;
        for (const QChar c : name)
            put(utf16, c.unicode(), 2);
        for (const quint32 value :
             std::initializer_list<quint32>{3, 1, 0x409, id, quint32(utf16.size()), quint32(strings.size())})
            put(out, value, 2);
        // Appended only after the record is written, because the record stores the length of
        // `strings` so far as this name's offset.
        strings += utf16;
    }
    return out + strings;
}

quint32 checksum(const QByteArray& table)
{
    // Without the padding, u32 would answer 0 for an incomplete last word and its bytes would drop
    // out of the sum. Ten bytes get two zeros, and a multiple of four gets none.
    const QByteArray padded = table + QByteArray((4 - table.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += Bytes{padded}.u32(at);
    return sum;
}

/// `font` with `table` in place of the one the directory entry at `record` points to: the new table goes at
/// the end, and the entry points at it.
QByteArray replaced(const QByteArray& font, qsizetype record, const QByteArray& table)
{
    // Tables have to start at a multiple of four bytes.
    QByteArray out = font + QByteArray((4 - font.size() % 4) % 4, '\0');
    const quint32 offset = quint32(out.size());
    out += table;
    qToBigEndian(checksum(table), out.data() + record + 4);
    qToBigEndian(offset, out.data() + record + 8);
    qToBigEndian(quint32(table.size()), out.data() + record + 12);
    return out;
}

} // namespace

QByteArray withLiningFigures(const QByteArray& font, const QString& family)
{
    const Bytes file{font};
    const Table cmap = findTable(file, "cmap"), gsub = findTable(file, "GSUB"),
                name = findTable(file, "name");
    if (cmap.record < 0 || gsub.record < 0 || name.record < 0)
        return font;
    Mapping mapping = readCmap(file, cmap.offset);
    const QList<qsizetype> lining = singleSubstitutions(file, gsub.offset, "lnum");
    bool changed = false;
    for (quint32 digit = '0'; digit <= '9'; ++digit) {
        const auto glyph = mapping.find(digit);
        // The first subtable that covers the digit's glyph decides, so repeated subtables do no
        // harm. A digit the font does not map is passed over.
        for (const qsizetype subtable : lining) {
            if (glyph == mapping.end())
                break;
            if (const auto figure = substitute(file, subtable, glyph->second)) {
                glyph->second = *figure;
                changed = true;
                break;
            }
        }
    }
    if (!changed)
        return font;
    // Replacing a table moves nothing ahead of it, so `name.record` still holds after the first
    // replacement.
    return replaced(replaced(font, cmap.record, writeCmap(mapping)), name.record, writeNames(family));
}

} // namespace velk
