#pragma once

#include "collection/list/ImageTrophy.h"
#include "collection/state/VelkPub.h"
#include "collection/view/CollectionView.h"
#include "frame/router/RouterTargets.h"
#include "platform/scene/RowModel.h"

namespace velk {

/// The collection as a list, newest result first, with its search, filter, delete mode and hide mode.
class VelkUITrophyList : public CollectionView, public DeleteModeScreen, public BannerSlot {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool deleting MEMBER m_deleting NOTIFY modeChanged)
    Q_PROPERTY(bool hiding MEMBER ShowHideText NOTIFY modeChanged)
    Q_PROPERTY(QAbstractItemModel* banners READ banners CONSTANT)
    Q_PROPERTY(int bannerShown MEMBER m_bannerShown NOTIFY bannerShownChanged)
    /// What the banner on show says, for those who cannot see it.
    Q_PROPERTY(QString bannerWords READ bannerWords NOTIFY bannerShownChanged)

public:
    VelkUITrophyList();

    Q_INVOKABLE void SetSearchFilter();
    Q_INVOKABLE void clearSearchFilter();
    /// An empty id shows all. The search text is not applied again.
    void SetCategorieFilter(const QString& cat) override;

    void SetPubTemplate(const bundle::Picture& banner) override;
    QAbstractItemModel* banners() { return &m_banners; }
    QString bannerWords() const { return m_banners.all().value(m_bannerShown).words; }
    Q_INVOKABLE void ClicPubBanner();
    void HideSuccessfulRegistrationPopup() override;

    void onClickDustbin() override { setDeleting(true); }
    void onClickCross() override { setDeleting(false); }
    void OnClickDeleteTrophy(int eventNumber, int trophyId);
    Q_INVOKABLE void OnConfirmDeleteTrophy();
    Q_INVOKABLE void OnAnnuleDeleteTrophy();

    Q_INVOKABLE void OnClickHideTrophies();
    Q_INVOKABLE void OnClickHideResult(const QString& userResultId);
    Q_INVOKABLE void ToggleHideResult();
    Q_INVOKABLE void OnClickCancelHideTrophy();

Q_SIGNALS:
    void modeChanged();
    void bannerShownChanged();

protected:
    void start() override;
    /// The banner on show is painted again in the new language.
    void retranslate() override;

private:
    Routine buildTiles();
    void showMatching(const QString& key);
    void setDeleting(bool deleting);
    void DeleteTrophy(const VelkEventPtr& result);

    /// A banner as drawn in one language. Each has an item of its own, which only shows and hides.
    struct Banner {
        const bundle::Picture* source;
        QString language;
        QImage picture;
        QString words; ///< Its texts, as painted.
    };

    RowModel<ImageTrophy> iTrophyList;
    /// Keeps `banner` among those drawn, and shows it if it is still the one asked for.
    void showBanner(const Banner& banner);

    RowModel<Banner> m_banners{{"picture", &Banner::picture}};
    int m_bannerShown = -1;
    const bundle::Picture* m_bannerWanted = nullptr;
    QString categorieActive;
    int eventNumbertoSuppress = -1;
    VelkEventPtr ResultToHide;
    bool ShowHideText = false;
    bool m_deleting = false;

    ui::List scrollViewObject{this, "scrollViewObject"};
    ui::Object emptyCollection{this, "EmptyCollection"};
    ui::Field searchZone{this, "searchZone"};
    ui::Object PanelSupressTrophy{this, "PanelSupressTrophy"};
    ui::Object m_notDeleted{this, "NotDeleted"};
    ui::Object m_notHidden{this, "NotHidden"};
    ui::Label txtEventNameToSuppress{this, "txtEventNameToSuppress"};
    ui::Object BlocHideTrophy{this, "BlocHideTrophy"};
    ui::Label nameToHide{this, "BlocHideTrophy/TxtName"};
    ui::Label IndicateurAPIVersion{this, "IndicateurAPIVersion"};
    ui::Object tutoCar{this, "tutoCar"};
};

} // namespace velk
