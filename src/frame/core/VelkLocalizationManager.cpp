#include "frame/core/VelkLocalizationManager.h"

#include "platform/device/Preferences.h"
#include "platform/device/SystemInfo.h"

#include <QCoreApplication>

#include <utility>

namespace velk {
namespace {

constexpr auto languageKey = "Language";

} // namespace

void VelkLocalizationManager::VelkAwake()
{
    InitLanguage();
    QCoreApplication::installTranslator(&m_markedTexts);
}

void VelkLocalizationManager::InitLanguage()
{
    const bool english = service<SystemInfo>().language == QLocale::English;
    SetLanguage(service<Preferences>().text(languageKey, english ? "en-US" : "fr-FR"));
}

void VelkLocalizationManager::SetLanguage(const QString& locale)
{
    service<Preferences>().setText(languageKey, locale);
    I18n::SetLocale(locale);
    TranslateScene();
}

void VelkLocalizationManager::TranslateScene()
{
    const int revision = I18n::Instance().revision();
    if (std::exchange(m_translatedRevision, revision) != revision)
        Q_EMIT languageChanged();
}

QString VelkLocalizationManager::__(const QString& key) const
{
    return translate(key);
}

QString VelkLocalizationManager::GetCurrentLocale() const
{
    return I18n::GetLocale();
}

QList<NamedCode> VelkLocalizationManager::GetLocalesDict() const
{
    return orderedByName(I18n::offeredLocales(), [this](const QString& code) { return __(code); });
}

const QList<PhoneCode>& VelkLocalizationManager::PhoneCodes() const
{
    return I18n::PhoneCodes();
}

QString VelkLocalizationManager::GetCurrentPhonePrefix() const
{
    return GetCurrentLocale() == "en-US" ? "+1" : "+33";
}

} // namespace velk
