#pragma once

#include "account/recovery/ResultClaim.h"
#include "platform/scene/RowModel.h"

namespace velk {

/// Searches, as the user types, for a past result or for the event at which it was earned.
class VelkUIMedalRecover : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUIMedalRecover() : Screen("VelkUIMedalRecoverManager") {}

    Q_INVOKABLE void OnSearch(const QString& text);
    Q_INVOKABLE void OnClickPanelEvent(const QString& trialId) { OpenMedalList(trialId); }
    Q_INVOKABLE void OnClickConfirm();
    Q_INVOKABLE void RetrieveResult() { m_claim.RetrieveResult(); }
    Q_INVOKABLE void OnClickCancel() { m_claim.hide(); }

protected:
    void start() override;

private:
    void ResetScene();
    Routine SearchForTrophyOrEvent(Owner search, QString text);
    void DisplayTrophyOrEvent(const VelkcupOrEventData& data);
    Routine OpenMedalList(QString trialId);

    std::optional<VelkUserResultsData> Result;
    /// The event that the text names for certain, if any.
    QString m_trialId;
    RowModel<Trial> m_events{{"trialId", &Trial::id}, {"eventName", &Trial::event_name}};
    Scope m_search;

    ResultClaim m_claim{this};
    ui::List eventList{this, "Events"};
    ui::Object ConfirmButton{this, "ConfirmButton"};
    ui::Object TextPrivateEvents{this, "TextPrivateEvents"};
    ui::Object TextNoEvents{this, "TextNoEvents"};
};

} // namespace velk
