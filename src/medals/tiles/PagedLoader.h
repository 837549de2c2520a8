#pragma once

#include "platform/async/Routine.h"

namespace velk {

/// Loads the pages of a list one after another, from page 0.
class PagedLoader : public QObject {
    Q_OBJECT

public:
    /// Loads a page with its pictures, then settles `more` with whether another page may follow.
    using LoadPage = std::function<void(int page, Promise<bool> more)>;

    explicit PagedLoader(LoadPage loadPage) : m_loadPage(std::move(loadPage)) {}

    /// Starts, or goes on at the page that was next or that failed.
    void resume();
    /// Lets the page under way finish, and asks for no other.
    void pause() { m_paused = true; }
    bool running() const { return m_running; }

Q_SIGNALS:
    void runningChanged();
    void failed(const velk::Failure& error);

private:
    Routine run();
    void setRunning(bool running);

    LoadPage m_loadPage;
    int m_page = 0;
    bool m_paused = false;
    bool m_running = false;
    bool m_complete = false;
};

} // namespace velk
