#pragma once

#include "frame/core/VelkUIHelp.h"

#include <algorithm>

namespace velk {

/// The form in which lists compare texts: a row matches when one of its keys contains the key of the search.
inline QString searchKey(const QString& text)
{
    const bool plain = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 128; });
    return (plain ? text : VelkUIHelp::RemoveDiacritics(text)).toUpper();
}

} // namespace velk
