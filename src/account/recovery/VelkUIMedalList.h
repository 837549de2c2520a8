#pragma once

#include "account/recovery/ResultClaim.h"
#include "frame/reading/ListRead.h"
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
    Q_PROPERTY(velk::ListRead* read READ read CONSTANT)

public:
    VelkUIMedalList();

    void Setup(const QString& trialId);
    Q_INVOKABLE void Search(const QString& text);
    Q_INVOKABLE void OnClickResult(const QString& resultId);
    Q_INVOKABLE void OnClickConfirm() { m_claim.RetrieveResult(); }
    Q_INVOKABLE void OnClickCancel() { m_claim.hide(); }
    Q_INVOKABLE void OnClickBack() { unloadScene(); }
    ListRead* read() { return &m_read; }

protected:
    void start() override { ScrollContent.setModel(&_Results); }

private:
    void DisplayResults(const QList<VelkUserResultsData>& results);
    /// `message` is made again after a change of language.
    void DisplayNoResult(std::function<QString()> message);

    RowModel<ResultPanel> _Results;
    ListRead m_read{this};
    ResultClaim m_claim{this};
    ui::List ScrollContent{this, "ScrollContent"};
    ui::Label NoResultsText{this, "NoResultsText"};
    ui::Object loadingCircle{this, "loadingCircle"};
    ui::Field SearchField{this, "SearchField"};
};

} // namespace velk
