#pragma once

#include "frame/router/RouterTargets.h"
#include "platform/scene/Screen.h"

namespace velk {

/// A list whose header has a magnifier (SearchToggle.qml) that opens a search field (SearchBar.qml).
class SearchableScreen : public Screen, public BackTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool searching MEMBER m_searching NOTIFY searchingChanged)

public:
    using Screen::Screen;

    Q_INVOKABLE void OnClickRecherche();
    Q_INVOKABLE void SetSearchFilter();
    void clearSearchFilter();

Q_SIGNALS:
    void searchingChanged();

protected:
    /// Shows the rows that contain `key`, which comes from `searchKey`.
    virtual void showMatching(const QString& key) = 0;

    ui::List scrollViewObject{this, "scrollViewObject"};

private:
    bool m_searching = false;
    ui::Field searchZone{this, "searchZone"};
};

} // namespace velk
