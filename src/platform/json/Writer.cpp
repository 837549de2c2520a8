/*
 * Turns a record into JSON text by building a tree of nodes and dumping it once. NodeMaker chooses
 * the node by the member's type; for a record it sends an ObjectWriter through the members, which
 * calls `toNode` for each, so records and lists nest to any depth. The ordered node type keeps
 * keys in the order visited.
 */
#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace velk::json {
namespace {

using Node = nlohmann::ordered_json;

Node toNode(const Value& value);

class ObjectWriter final : public Visitor {
public:
    Node object = Node::object();

private:
    void field(std::string_view name, Value value, bool*) override { object[std::string(name)] = toNode(value); }
};

struct NodeMaker {
    Node operator()(Unread*) const { return ""; }
    Node operator()(QString* text) const { return text->toStdString(); }
    // Takes bool too, which comes out as true or false.
    Node operator()(std::integral auto* number) const { return *number; }
    // JSON has no NaN or infinity, so either is written as 0.0.
    Node operator()(double* number) const { return std::isfinite(*number) ? *number : 0.0; }

    /// Goes through the shortest digits, so that 0.1f is written 0.1 and not 0.10000000149011612.
    Node operator()(float* number) const
    {
        std::array<char, 32> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), *number).ptr;
        double widened = 0;
        std::from_chars(digits.data(), end, widened);
        return (*this)(&widened);
    }

    Node operator()(RecordRef ref) const
    {
        ObjectWriter writer;
        ref.visit(ref.record, writer);
        // A member is not moved on return by itself; without the move the whole subtree would be
        // copied.
        return std::move(writer.object);
    }

    Node operator()(ListRef ref) const
    {
        Node array = Node::array();
        for (qsizetype i = 0; i < ref.size(ref.list); ++i)
            array.push_back(toNode(ref.at(ref.list, i)));
        return array;
    }
};

Node toNode(const Value& value)
{
    return std::visit(NodeMaker(), value);
}

} // namespace

QByteArray detail::write(Value source, Layout layout)
{
    const int indent = layout == Layout::Indented ? 4 : -1;
    // An indent of -1 puts everything on one line. With `replace`, invalid UTF-8 becomes a
    // replacement character instead of throwing.
    return QByteArray::fromStdString(toNode(source).dump(indent, ' ', false, Node::error_handler_t::replace));
}

} // namespace velk::json
