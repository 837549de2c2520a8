/*
 * Pairs each name in a stringified member list with the value at the same position.
 */
#include "platform/json/Record.h"

namespace velk::json {

void Visitor::namedFields(std::string_view names, std::initializer_list<Value> values)
{
    std::size_t end = 0;
    for (const Value& value : values) {
        const std::size_t start = names.find_first_not_of(", ", end);
        // After the last name this is npos, and `substr` then stops at the end of the text.
        end = names.find(',', start);
        field(names.substr(start, end - start), value, nullptr);
    }
}

} // namespace velk::json
