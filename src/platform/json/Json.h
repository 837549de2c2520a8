#pragma once

#include "platform/json/Record.h"

#include <QByteArray>

#include <optional>

namespace velk::json {

enum class Layout { Compact, Indented };

namespace detail {
bool read(const QByteArray& text, Value target);
QByteArray write(Value source, Layout layout);
} // namespace detail

/// Reads a record. Unknown keys are passed over; missing and null ones leave the member at its default.
/// Gives none for a text that is not a JSON object or has a member of the wrong type.
template <Record T>
std::optional<T> read(const QByteArray& text)
{
    T record{};
    if (!detail::read(text, valueOf(record)))
        return std::nullopt;
    return record;
}

/// Writes every listed member as UTF-8, a text without value as "", and never null.
template <Record T>
QByteArray write(const T& record, Layout layout = Layout::Compact)
{
    return detail::write(valueOf(const_cast<T&>(record)), layout);
}

/// `text` as a JSON string, with its quotation marks.
inline QByteArray quoted(QString text)
{
    return detail::write(valueOf(text), Layout::Compact);
}

} // namespace velk::json
