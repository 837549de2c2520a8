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
    /// A tap, key, gesture or return to the app; or a scene opened by name rather than by input.
    enum Step { Input, Jump };

    /// A new app, started at `firstScene`.
    void started(const QString& firstScene);
    void took(Step step)
    {
        m_lastJumped = step == Jump;
        m_jumpedBefore = m_jumpedBefore || m_lastJumped;
    }

private:
    void record(const QStringList& open);

    QStringList m_open;
    bool m_lastJumped = false;
    bool m_jumpedBefore = false;
};

} // namespace velk::drive
