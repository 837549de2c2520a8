#pragma once

#include "collection/categories/CategoryGridScreen.h"

#include <QImage>

namespace velk {

/// The panel that narrows the screen beneath it to one category. A tapped tile flies to the host's label,
/// and filters as it lands; tapping five different tiles before that wins a hidden game.
class VelkUICategoriesFiltre : public CategoryGridScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(int flightMilliseconds MEMBER m_flightMilliseconds CONSTANT)

public:
    VelkUICategoriesFiltre() : CategoryGridScreen("VelkUICategoriesFiltreManager") {}

    Q_INVOKABLE void GotoCreateCategorieScene();

Q_SIGNALS:
    void tileTookOff();

protected:
    void start() override;
    void stop() override;
    bool showsCatalogue() const override;
    void ClickCategory(const VelkUserCategoryInfo& category) override;

private:
    void coverHostLabel() const;
    void countForGame(const QString& categoryId);
    Routine land(QString categoryId, QString name);

    const int m_flightMilliseconds = 700;
    bool m_flying = false;

    ui::Object labelCover{this, "PanelFiltreCategories"};
    ui::Object CroixOrange{this, "CroixOrange"};
    ui::Object CroixBlanche{this, "CroixBlanche"};
    ui::Label SecretScore{this, "SecretScore"};
};

} // namespace velk
