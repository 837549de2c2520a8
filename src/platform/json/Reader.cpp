#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

namespace velk::json {
namespace {

template <class Target, class Number>
bool fits(Number number)
{
    using Limits = std::numeric_limits<Target>;
    if constexpr (std::floating_point<Target>)
        return std::abs(static_cast<double>(number)) <= Limits::max();
    else if constexpr (std::integral<Number>)
        return std::in_range<Target>(number);
    else
        return std::trunc(number) == number && number >= Limits::min() &&
               number < std::ldexp(1.0, Limits::digits);
}

/// Whether the parser, which refuses a number that a double cannot hold, would stop at this sound number.
bool overflows(QByteArrayView token)
{
    // Without a power of ten, only a number written in as many characters as the largest double has digits
    // can fall out of range either way; most numbers are therefore passed at a glance.
    constexpr qsizetype digitsOfTheLargest = std::numeric_limits<double>::max_exponent10 + 1;
    if (token.size() < digitsOfTheLargest && !token.contains('e') && !token.contains('E'))
        return false;
    static const QRegularExpression number(
        QRegularExpression::anchoredPattern(R"(-?(0|[1-9]\d*)(?:\.(\d+))?(?:[eE]([-+]?\d+))?)"));
    double value = 0;
    if (std::from_chars(token.begin(), token.end(), value).ec != std::errc::result_out_of_range)
        return false;
    const QRegularExpressionMatch parts = number.match(QString::fromLatin1(token));
    if (!parts.hasMatch())
        return false;
    // It is huge or tiny: the power of ten of its first digit, roughly, tells which.
    bool fits = false;
    const QString written = parts.captured(3);
    qint64 exponent = written.toLongLong(&fits);
    if (!fits)
        exponent = written.startsWith('-') ? -(qint64(1) << 40) : qint64(1) << 40;
    const QString whole = parts.captured(1);
    const qsizetype firstDigit =
        whole == "0" ? -parts.captured(2).indexOf(QRegularExpression("[1-9]")) : whole.size();
    return firstDigit + exponent > 0;
}

/// The UTF-16 unit of the escape "\\uXXXX" at `at`, if there is one there.
std::optional<char16_t> escapedUnit(const QByteArray& text, qsizetype at)
{
    constexpr qsizetype length = 6;
    if (at + length > text.size() || text[at] != '\\' || text[at + 1] != 'u')
        return std::nullopt;
    const QByteArrayView digits = QByteArrayView(text).sliced(at + 2, 4);
    if (!std::ranges::all_of(digits,
                             [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); }))
        return std::nullopt;
    unsigned unit = 0;
    std::from_chars(digits.begin(), digits.end(), unit, 16);
    return char16_t(unit);
}

/// `text` made readable by the parser, which stops at what JSON allows but no text or double can hold:
/// each number out of range is written as 0, and `tooLarge` gets their ranks among its numbers, so that a
/// member that takes one refuses it while the others pass over it; each half of a UTF-16 pair that comes
/// without its other half is written as U+FFFD, as a text decoder does.
QByteArray withinRange(const QByteArray& text, std::vector<size_t>& tooLarge)
{
    constexpr std::string_view numberCharacters = "0123456789+-.eE";
    constexpr qsizetype escapeLength = 6;
    QByteArray result;
    qsizetype copied = 0;
    const auto replace = [&](qsizetype at, qsizetype end, QByteArrayView with) {
        result += QByteArrayView(text).sliced(copied, at - copied);
        result += with;
        copied = end;
    };
    size_t rank = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                const std::optional<char16_t> unit = escapedUnit(text, at);
                if (!unit || !QChar::isSurrogate(*unit)) {
                    at += text[at] == '\\';
                    continue;
                }
                const std::optional<char16_t> low = escapedUnit(text, at + escapeLength);
                if (QChar::isHighSurrogate(*unit) && low && QChar::isLowSurrogate(*low)) {
                    at += 2 * escapeLength - 1;
                    continue;
                }
                replace(at, at + escapeLength, "\\ufffd");
                at += escapeLength - 1;
            }
            continue;
        }
        if (text[at] != '-' && !std::isdigit(static_cast<unsigned char>(text[at])))
            continue;
        qsizetype end = at;
        while (end < text.size() && numberCharacters.find(text[end]) != std::string_view::npos)
            ++end;
        if (overflows(QByteArrayView(text).sliced(at, end - at))) {
            tooLarge.push_back(rank);
            replace(at, end, "0");
        }
        ++rank;
        at = end - 1;
    }
    return copied == 0 ? text : result + text.sliced(copied);
}

