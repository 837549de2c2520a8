#pragma once

#include <QObject>
#include <QStringList>

/// Which scenes a run opened, and whether a person could have got there.
namespace velk::drive {

/// With VELK_TRAIL naming a file, appends a line "scene how" for each scene as it opens, where how is
/// "taps" when only input led there from the start screen, "jumped" when the last step was a jump, and
/// "after-jump" when input led there from a scene that was jumped to.
class Trail {
public:
    /// A new app, started at `firstScene`.
    void started(const QString& firstScene);
    /// A tap, key or gesture.
    void touched() { m_lastJumped = false; }
    /// A scene opened by name rather than by input.
    void jumped() { m_lastJumped = m_jumpedBefore = true; }

private:
    void record(const QStringList& open);

    QStringList m_open;
    bool m_lastJumped = false;
    bool m_jumpedBefore = false;
};

} // namespace velk::drive
