#pragma once

#include "backend/categories/CategoryRecords.h"
#include "collection/categories/CategoryScreen.h"

#include <QtQml/qqmlregistration.h>

namespace velk {

/// Names and colours a custom category: the current one, or a new one when there is none.
class VelkUICategoriesPerso : public CategoryScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(QString color MEMBER _color NOTIFY colorChanged)

public:
    VelkUICategoriesPerso();

    bool editing() const { return !m_edited.id.isEmpty(); }
    /// The tile that a category of that colour gets.
    Q_INVOKABLE QImage tileOf(const QString& color) const;

    Q_INVOKABLE void ChooseColor(const QString& color);
    Q_INVOKABLE void AddCategory();
    Q_INVOKABLE void ClickReturn();

Q_SIGNALS:
    void colorChanged();

protected:
    void start() override { Name.setText(m_edited.name); }

private:
    /// Empty for a valid name.
    QString nameError(const QString& name) const;

    VelkUserCategoryInfo m_edited;
    QString _color;

    ui::Field Name{this, "Name"};
    ui::Label PanelIncorrectName{this, "PanelIncorrectName"};
    ui::Object PanelNoColour{this, "PanelNoColour"};
    ui::Object loadingCircle{this, "loadingCircle"};
};

} // namespace velk
