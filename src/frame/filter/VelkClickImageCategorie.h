#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// A screen that the category filter narrows. Its scene holds a CategoryFilterLabel, which does the rest.
struct CategoryFilterHost {
    /// An empty id shows all. The user state already holds the new filter.
    virtual void SetCategorieFilter(const QString& categoryId) = 0;
    /// The catalogue narrows its own tiles by catalogue categories, and leaves the collection's filter alone.
    virtual bool filtersCatalogue() const { return false; }

protected:
    ~CategoryFilterHost() = default;
};

/// The category filter: the handler of its label, and the only writer of the user's selections.
class VelkClickImageCategorie : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char* labelName = "TextFiltreCategories";

    Q_INVOKABLE static QString labelText(bool catalogue);
    /// Writes the shown label again, after a change of language.
    static void relabel();
    /// Opens the filter panel over the active scene, or closes it.
    Q_INVOKABLE void togglePanel();

    /// Keeps the collection's filter for the views to come, and applies it to the one that is open.
    static void applyFilter(const QString& categoryId, const QString& categoryName);
    static void clearFilter();
    /// Narrows the screen under the panel: the catalogue by its own filter, else the collection.
    static void filterHost(const QString& categoryId, const QString& categoryName);
    /// Clears the filter of the screen under the panel, and closes the panel.
    Q_INVOKABLE static void supprimerFiltre();
};

} // namespace velk
