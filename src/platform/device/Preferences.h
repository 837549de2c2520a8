#pragma once

#include <QJsonObject>
#include <QString>

namespace velk {

/// Small values kept between runs, in one file of the data folder. Every change is saved at once, unless
/// changes are held; when saving fails, the values still hold for this run.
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

    /// Keeps changes in memory until `save`, so that a burst of them costs one write to the disk.
    void hold();
    /// Writes what is held, if anything has changed, and saves every change at once again.
    void save();

private:
    void store(const QString& key, const QJsonValue& value);

    QJsonObject m_values;
    bool m_holding = false;
    bool m_unsaved = false;
};

} // namespace velk
