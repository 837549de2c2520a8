/*
 * Loads a JSON table for one code and answers look-ups by key, filling numbered placeholders and
 * choosing plural forms. Loading happens on configure, or on a look-up while the table is empty. A
 * new table is built aside and replaces the old one only when it is whole and different, so a bad
 * resource leaves the earlier texts in use. A null result means a missing key; an empty one is a
 * real text.
 */
#include "frame/core/KeyTable.h"

#include "frame/core/Resources.h"
#include "platform/device/Log.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace velk {
namespace {

// Later groups win, so their order in the file must survive parsing.
using Json = nlohmann::ordered_json;
using Entries = QHash<QString, KeyTable::Entry>;

QString textOf(const Json& value)
{
    // A number or boolean keeps its JSON spelling: 3 becomes "3".
    return QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
}

bool merge(Entries& entries, const Json& group)
{
    if (!group.is_object())
        return false;
    for (const auto& [key, value] : group.items()) {
        // A repeated key updates the earlier entry: a plain value replaces it together with its
        // forms, while an object adds or replaces single forms and leaves the others.
        KeyTable::Entry& entry = entries[QString::fromStdString(key)];
        if (!value.is_object()) {
            entry = {.text = textOf(value)};
            continue;
        }
        for (const auto& [form, text] : value.items())
            entry.forms.insert(QString::fromStdString(form), textOf(text));
    }
    return true;
}

bool mergeGroups(Entries& entries, const Json& groups)
{
    return groups.is_object() && std::all_of(groups.begin(), groups.end(),
                                             [&](const Json& group) { return merge(entries, group); });
}

/// One pass, so that an argument which itself holds a placeholder stays as it is.
QString filled(const QString& text, const QVariantList& args)
{
    static const QRegularExpression placeholder(R"(\{(\d{1,2})\})");
    // Empty rather than null, so an empty translation is not taken for a missing one.
    QString result = "";
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(text)) {
        const int index = match.captured(1).toInt();
        // With the one argument "3", "{0} of {1}" gives "3 of {1}": copied has not moved, so the
        // placeholder is written out with the text around it.
        if (index >= args.size())
            continue;
        result += text.mid(copied, match.capturedStart() - copied) + args[index].toString();
        copied = match.capturedEnd();
    }
    return result.append(text.mid(copied));
}

} // namespace

KeyTable::KeyTable(QString subject, Layout layout, QString path, QString code, QStringList codes)
    : m_subject(std::move(subject)), m_layout(layout), m_path(std::move(path)), m_code(std::move(code)),
      m_codes(std::move(codes))
{
}

void KeyTable::configure(const Settings& settings)
{
    m_path = settings.path.value_or(m_path);
    m_code = settings.code.value_or(m_code);
    m_logMissing = settings.logMissing.value_or(m_logMissing);
    m_codes = settings.codes.value_or(m_codes);
    load();
}

void KeyTable::load()
{
    if (!m_codes.contains(m_code)) {
        if (m_logMissing)
            log::info("Missing: " + m_subject + " [" + m_code + "] not found in supported list");
        // The entries loaded before stay in use.
        return;
    }
    const QString resource = m_path + m_code;
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the merge.
    const Json document =
        Json::parse(readResource(resource + ".json").value_or("").toStdString(), nullptr, false);
    Entries entries;
    if (!(m_layout == Layout::Grouped ? mergeGroups(entries, document) : merge(entries, document))) {
        log::error("KeyTable | the resource " + resource + " is missing or malformed");
    } else if (entries != m_entries) {
        // m_revision counts real changes; reading the same table again leaves it as it is.
        m_entries = std::move(entries);
        ++m_revision;
    }
}

QStringList KeyTable::keys()
{
    if (m_entries.isEmpty())
        load();
    QStringList keys = m_entries.keys();
    // The hash has no fixed order, so sorting makes the result repeatable.
    keys.sort();
    return keys;
}

QString KeyTable::lookUp(const QString& key, const QVariantList& args)
{
    if (m_entries.isEmpty())
        load();
    const auto entry = m_entries.constFind(key);
    if (entry == m_entries.cend())
        return {};
    return filled(entry->forms.isEmpty() ? entry->text : FindSingularOrPlural(key, args), args);
}

QString KeyTable::lookUpForm(const QString& key, const QStringList& forms, const QVariantList& args)
{
    if (m_entries.isEmpty())
        load();
    const auto own = m_entries.value(key).forms;
    // The order of the argument decides, not that of the table.
    const auto found =
        std::ranges::find_if(forms, [&own](const QString& form) { return own.contains(form); });
    return found == forms.end() ? QString() : filled(own.value(*found), args);
}

QString KeyTable::FindSingularOrPlural(const QString& key, const QVariantList& args) const
{
    const int amount = GetCountAmount(args);
    const QString form = amount == 0 ? "zero" : amount == 1 ? "one" : "other";
    const auto forms = m_entries.value(key).forms;
    if (m_logMissing && !forms.contains(form))
        log::info("Missing singPlurKey:" + form + " for:" + key);
    // A missing form gives the key itself, so this text is not null.
    return forms.value(form, key);
}

int KeyTable::GetCountAmount(const QVariantList& args)
{
    // Without a number in first place the form is "zero".
    if (args.isEmpty() || !IsNumeric(args.first()))
        return 0;
    const double exact = std::abs(args.first().toDouble());
    const double rounded = std::fmin(std::nearbyint(exact), std::numeric_limits<int>::max());
    // 1.2 rounds to 1 but counts as 2, so "one" is kept for exactly 1, and a fraction such as 0.4
    // is not "zero"; -1 counts as 1. The cap above keeps the conversion within int.
    return rounded < 2 && rounded != exact ? 2 : int(rounded);
}

bool KeyTable::IsNumeric(const QVariant& value)
{
    using enum QMetaType::Type;
    constexpr std::array numbers{Bool,  Short,    UShort,    Int,   UInt,  Long,
                                 ULong, LongLong, ULongLong, Float, Double};
    return std::ranges::count(numbers, value.typeId()) > 0;
}

QList<NamedCode> orderedByName(const QStringList& codes, const std::function<QString(const QString&)>& nameOf)
{
    QList<NamedCode> named;
    for (const QString& code : codes)
        named.append({code, nameOf(code)});
    // Stable, so codes with equal names keep their given order.
    std::stable_sort(named.begin(), named.end(), [](const NamedCode& a, const NamedCode& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    return named;
}

} // namespace velk