/// Fills a record as the parser goes, without building a document. A handler that returns false stops it.
class Reader final : public nlohmann::json::json_sax_t, private Visitor {
public:
    Reader(Value root, std::span<const size_t> tooLarge) : m_member{.value = root}, m_tooLarge(tooLarge) {}

    bool null() override
    {
        if (m_skipped > 0)
            return true;
        m_member.came = nullptr;
        next();
        return !m_open.empty();
    }

    bool boolean(bool flag) override { return m_skipped > 0 || store(next(), flag); }
    bool string(string_t& text) override
    {
        return m_skipped > 0 || store(next(), QString::fromStdString(text));
    }
    bool number_integer(number_integer_t number) override { return storeNumber(number); }
    bool number_unsigned(number_unsigned_t number) override { return storeNumber(number); }
    bool number_float(number_float_t number, const string_t&) override { return storeNumber(number); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override
    {
        return false;
    }

    bool start_array(std::size_t) override { return open<ListRef>(); }
    bool end_array() override { return close(); }
    bool end_object() override { return close(); }

    bool start_object(std::size_t) override
    {
        if (!open<RecordRef>())
            return false;
        if (const auto* ref = m_skipped > 0 ? nullptr : std::get_if<RecordRef>(&m_open.back().container))
            ref->visit(ref->record, *this);
        return true;
    }

    bool key(string_t& name) override
    {
        if (m_skipped > 0)
            return true;
        const auto members = std::span(m_members).subspan(m_open.back().firstMember);
        const auto found = std::ranges::find(members, std::string_view(name), &Member::name);
        m_member = found == members.end() ? Member() : *found;
        return true;
    }

private:
    struct Member {
        std::string_view name;
        Value value;
        bool* came = nullptr;
    };

    struct Open {
        Value container;
        std::size_t firstMember;
    };

    static bool isUnread(const Value& value) { return std::holds_alternative<Unread*>(value); }

    template <class T>
    static bool store(const Value& target, T content)
    {
        T* const* member = std::get_if<T*>(&target);
        if (member)
            **member = std::move(content);
        return member || isUnread(target);
    }

    template <class Number>
    bool storeNumber(Number number)
    {
        const bool tooLarge = !m_tooLarge.empty() && m_tooLarge.front() == m_numbers;
        ++m_numbers;
        if (tooLarge)
            m_tooLarge = m_tooLarge.subspan(1);
        if (m_skipped > 0)
            return true;
        const Value target = next();
        if (tooLarge)
            return isUnread(target);
        const auto storeAs = [&]<class T>(T) {
            return fits<T>(number) && store(target, static_cast<T>(number));
        };
        return storeAs(int()) || storeAs(quint64()) || storeAs(float()) || storeAs(double());
    }

    /// Where the value that the parser just met belongs.
    Value next()
    {
        if (const auto* ref = m_open.empty() ? nullptr : std::get_if<ListRef>(&m_open.back().container))
            return ref->append(ref->list);
        if (m_member.came)
            *m_member.came = true;
        return std::exchange(m_member, {}).value;
    }

    /// An object or array that nothing takes is only counted, however deep it goes.
    template <class Ref>
    bool open()
    {
        if (m_skipped > 0) {
            ++m_skipped;
            return true;
        }
        const Value target = next();
        if (isUnread(target)) {
            m_skipped = 1;
            return true;
        }
        m_open.push_back({target, m_members.size()});
        return std::holds_alternative<Ref>(target);
    }

    bool close()
    {
        if (m_skipped > 0) {
            --m_skipped;
            return true;
        }
        m_members.resize(m_open.back().firstMember);
        m_open.pop_back();
        m_member = {};
        return true;
    }

    void field(std::string_view name, Value value, bool* came) override
    {
        m_members.push_back({name, value, came});
    }

    std::vector<Open> m_open;
    std::vector<Member> m_members;      ///< Of all open records, the innermost last.
    Member m_member;                    ///< The one that the last key named.
    std::span<const size_t> m_tooLarge; ///< The ranks of the numbers to come that are out of any range.
    size_t m_numbers = 0;               ///< Met so far.
    size_t m_skipped = 0;               ///< The depth reached in an object or array that nothing takes.
};

} // namespace

bool detail::read(const QByteArray& text, Value target)
{
    std::vector<size_t> tooLarge;
    const QByteArray readable = withinRange(text, tooLarge);
    Reader reader(target, tooLarge);
    return nlohmann::json::sax_parse(readable.cbegin(), readable.cend(), &reader);
}

} // namespace velk::json
