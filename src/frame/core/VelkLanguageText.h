#pragma once

#include <QHash>
#include <QTranslator>

namespace velk {

/// Answers the texts that QML marks with qsTrId. A key that the current table lacks keeps the text it had.
class VelkLanguageText : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char* disambiguation,
                      int count) const override;

private:
    mutable QHash<QString, QString> m_shown;
};

} // namespace velk
