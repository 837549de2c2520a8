#pragma once

#include <QList>
#include <QString>

#include <initializer_list>
#include <string_view>
#include <variant>

/// Lists the members of a record that travel as JSON. Their names are the keys, written in this order.
#define VELK_RECORD(...) \
    template <class Visitor> \
    void visitFields(Visitor& visitor) \
    { \
        visitor.fields(#__VA_ARGS__, __VA_ARGS__); \
    }

/// The same for a record that adds members to `Base`, whose own come first.
#define VELK_DERIVED_RECORD(Base, ...) \
    template <class Visitor> \
    void visitFields(Visitor& visitor) \
    { \
        Base::visitFields(visitor); \
        visitor.fields(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace velk::json {

class Visitor;
struct Value;

template <class T>
concept Record = requires(T record, Visitor& visitor) { record.visitFields(visitor); };

/// A member whose content, of whatever type, is passed over when reading.
struct Unread {};

struct RecordRef {
    void* record;
    void (*visit)(void* record, Visitor&);
};

struct ListRef {
    void* list;
    qsizetype (*size)(const void* list);
    Value (*at)(const void* list, qsizetype index);
    Value (*append)(void* list);
};

/// Points at one member of a record with its type erased, so that one reader and one writer serve them all.
struct Value : std::variant<Unread*, QString*, bool*, int*, quint64*, float*, double*, RecordRef, ListRef> {
    using variant::variant;
};

template <class T>
Value valueOf(T& member)
{
    if constexpr (Record<T>)
        return RecordRef{&member, [](void* self, Visitor& visitor) { static_cast<T*>(self)->visitFields(visitor); }};
    else
        return &member;
}

template <class T>
Value valueOf(QList<T>& member)
{
    using List = QList<T>;
    return ListRef{
        &member,
        [](const void* self) { return static_cast<const List*>(self)->size(); },
        [](const void* self, qsizetype i) { return valueOf(const_cast<T&>(static_cast<const List*>(self)->at(i))); },
        [](void* self) { return valueOf(static_cast<List*>(self)->emplaceBack()); },
    };
}

/// Is shown each listed member of a record.
class Visitor {
public:
    /// `names` is the comma-separated list of the members' keys.
    template <class... Members>
    void fields(std::string_view names, Members&... members)
    {
        namedFields(names, {valueOf(members)...});
    }

    /// A member for which reading also tells, in `came`, whether the text held it other than as null.
    template <class Member>
    void trackedField(std::string_view name, Member& member, bool& came)
    {
        field(name, valueOf(member), &came);
    }

protected:
    ~Visitor() = default;

private:
    virtual void field(std::string_view name, Value value, bool* came) = 0;
    void namedFields(std::string_view names, std::initializer_list<Value> values);
};

} // namespace velk::json
