#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <span>
#include <utility>

namespace velk::json {
namespace {

constexpr std::size_t MaxDepth = 64;

template <class Target, class Number>
bool fits(Number number)
{
    using Limits = std::numeric_limits<Target>;
    if constexpr (std::floating_point<Target>)
        return std::abs(static_cast<double>(number)) <= Limits::max();
    else if constexpr (std::integral<Number>)
        return std::in_range<Target>(number);
    else
        return std::trunc(number) == number && number >= Limits::min() && number < std::ldexp(1.0, Limits::digits);
}

/// Fills a record as the parser goes, without building a document. A handler that returns false stops it.
class Reader final : public nlohmann::json::json_sax_t, private Visitor {
public:
    explicit Reader(Value root) : m_member{.value = root} {}

    bool null() override
    {
        m_member.came = nullptr;
        next();
        return !m_open.empty();
    }

    bool boolean(bool flag) override { return store(next(), flag); }
    bool string(string_t& text) override { return store(next(), QString::fromStdString(text)); }
    bool number_integer(number_integer_t number) override { return storeNumber(number); }
    bool number_unsigned(number_unsigned_t number) override { return storeNumber(number); }
    bool number_float(number_float_t number, const string_t&) override { return storeNumber(number); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool start_array(std::size_t) override { return open<ListRef>(); }
    bool end_array() override { return close(); }
    bool end_object() override { return close(); }

    bool start_object(std::size_t) override
    {
        if (!open<RecordRef>())
            return false;
        if (const auto* ref = std::get_if<RecordRef>(&m_open.back().container))
            ref->visit(ref->record, *this);
        return true;
    }

    bool key(string_t& name) override
    {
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
        const Value target = next();
        const auto storeAs = [&]<class T>(T) { return fits<T>(number) && store(target, static_cast<T>(number)); };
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

    template <class Ref>
    bool open()
    {
        const Value target = next();
        m_open.push_back({target, m_members.size()});
        return m_open.size() <= MaxDepth && (std::holds_alternative<Ref>(target) || isUnread(target));
    }

    bool close()
    {
        m_members.resize(m_open.back().firstMember);
        m_open.pop_back();
        m_member = {};
        return true;
    }

    void field(std::string_view name, Value value, bool* came) override { m_members.push_back({name, value, came}); }

    std::vector<Open> m_open;
    std::vector<Member> m_members; ///< Of all open records, the innermost last.
    Member m_member;               ///< The one that the last key named.
};

} // namespace

bool detail::read(const QByteArray& text, Value target)
{
    Reader reader(target);
    return nlohmann::json::sax_parse(text.cbegin(), text.cend(), &reader);
}

} // namespace velk::json
