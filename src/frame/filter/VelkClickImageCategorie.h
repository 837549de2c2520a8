#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// A screen that the category filter narrows. Its scene holds a CategoryFilterLabel, which does the rest.
struct CategoryFilterHost {
    /// An empty id shows all. The user state already holds the new filter.
    virtual void SetCategorieFilter(const QString& categoryId) = 0;

protected:
    ~CategoryFilterHost() = default;
};

/// The category filter: the handler of its label, and the only writer of the user's selection.
class VelkClickImageCategorie : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char* labelName = "TextFiltreCategories";

    Q_INVOKABLE QString labelText() const;
    /// Opens the filter panel over the active scene, or closes it.
    Q_INVOKABLE void togglePanel();

    /// Keeps the filter for the hosts to come, and applies it to the one that is open.
    static void applyFilter(const QString& categoryId, const QString& categoryName);
    static void clearFilter();
    /// Clears the filter and closes the panel.
    Q_INVOKABLE static void supprimerFiltre();
};

} // namespace velk
