#pragma once

#include "platform/scene/Screen.h"

namespace velk {

/// What the two screens of the Gorvane registration desk share: the races, the identity fields, their rules.
class DeskScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    /// The object name of the chosen race's button, or none.
    Q_PROPERTY(QString category READ category NOTIFY choiceChanged)
    Q_PROPERTY(bool mister MEMBER Mr NOTIFY choiceChanged)

public:
    Q_INVOKABLE void OnClickMister() { chooseGender(true); }
    Q_INVOKABLE void OnClickMadame() { chooseGender(false); }
    Q_INVOKABLE void OnClickCategory(const QString& button);
    /// The operator changed something that would be saved.
    Q_INVOKABLE virtual void OnDatachange() {}
    Q_INVOKABLE virtual void hideBlocs();

    QString category() const { return m_category ? m_category->button : ""; }

Q_SIGNALS:
    void choiceChanged();

protected:
    QString TrialId() const { return m_category ? m_category->trialId : ""; }
    QString ProspectGroup() const { return m_category ? m_category->prospectGroup : ""; }
    QString genre() const { return Mr ? "M." : "Mme"; }
    void clearTrialButton() { OnClickCategory({}); }
    void setMister(bool mister);
    /// Empties all but the race and the bib.
    void clearIdentity();
    /// Marks the faulty fields, or else a missing race.
    bool VerifSaisie();

    ui::Field REmail{this, "REmail"};
    ui::Field RName{this, "RName"};       ///< The last name.
    ui::Field RSurname{this, "RSurname"}; ///< The first name.
    ui::Field RPhone{this, "RPhone"};
    ui::Field RDossardNumber{this, "RDossardNumber"};
    ui::Label CodePin{this, "CodePin"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Object panelRegisterOk{this, "panelRegisterOk"};
    ui::Object panelRegisterKO{this, "panelRegisterKO"};

private:
    struct Category {
        const char* button;
        const char* trialId;
        const char* prospectGroup;
    };

    void chooseGender(bool mister);

    const Category* m_category = nullptr;
    bool Mr = true;

    ui::Object REmailError{this, "REmailError"};
    ui::Object RNameError{this, "RNameError"};
    ui::Object RSurnameError{this, "RSurnameError"};
    ui::Object RPhoneError{this, "RPhoneError"};
    ui::Object RDossardError{this, "RDossardError"};
    ui::Object panelEpreuveManquante{this, "panelEpreuveManquante"};
};

} // namespace velk
