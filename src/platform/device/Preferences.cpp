/*
 * Keeps the preferences as one JSON object in memory, loaded on construction and written back
 * whole. Both kinds of setter end in `store`, which decides whether a write is due.
 */
#include "platform/device/Preferences.h"

#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/service/Service.h"

#include <QJsonDocument>

#include <utility>

namespace velk {

Preferences::Preferences()
{
    const auto content = service<DataFolder>().read(fileName);
    if (!content)
        return;
    const auto document = QJsonDocument::fromJson(*content);
    if (!document.isObject())
        log::warning("Preferences | the stored preferences are corrupt and are ignored");
    // Empty when the document is not an object, so every lookup then gives its fallback.
    m_values = document.object();
}

bool Preferences::has(const QString& key) const
{
    return m_values.contains(key);
}

QString Preferences::text(const QString& key, const QString& fallback) const
{
    return m_values.value(key).toString(fallback);
}

void Preferences::setText(const QString& key, const QString& value)
{
    store(key, value);
}

int Preferences::integer(const QString& key, int fallback) const
{
    // The fallback also stands in for a value that is not a whole number, such as a text.
    return m_values.value(key).toInt(fallback);
}

void Preferences::setInteger(const QString& key, int value)
{
    store(key, value);
}

bool Preferences::flag(const QString& key) const
{
    return text(key) == "True";
}

void Preferences::setFlag(const QString& key, bool value)
{
    setText(key, value ? "True" : "False");
}

void Preferences::hold()
{
    m_holding = true;
}

void Preferences::save()
{
    m_holding = false;
    // Cleared as the write is handed over, so saving again without a change writes nothing.
    if (std::exchange(m_unsaved, false))
        service<DataFolder>().writeSoon(fileName, QJsonDocument(m_values).toJson(),
                                        DataFolder::Access::OwnerOnly);
}

void Preferences::store(const QString& key, const QJsonValue& value)
{
    // A missing key gives an undefined value, which equals no text or number, so even an empty
    // text is stored the first time.
    if (m_values.value(key) == value)
        return;
    m_values.insert(key, value);
    m_unsaved = true;
    if (!m_holding)
        save();
}

} // namespace velk
