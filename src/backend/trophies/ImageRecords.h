#pragma once

#include "platform/json/Record.h"

namespace velk {

/// A bundle or a picture. The version keys the download cache.
struct ImageVC {
    QString url;
    int version = 0;
    QString file_name;

    VELK_RECORD(url, version, file_name)
};

/// The same with its version as a text.
struct ImageInfo {
    QString url;
    QString version;
    QString file_name;

    /// 0 when `version` is not an unsigned number.
    quint32 versionNumber() const { return version.toUInt(); }

    VELK_RECORD(url, version, file_name)
};

} // namespace velk
