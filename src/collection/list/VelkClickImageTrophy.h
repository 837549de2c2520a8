#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// The tap handler of trophy tiles. A tile's object name says what it stands for.
class VelkClickImageTrophy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr const char* addTileName = "Add Trophy";
    static QString tileName(int eventNumber, int trophyId);
    /// `view` is the scene of the list or of the carrousel.
    static void openViewer(int eventNumber, int trophyId, const QString& view);

    /// `parentName` is that of the tile, for its delete button.
    Q_INVOKABLE void OnPointerClick(const QString& name, const QString& parentName = {});
    Q_INVOKABLE void OnPointerClickSimulation(const QString& name);
};

} // namespace velk
