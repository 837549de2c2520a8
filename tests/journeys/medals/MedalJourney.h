/*
 * Adds to WizardJourney the steps that the medal tests share: signing in, opening the catalogue,
 * filtering, counting tiles, framing a photo and looking at a preview. The steps wait for the
 * screen to settle before they go on, so tests can chain them.
 */
#pragma once

#include "journeys/wizard/WizardJourney.h"

namespace velk::test {

struct MedalJourney : WizardJourney {
    void signIn(const demo::Account& account = demo::organiser)
    {
        launchSignedIn(account.email);
        wait("TrophyList");
        idle();
    }
    void openFromMenu(const QString& entry)
    {
        tap("ImageMenu");
        tap(entry);
        expectScenes({"TrialCatalogue"});
    }

    /// Taps a category of the filter panel, once it has slid in.
    void filterBy(const QString& categoryId)
    {
        tap("PanelFiltreCategories");
        waitUntil("the panel", [this] { return item("PanelCategories")->property("hiddenPart") == 0; });
        tap(categoryId);
    }
    QString catalogueCategory(const QString& name)
    {
        const auto& categories = VelkUser::Instance().CatalogCategoriesForFilter;
        waitUntil("the categories", [&] { return !categories.isEmpty(); });
        // The result of find is dereferenced directly, so the name must be among the loaded
        // categories.
        return std::ranges::find(categories, name, &VelkUserCategoryInfo::name)->id;
    }

    int tileCount() { return item("scrollViewObject")->property("count").toInt(); }
    void expectTiles(int count)
    {
        waitUntil(QString("%1 tiles").arg(count), [&] { return tileCount() == count; });
    }

    /// Frames a plain picture in the framing scene that is opening.
    void framePhoto(const QColor& colour)
    {
        QImage photo(900, 900, QImage::Format_RGB32);
        photo.fill(colour);
        photo.save(folder.filePath("photo.png"));
        // The file is written first, since the gallery is handed its path.
        pick(folder.filePath("photo.png"));
        expectShown("PanelCentraltest");
        pinch(2);
        tap("NewSuivantButton");
    }
    void previewThenReturnTo(const QString& scene, const QString& pictureName)
    {
        expectScenes({"TrophyPreview"});
        waitUntil("the trophy", [&] { return !shown("loadingCircle"); });
        idle();
        picture(pictureName);
        // Taken before the return tap, while the trophy is still on screen; the next preview
        // overwrites it.
        lastPreview = screenshot();
        tap("PanelPreviewReturn");
        expectScenes({scene});
    }

    // Null until previewThenReturnTo has run.
    QImage lastPreview;
};

} // namespace velk::test
