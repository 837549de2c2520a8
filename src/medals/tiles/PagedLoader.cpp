/*
 * Asks for one page at a time in a single coroutine, until it is paused, a page fails or the list
 * is complete.
 */
#include "medals/tiles/PagedLoader.h"

namespace velk {

void PagedLoader::resume()
{
    // Clearing the flag is enough while a page is under way: the running loop sees it and goes on,
    // so no second one is started.
    m_paused = false;
    if (!m_running && !m_complete)
        run();
}

Routine PagedLoader::run()
{
    setRunning(true);
    while (!m_paused && !m_complete) {
        const Promise<bool> more;
        m_loadPage(m_page, more);
        co_await more;
        if (!more.succeeded()) {
            Q_EMIT failed(more.failure());
            break;
        }
        m_complete = !more.value();
        // Reached only after a success, so a page that failed is the one asked for on the next
        // resume.
        ++m_page;
    }
    setRunning(false);
}

void PagedLoader::setRunning(bool running)
{
    m_running = running;
    Q_EMIT runningChanged();
}

} // namespace velk
