#pragma once

#include "frame/core/I18n.h"
#include "frame/state/VelkErrorHandler.h"
#include "kit/controls/InputFilter.h"
#include "platform/scene/RowModel.h"
#include "trials/common/TrialScreen.h"
#include "trials/results/ResultRows.h"
#include "trials/results/ResultsTemplatePrompt.h"

namespace velk {

/// The results of a trial. An organiser types them here, then previews and confirms the distribution of the
/// trophies. What is typed goes straight into the rows' model, and leaving with unsaved results asks first.
class VelkUITrialUsersList : public TrialScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool editable READ InputResultPermitted NOTIFY trialChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY trialChanged)
    Q_PROPERTY(QString mistypedPlaceholder READ mistypedPlaceholder NOTIFY trialChanged)
    Q_PROPERTY(velk::InputFilter* filter READ filter NOTIFY trialChanged)
    Q_PROPERTY(velk::ResultsTemplatePrompt* prompt READ prompt CONSTANT)
    Q_PROPERTY(SortKey sortKey MEMBER m_sortKey NOTIFY sorted)
    Q_PROPERTY(bool unpaid READ unpaid NOTIFY paymentChanged)
    Q_PROPERTY(bool paymentUnknown READ paymentUnknown NOTIFY paymentChanged)
    Q_PROPERTY(bool paymentAllows READ paymentAllows NOTIFY paymentChanged)

public:
    enum SortKey { ByName, ByNumber, ByPlace };
    Q_ENUM(SortKey)

    VelkUITrialUsersList();

    // Typing a result. `key` is the row's.
    /// Returns the raw text that the field starts from.
    Q_INVOKABLE QString onSelectSaisieResultat(int key);
    Q_INVOKABLE void onValueResultChanged(int key, const QString& shownText);
    Q_INVOKABLE void formatSaisieResultat(int key);

    Q_INVOKABLE void onClickFiltreNom() { ShowPanelsUser(ByName); }
    Q_INVOKABLE void onClickFiltreDossard() { ShowPanelsUser(ByNumber); }
    Q_INVOKABLE void onClickFiltrePlace() { ShowPanelsUser(ByPlace); }

    // Distributing (VelkUITrialUsersListDistribution.cpp)
    Q_INVOKABLE void ButtonValider();
    Q_INVOKABLE void onDistributionReussie();

    Q_INVOKABLE void onContinuewithoutSaving();
    void hidePanelBloc() override;
    /// Reads the payment again after a read that failed, then loads what waited for it.
    Q_INVOKABLE void checkPaymentAgain();

    bool InputResultPermitted() const { return CurrentTrial.user_trial.input_results_permitted; }
    QString placeholder() const { return m_format.getFormatResult(true); }
    QString mistypedPlaceholder() const
    {
        return translate("ResultMistyped", m_format.getFormatResult(false));
    }
    bool unpaid() const { return m_payment == Payment::Unpaid; }
    bool paymentUnknown() const { return m_payment == Payment::Unknown; }
    /// Nothing about the payment stands in the way: it is paid, or the viewer may not enter results at all.
    bool paymentAllows() const
    {
        return m_payment == Payment::Paid || (m_payment == Payment::NotAsked && !InputResultPermitted());
    }
    InputFilter* filter() const { return m_filter.get(); }
    ResultsTemplatePrompt* prompt() { return &m_prompt; }

Q_SIGNALS:
    void trialChanged();
    void sorted();
    void paymentChanged();

protected:
    void start() override;
    void retranslate() override;
    void showTrial() override;
    void readTrialAgain() override;
    void showMatching(const QString& key) override;
    void whenFreeToLeave(Action action) override;
    QString sceneOfFlow() const override;

private:
    /// The result being typed.
    struct Edit {
        int key;
        QString value;
        bool typed = false;
    };
    /// Whether the distribution of results is paid for. Only a paid one may be distributed; one who may not
    /// enter results is not asked about it, and an answer that did not come leaves it unknown.
    enum class Payment { NotAsked, Paid, Unpaid, Unknown };

    void SetupDisplay();
    void knowPayment();
    void readPayment();
    void setPayment(Payment payment);
    void loadRaces();
    void offerPrompt();
    void GetUsers();
    void createImagesByUser(const QList<VelkTrialUsersData2bis>& entries);
    void createImagesByTeam(const std::shared_ptr<ResultRows>& rows);
    void showRows(const QList<PanelUser>& rows, SortKey order);
    void ShowPanelsUser(SortKey order);
    void finishEdit();

    void failedDistribution(const Failure& error, const QString& operation,
                            const VelkErrorHandler::Operation& retry);
    void dropPreview();
    VelkTrialUserScoreBody scoresBody(bool confirmed);
    void SetScores(bool fromContinuerButton);
    void showPreview(const VelkUserResultsData2& counts) const;
    void showDistributed(const VelkUserResultsData2& distribution);

    RowModel<PanelUser> iUserList;
    ResultFormat m_format;
    std::unique_ptr<InputFilter> m_filter;
    std::optional<Edit> m_edit;
    SortKey m_sortKey = ByName;
    bool valueChanged = false;
    bool m_severalRaces = false;
    Payment m_payment = Payment::NotAsked;
    Action redir;
    /// Owns the results being sent, which go with the trial on show.
    Scope m_sending;

    ResultsTemplatePrompt m_prompt{this, CurrentTrial};
    ui::Label ButtonResultats{this, "ButtonResultats"};
    ui::Label countLabel{this, "PanelNbreParticipants/participants"};
    ui::Object footer{this, "Footer"};
    ui::Object BoutonAide{this, "BoutonAide"};
    ui::Object loadingCircle3{this, "loadingCircle3"};
    ui::Toggle toggleCalculePlace{this, "toggleCalculePlace"};
    ui::Object PanelSavePerfomances{this, "PanelSavePerfomances"};
    ui::Object PanelNoDistribution{this, "PanelNoDistribution"};
    ui::Object PanelDistributionImpossible1{this, "PanelDistributionImpossible1"};
    ui::Object PanelDistributionImpossible2{this, "PanelDistributionImpossible2"};
    ui::Object PanelDistributionReussie{this, "PanelDistributionReussie"};
    ui::Label TxtDetail{this, "TxtDetail"};
    ui::Label TxtNbreTropheesModifies{this, "TxtNbreTropheesModifies"};
    ui::Label TxtNbreTropheesSupprimes{this, "TxtNbreTropheesSupprimes"};
    ui::Object PanelDistributionEnCours{this, "PanelDistributionEnCours"};
    ui::Object PanelDistributionDone{this, "PanelDistributionDone"};
    ui::Object PanelEchecDeDistribution{this, "PanelEchecDeDistribution"};
    ui::Object TeamsNotRead{this, "TeamsNotRead"};
};

} // namespace velk
