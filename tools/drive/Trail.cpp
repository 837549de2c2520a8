/*
 * Appends newly opened scenes to the trail file: started() resets the state and subscribes to
 * scene changes, and record() compares each new list with the last one.
 */
#include "drive/Trail.h"

#include "frame/core/SceneNames.h"
#include "platform/scene/Scenes.h"

#include <QFile>

namespace velk::drive {

void Trail::started(const QString& firstScene)
{
    m_open.clear();
    // A start anywhere but on the start scene counts as a jump.
    m_lastJumped = m_jumpedBefore = firstScene != SceneNames::DEMARRAGE;
    QObject::connect(&scenes(), &Scenes::changed, &scenes(), [this] { record(scenes().names()); });
}

void Trail::record(const QStringList& open)
{
    static const QString file = qEnvironmentVariable("VELK_TRAIL");
    QString lines;
    for (const QString& scene : open) {
        if (!m_open.contains(scene))
            lines += scene + (m_lastJumped ? " jumped\n" : m_jumpedBefore ? " after-jump\n" : " taps\n");
    }
    m_open = open;
    QFile trail(file);
    if (!file.isEmpty() && !lines.isEmpty() && trail.open(QIODevice::Append))
        trail.write(lines.toUtf8());
}

} // namespace velk::drive
