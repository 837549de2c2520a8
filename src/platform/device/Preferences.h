#pragma once

#include <QJsonObject>
#include <QString>

namespace velk {

/// Small values kept between runs, in one file of the data folder. Every change is saved at once; when
/// saving fails, the values still hold for this run.
class Preferences {
public:
    static constexpr const char* fileName = "preferences.json";

    Preferences();

    bool has(const QString& key) const;

    QString text(const QString& key, const QString& fallback = "") const;
    void setText(const QString& key, const QString& value);

    int integer(const QString& key, int fallback = 0) const;
    void setInteger(const QString& key, int value);

    /// Flags are the texts "True" and "False"; a missing one is false.
    bool flag(const QString& key) const;
    void setFlag(const QString& key, bool value);

private:
    void store(const QString& key, const QJsonValue& value);

    QJsonObject m_values;
};

} // namespace velk
