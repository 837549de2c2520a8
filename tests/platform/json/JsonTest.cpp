/*
 * Pins down how records are written to JSON and read back, using a small set of nested and derived
 * types. Reading is lenient about keys a record does not list, but strict about the syntax and
 * about values that do not fit a listed member. The tests move from plain writing, through a round
 * trip, to tolerated oddities and finally refusals.
 */
#include "platform/json/Json.h"
#include "support/Support.h"

namespace velk::json {
namespace {

struct Inner {
    QString text;
    float ratio = 0;

    VELK_RECORD(text, ratio)
};

struct Base {
    bool zebra = false;
    int count = 0;

    VELK_RECORD(zebra, count)
};

struct Outer : Base {
    quint64 big = 0;
    double exact = 0;
    Inner inner;
    QList<Inner> inners;
    QStringList texts;
    // Left out of the record list below, with a default other than zero, so a read that touched it
    // would show.
    int unlisted = 7;

    VELK_DERIVED_RECORD(Base, big, exact, inner, inners, texts)
};

TEST(Json, WritesEveryListedMemberInOrderAndNeverNull)
{
    Outer record;
    // JSON has no NaN, so it is written as 0.0; likewise a null string is written as "".
    record.exact = qQNaN();
    EXPECT_EQ(
        write(record),
        R"({"zebra":false,"count":0,"big":0,"exact":0.0,"inner":{"text":"","ratio":0.0},"inners":[],"texts":[]})");
}

TEST(Json, ReadsBackWhatItWrites)
{
    // The values sit at the limits: the lowest int, the highest quint64, which a double could not
    // hold exactly, and a float 0.1 that must not come back with the extra digits of its double
    // form.
    const QByteArray text =
        R"({"zebra":true,"count":-2147483648,"big":18446744073709551615,"exact":48.85661234567891,)"
        R"("inner":{"text":"é\"\\\n\u0000😀","ratio":0.1},"inners":[{"text":"a","ratio":1.0},{"text":"b","ratio":2.5}],)"
        R"("texts":["x",""]})";
    EXPECT_EQ(write(read<Outer>(text).value()), text);
}

/// Over the largest double by a digit, in as many digits as it has.
const QByteArray largest = '2' + QByteArray(308, '0');

TEST(Json, TellsAbsentFromEmptyAndPassesOverUnknownKeys)
{
    const Outer record =
        read<Outer>(R"({"other":{"count":5,"list":[1,{"zebra":true}]},"Zebra":true,"unlisted":1,
        "inners":[{"text":""},{"text":null},null,{"ratio":3e-400,"huge":1e400}],"inner":null,"texts":null,
        "far":[-1e999,{"x":1)" +
                    QByteArray(400, '0') + R"(},)" + largest + R"(],"count":4.0,"\"1e999":1e999})")
            .value();

    EXPECT_EQ(record.count, 4);
    EXPECT_FALSE(record.zebra);
    EXPECT_EQ(record.unlisted, 7);
    // A null for a member leaves its default, here a null string, whereas "" gives an empty string
    // that is not null. A null inside a list still counts as an element, hence the four inners.
    EXPECT_TRUE(record.inner.text.isNull());
    ASSERT_EQ(record.inners.size(), 4);
    EXPECT_FALSE(record.inners[0].text.isNull());
    EXPECT_TRUE(record.inners[1].text.isNull());
    // 3e-400 is too small for the type and becomes 0, while a number too large is refused unless
    // its key is unknown, as with "huge".
    EXPECT_EQ(record.inners[3].ratio, 0);

    // A half of a UTF-16 pair without its other half is read as a decoder reads it, and passed over unread.
    const Outer halves = read<Outer>(R"({"half":"\ud800","low":["\udc00\\ud800\u0041"],)"
                                     R"("texts":["\ud83d\ude00\ude00\ud83d","\ud800\ud800\udc00"]})")
                             .value();
    // In the first text the leading pair makes the emoji and the two stray halves become one
    // U+FFFD each. In the second the first half is stray and the next two form a pair.
    EXPECT_EQ(halves.texts, QStringList({QStringLiteral("😀\ufffd\ufffd"), QStringLiteral("\ufffd𐀀")}));

    // However deep it goes, and whatever its members are named.
    const QByteArray deep = R"({"other":)" + QByteArray(R"([{"count":1,"inners":)").repeated(100'000) +
                            "null" + QByteArray("}]").repeated(100'000) + R"(,"count":2})";
    // Each repeat opens a list and an object, 200,000 levels in all, so a skip that recursed per
    // level could exhaust the stack. The nested "count":1 must not reach the outer record.
    EXPECT_EQ(read<Outer>(deep).value().count, 2);
}

TEST(Json, RefusesWhatDoesNotFitTheRecord)
{
    // Some cases lie just past a limit: 2147483648 is one more than an int holds, and 1e300 fits a
    // double but not the float ratio. The two under "other" show that even a skipped number must
    // be well formed, and the last holds a byte that is not valid UTF-8.
    const QByteArrayList texts{"",
                               "<html>",
                               "null",
                               "[]",
                               "3",
                               R"({"count":1)",
                               "{}{}",
                               R"({"count":"1"})",
                               R"({"count":1.5})",
                               R"({"count":2147483648})",
                               R"({"count":1e30})",
                               R"({"big":-1})",
                               R"({"zebra":1})",
                               R"({"inner":[]})",
                               R"({"inners":{}})",
                               R"({"texts":[1]})",
                               R"({"inner":{"ratio":1e300}})",
                               R"({"exact":1e400})",
                               R"({"exact":)" + largest + '}',
                               R"({"inners":[{"ratio":-1e400}]})",
                               R"({"other":01e400})",
                               R"({"other":1e400-1})",
                               "{\"texts\":[\"\xff\"]}"};
    for (const QByteArray& text : texts)
        EXPECT_FALSE(read<Outer>(text)) << text.left(40).constData();
}

} // namespace
} // namespace velk::json
