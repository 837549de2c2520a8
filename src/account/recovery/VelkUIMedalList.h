#pragma once

#include "account/recovery/ResultClaim.h"
#include "platform/scene/RowModel.h"

namespace velk {

/// A row of the list, with the texts that its search looks into.
struct ResultPanel {
    explicit ResultPanel(const VelkUserResultsData& result);

    /// `word` comes from `searchKey`.
    bool Corresponds(const QString& word) const;

    VelkUserResultsData Result;
    QStringList keys;
};

/// Every result of one event, among which the user finds and claims their own.
class VelkUIMedalList : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    VelkUIMedalList();

    void Setup(const QString& trialId);
    Q_INVOKABLE void Search(const QString& text);
    Q_INVOKABLE void OnClickResult(const QString& resultId);
    Q_INVOKABLE void OnClickConfirm() { m_claim.RetrieveResult(); }
    Q_INVOKABLE void OnClickCancel() { m_claim.hide(); }
    Q_INVOKABLE void OnClickBack() { unloadScene(); }

protected:
    void start() override { ScrollContent.setModel(&_Results); }

private:
    void DisplayResults(const QList<VelkUserResultsData>& results);
    void DisplayNoResult(std::function<QString()> message);

    RowModel<ResultPanel> _Results;
    ResultClaim m_claim{this};
    ui::List ScrollContent{this, "ScrollContent"};
    ui::Label NoResultsText{this, "NoResultsText"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Field SearchField{this, "SearchField"};
};

} // namespace velk
