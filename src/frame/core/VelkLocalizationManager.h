#pragma once

#include "frame/core/I18n.h"
#include "frame/core/SingletonClass.h"
#include "frame/core/VelkLanguageText.h"

namespace velk {

/// Chooses the language when it wakes, switches it, and has the marked texts follow.
class VelkLocalizationManager : public SingletonClass<VelkLocalizationManager> {
    Q_OBJECT

public:
    /// The stored language; on a first run, English on an English device and French on any other.
    void InitLanguage();
    void SetLanguage(const QString& locale);
    /// Marked texts translate themselves when they are made, so this only acts after a change of table.
    void TranslateScene();

    QString __(const QString& key) const;
    QString GetCurrentLocale() const;
    QList<NamedCode> GetLocalesDict() const;
    const QList<PhoneCode>& PhoneCodes() const;
    QString GetCurrentPhonePrefix() const;

Q_SIGNALS:
    void languageChanged();

protected:
    void VelkAwake() override;

private:
    VelkLanguageText m_markedTexts;
    int m_translatedRevision = 0;
};

} // namespace velk
