#pragma once

#include "frame/core/KeyTable.h"

namespace velk {

/// The colour table of the current style.
class I18nStyle : public KeyTable {
public:
    I18nStyle();

    static I18nStyle& Instance();
    static QStringList GetStyles();

    static QString GetStyle();
    static void SetStyle(const QString& newStyle);
    static void SetPath(const QString& stylePath);
    static void Configure(const Settings& settings);

    /// The hexadecimal digits of the colour `key`; the key itself when it is missing.
    QString __(const QString& key, const QVariantList& args = {});
};

} // namespace velk
