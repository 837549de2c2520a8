#pragma once

#include "collection/list/VelkClickImageTrophy.h"
#include "frame/state/VelkUser.h"
#include "journeys/support/Journey.h"
#include "trophy/viewer/VelkUITrophy.h"

namespace velk::test {

/// A journey through the demo participant's trophies in the 3-D viewer.
class ViewerJourney : public Journey {
protected:
    /// Signs in and waits for every list picture.
    void signIn()
    {
        launchSignedIn(demo::participant.email);
        wait("TrophyList");
        waitUntil("the list pictures",
                  [] { return user().nbImageTrophyLoaded >= user().nbTrophyToBeLoaded; });
    }

    static VelkUser& user() { return VelkUser::Instance(); }
    static VelkUITrophy& viewer() { return *VelkUITrophy::find(); }
    static VelkEventPtr event(const QString& name)
    {
        const auto found = std::ranges::find(user().EventList, name, &VelkEvent::eventName);
        if (found == user().EventList.end())
            throw drive::DriveError("no event " + name);
        return *found;
    }

    void view(const QString& name)
    {
        user().eventNumtoDisplay = user().trophyIdToDisplay = event(name)->number;
        open("Trophy");
        awaitTrophy(name);
    }

    /// As the participant would: a tap on its tile in the collection.
    void tapTile(const QString& name)
    {
        const VelkEventPtr shown = event(name);
        tap(VelkClickImageTrophy::tileName(shown->number, shown->firstTrophy()->Id));
        awaitTrophy(name);
    }

    void awaitTrophy(const QString& name)
    {
        waitUntil("the trophy of " + name, [&] {
            return VelkUITrophy::find() && viewer().caption().event() == name && !viewer().isLoading();
        });
        idle();
    }

    /// A point of the window, by shares of its width and height.
    QPoint at(double x, double y) const
    {
        return QPointF(x * window().width(), y * window().height()).toPoint();
    }
    void swipeToNext() { drag(at(0.9, 0.33), at(0.5, 0.33)); }
    void swipeToPrevious() { drag(at(0.1, 0.33), at(0.5, 0.33)); }

    /// The share of `image` that is the colour of gold.
    static double goldShare(const QImage& image)
    {
        int gold = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                gold +=
                    pixel.hue() > 25 && pixel.hue() < 60 && pixel.saturation() > 70 && pixel.value() > 110;
            }
        }
        return double(gold) / (image.width() * image.height());
    }

    static QStringList engravedOn(world::Node& trophy)
    {
        QStringList texts;
        for (const world::Node* node : trophy.subtree()) {
            if (node->text() && node->isShown())
                texts << node->text()->value;
        }
        return texts;
    }
};

} // namespace velk::test
