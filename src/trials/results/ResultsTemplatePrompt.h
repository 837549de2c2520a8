#pragma once

#include "backend/trials/TrialRecords.h"
#include "platform/scene/Screen.h"

namespace velk {

/// The prompt that offers three ways to provide results, and the request for the spreadsheet template
/// (TemplatePrompt.qml), as a member of the results screen.
class ResultsTemplatePrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A member of the results screen")
    Q_PROPERTY(int option MEMBER m_option NOTIFY optionChanged)

public:
    ResultsTemplatePrompt(Screen* screen, const VelkTrialsData& trial) : m_screen(screen), m_trial(trial) {}

    /// Opens the prompt for one who may enter results, unless they asked not to see it for this trial.
    void offer();
    void hide() const;

    Q_INVOKABLE void onClickAide();
    Q_INVOKABLE void onClickCroix3Choices();
    Q_INVOKABLE void onConfirm3Choix();
    Q_INVOKABLE void onConfirmSendExcelFile();

Q_SIGNALS:
    void optionChanged();

private:
    enum Option { TypeThem = 1, Template, Service };

    void showTemplateForm() const;
    void SendTemplateExcelFile();
    void showRefusal(const QString& errorCode) const;

    Screen* m_screen;
    const VelkTrialsData& m_trial;
    int m_option = TypeThem;

    ui::Object Panel3Choix{m_screen, "Panel3Choix"};
    ui::Toggle noDemand{m_screen, "noDemand"};
    ui::Object PanelExcel{m_screen, "PanelExcel"};
    ui::Field emailExcelResults{m_screen, "emailExcelResults"};
    ui::Toggle prefillToggle{m_screen, "prefillToggle"};
    ui::Object PanelEnvoiEncours{m_screen, "PanelEnvoiEncours"};
    ui::Object PanelEmailEnvoye{m_screen, "PanelEmailEnvoye"};
    ui::Object PanelDistributionImpossible1{m_screen, "PanelDistributionImpossible1"};
    ui::Object PanelDistributionImpossible2{m_screen, "PanelDistributionImpossible2"};
    ui::Object PanelDistributionImpossible3{m_screen, "PanelDistributionImpossible3"};
};

} // namespace velk
