#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// Stands between the raw text of a field and the text that it shows.
class InputFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("InputFilter is an interface")

public:
    using QObject::QObject;

    /// The raw text once the user has changed the display of `raw` into `typed`.
    Q_INVOKABLE virtual QString rawAfterEdit(const QString& raw, const QString& typed) const = 0;
    Q_INVOKABLE virtual QString shown(const QString& raw) const { return raw; }
};

/// Keeps digits, and shows them in the places of a pattern's "#": "##/##/####" shows 0105 as 01/05.
class DigitPattern : public InputFilter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern MEMBER m_pattern NOTIFY patternChanged)

public:
    using InputFilter::InputFilter;

    QString rawAfterEdit(const QString& raw, const QString& typed) const override;
    QString shown(const QString& raw) const override;

Q_SIGNALS:
    void patternChanged();

private:
    QString m_pattern;
};

class VelkInputFormaters : public InputFilter {
    Q_OBJECT
    QML_ELEMENT

public:
    using InputFilter::InputFilter;

    static QString ForceUpperCase(const QString& text) { return text.toUpper(); }
    QString rawAfterEdit(const QString&, const QString& typed) const override
    {
        return ForceUpperCase(typed);
    }
};

} // namespace velk
