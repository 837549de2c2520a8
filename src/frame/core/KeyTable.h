#pragma once

#include <QHash>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace velk {

/// Texts by key, read from the JSON resource of the current code: a locale or a style.
class KeyTable {
public:
    /// Each member that is given replaces the table's own.
    struct Settings {
        std::optional<QString> path;
        std::optional<QString> code;
        std::optional<bool> logMissing;
        std::optional<QStringList> codes;
    };

    QStringList keys();
    /// The texts of every form that `key` has; none for a plain text or a missing key.
    QStringList formsOf(const QString& key) const { return m_entries.value(key).forms.values(); }
    /// Changes whenever the table's content does.
    int revision() const { return m_revision; }

    /// The plural form of `key` that suits the first argument; the key itself when it lacks that form.
    QString FindSingularOrPlural(const QString& key, const QVariantList& args) const;
    /// 0 or 1 for exactly that amount, whatever its sign; 2 or more otherwise.
    static int GetCountAmount(const QVariantList& args);
    static bool IsNumeric(const QVariant& value);

    /// One text, or its plural forms.
    struct Entry {
        QString text;
        QHash<QString, QString> forms;

        bool operator==(const Entry&) const = default;
    };

protected:
    enum class Layout { Flat, Grouped };

    KeyTable(QString subject, Layout layout, QString path, QString code, QStringList codes);

    /// Applies `settings` and reloads. When that fails, the previous texts stay.
    void configure(const Settings& settings);
    /// The text of `key` with "{0}", "{1}"... filled in; null when the key is missing.
    QString lookUp(const QString& key, const QVariantList& args);
    /// The first of `forms` that `key` has, filled in likewise; null when it has none of them.
    QString lookUpForm(const QString& key, const QStringList& forms, const QVariantList& args);

    const QString& code() const { return m_code; }
    bool logsMissing() const { return m_logMissing; }

private:
    void load();

    QString m_subject;
    Layout m_layout;
    QString m_path;
    QString m_code;
    QStringList m_codes;
    bool m_logMissing = true;
    QHash<QString, Entry> m_entries;
    int m_revision = 0;
};

/// A locale or a style, as offered to the user.
struct NamedCode {
    QString code;
    QString name;

    bool operator==(const NamedCode&) const = default;
};

/// `codes` with their names, ordered by name.
QList<NamedCode> orderedByName(const QStringList& codes,
                               const std::function<QString(const QString&)>& nameOf);

} // namespace velk
