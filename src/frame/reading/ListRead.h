#pragma once

#include "platform/async/Failure.h"
#include "platform/scene/Handles.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velk {

/// The read of what a screen lists (NotRead.qml shows it). A list that did not come is not an empty one:
/// until it is in, whole, what would act on it or send it stays out of play, and after a failure the screen
/// offers to read it again.
class ListRead : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a screen")
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)

public:
    using Again = std::function<void()>;
    /// How a failure is told beside the list's own state: reported as `operation` of `origin`, whose retry
    /// after a lost connection reads again, and in `popup` when an answer came.
    struct Report {
        const QObject* origin = nullptr;
        QString operation;
        const ui::Object* popup = nullptr;
    };

    explicit ListRead(QObject* owner) : QObject(owner) {}

    /// The list is in, whole: what acts on it may go.
    bool ready() const { return m_state == State::Ready; }
    /// The last read failed, so that an empty list does not mean that there is nothing.
    bool failed() const { return m_state == State::Failed; }

    /// A read is on its way; what the list held no longer counts.
    void start() { setState(State::Reading); }
    void succeed() { setState(State::Ready); }
    /// `again` reads the list again, from the screen's offer or the connection overlay's retry.
    void fail(const Failure& error, Again again, const Report& report);
    /// For a failure that was told elsewhere.
    void fail(Again again);

    Q_INVOKABLE void readAgain();

Q_SIGNALS:
    void changed();

private:
    enum class State { Reading, Ready, Failed };

    void setState(State state);

    State m_state = State::Reading;
    Again m_again;
};

} // namespace velk
