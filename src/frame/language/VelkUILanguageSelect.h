#pragma once

#include "frame/core/KeyTable.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The overlay in which the user picks the app's language.
class VelkUILanguageSelect : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void OnChangeSelection() { LanguageSelectError.hide(); }
    Q_INVOKABLE void OnClickConfirm();
    Q_INVOKABLE void OnClickCancel() { unloadScene(); }

protected:
    void start() override;

private:
    void SelectCurrentLanguage();
    /// The code of the first language named as the option at `index`; empty for no option.
    QString GetLocaleKey(int index) const;

    QList<NamedCode> localesDict;
    ui::Choice DropDownLanguageSelect{this, "DropDownLanguageSelect"};
    ui::Object LanguageSelectError{this, "LanguageSelectError"};
};

} // namespace velk
