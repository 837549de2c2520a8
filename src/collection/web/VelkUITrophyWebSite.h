#pragma once

#include "collection/web/WebPage.h"
#include "trophy/stage/StageScreen.h"
#include "trophy/state/VelkEvent.h"

namespace velk {

/// The web viewer's only screen: it signs in with what the page's address holds, and turns the trophy of one
/// result. Whatever goes wrong on the way leaves the default picture.
class VelkUITrophyWebSite : public StageScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")

public:
    Q_INVOKABLE void showInfo() { exhibit.resetToRest(); }

protected:
    void start() override;

private:
    bool isMoving() const override { return exhibit.Obj; }
    void advance(float frameTime) override { turnBySelf(frameTime); }

    Routine ValideInscription(WebPage::Request request);
    void GetUserInfo(const QString& userResultGuid);
    void GetUserResults(const QString& userResultGuid);
    Promise<bool>::OnFailure reporting(const QString& operation, std::function<void()> repeat);
    Routine Create(VelkEventPtr event);

    ui::Object DefaultTrophyImg{this, "DefaultTrophyImg"};
    QString m_userName;
    VelkcupPtr m_trophy; ///< Owns what is on stage.
};

} // namespace velk
