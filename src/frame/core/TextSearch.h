#pragma once

#include "frame/core/VelkUIHelp.h"

namespace velk {

/// The form in which lists compare texts: a row matches when one of its keys contains the key of the search.
inline QString searchKey(const QString& text)
{
    return VelkUIHelp::RemoveDiacritics(text).toUpper();
}

} // namespace velk
