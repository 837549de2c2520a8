#pragma once

#include "frame/core/StopMarker.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The two ways to fill a guest list other than by hand (GuestImportPopups.qml): a spreadsheet template
/// sent by e-mail, and the assisted service.
class GuestImport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of its screen")

public:
    explicit GuestImport(Screen* screen) : QObject(screen), m_screen(screen) {}

    void useRegistrantWording();
    /// With `offer`, opens the popup unless the user asked not to see it again for this trial.
    void setTrial(const QString& trialId, bool offer);

    Q_INVOKABLE void onClickAide() { Panel2Choix.show(); }
    Q_INVOKABLE void onClickOption1() { chooseSpreadsheet(true); }
    Q_INVOKABLE void onClickOption2() { chooseSpreadsheet(false); }
    Q_INVOKABLE void onClickToggleNoDemand() { noDemand.setOn(!noDemand.isOn()); }
    Q_INVOKABLE void onClickCroix2Choices();
    Q_INVOKABLE void onConfirm2Choix();
    Q_INVOKABLE void onConfirmSendExcelFile();
    Q_INVOKABLE void hidePanels();

private:
    StopMarker marker() const { return StopMarker(trialToShowId, "I"); }
    void chooseSpreadsheet(bool spreadsheet);
    void SendTemplateExcelFile();

    Screen* m_screen;
    QString trialToShowId;
    ui::Object Panel2Choix{m_screen, "Panel2Choix"};
    ui::Label TxtPopup1{m_screen, "TxtPopup1"};
    ui::Toggle option1{m_screen, "option1"};
    ui::Toggle option2{m_screen, "option2"};
    ui::Toggle noDemand{m_screen, "noDemand"};
    ui::Object PanelExcel{m_screen, "PanelExcel"};
    ui::Field emailExcelResults{m_screen, "emailExcelResults"};
    ui::Object PanelEnvoiEncours{m_screen, "PanelEnvoiEncours"};
    ui::Object PanelEmailEnvoye{m_screen, "PanelEmailEnvoye"};
};

} // namespace velk
