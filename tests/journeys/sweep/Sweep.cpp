#include "journeys/sweep/Sweep.h"

#include "drive/Reach.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <condition_variable>
#include <thread>

namespace velk::test {
namespace {

/// Once the fault has met its request and the app is quiet, what is coming shows at once.
constexpr int patienceAfterFault = 6000;

/// Searches that are posted, and so look like changes.
const QStringList readingOperations = {"POST /trials/search", "POST /trials/search/{}",
                                       "POST /trials/preusers/search/{}", "POST /users/me/pubs"};
/// Operations that only keep the server informed: their failure is rightly not shown.
const QStringList unseenOperations = {"POST /users/me/platform", "POST /users/results/sharing"};

/// A hang in the app would stop the driver's own waits, so a thread ends the process when no step comes.
class Watchdog {
public:
    static constexpr std::chrono::seconds limit{300};

    Watchdog() : m_thread([this] { watch(); }) {}
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Q_DISABLE_COPY_MOVE(Watchdog)

    void pet(const QString& where)
    {
        const std::lock_guard lock(m_mutex);
        m_where = where.toStdString();
        ++m_steps;
        m_changed.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            const int steps = m_steps;
            if (!m_changed.wait_for(lock, limit, [&] { return m_done || m_steps != steps; })) {
                std::cerr << "No step for " << limit.count() << " s, after " << m_where << std::endl;
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_where;
    int m_steps = 0;
    bool m_done = false;
    std::thread m_thread;
};

Watchdog& watchdog()
{
    static Watchdog instance;
    return instance;
}

bool isRead(const QString& operation)
{
    const QString method = operation.section(' ', 0, 0);
    return method == "GET" || method == "HEAD" || readingOperations.contains(operation);
}

bool changesThings(const Standin::Request& request)
{
    return !isRead(request.operation);
}

bool faultWasMet(const QList<Standin::Request>& requests)
{
    return std::ranges::any_of(requests, [](const auto& request) { return !request.fault.isEmpty(); });
}

/// Ends a replay that has already failed.
struct Stop {};

/// The keys of `request`'s body under which it sends a list, with whether that list is empty.
QMap<QString, bool> listsOf(const Standin::Request& request)
{
    QMap<QString, bool> lists;
    const QJsonObject body = QJsonDocument::fromJson(request.body.toUtf8()).object();
    for (auto entry = body.begin(); entry != body.end(); ++entry) {
        if (entry->isArray())
            lists.insert(entry.key(), entry->toArray().isEmpty());
    }
    return lists;
}

/// A kit button of the main kind, which carries out what a screen is for.
bool isMainAction(const QQuickItem* item)
{
    const QVariant kind = item->property("kind");
    return item->inherits("QQuickAbstractButton") && kind.isValid() && kind.toInt() == 0 &&
           !item->objectName().isEmpty() && item->objectName() != "ReadAgain";
}

} // namespace

QStringList Sweep::discover(Script script)
{
    m_fault.reset();
    m_cleanTallies.clear();
    m_cleanLists.clear();
    QStringList operations;
    const QList<Standin::Request> requests = run(script);
    noteLists(requests);
    for (const Standin::Request& request : requests) {
        if (!operations.contains(request.operation))
            operations << request.operation;
    }
    return operations;
}

void Sweep::replay(Script script, const Fault& fault)
{
    m_fault = fault;
    SCOPED_TRACE(where().toStdString());
    // Some reads depend on timing, such as those of the collection's checks at start.
    if (!faultWasMet(run(script)))
        std::cout << "The fault met no request this time" << std::endl;
}

QList<Standin::Request> Sweep::run(Script script)
{
    quit();
    server.reset();
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    // The HTTP client sends a read dropped on a reused connection again, on each connection it holds: to
    // fail, a dropped read must stay dropped.
    const bool resent = m_fault && m_fault->mode == "drop" && m_fault->operation.startsWith("GET ");
    if (m_fault)
        server.faultOperation(m_fault->operation, m_fault->mode, resent ? Standin::always : 1);
    options.locale = m_locale;
    options.patience = m_patience;
    options.beforeAction = [this] { noticeFault(); };
    options.onAction = [this] { checkpoint(); };
    m_action = 0;
    m_seen = 0;
    m_faultMet = false;
    watchdog().pet(where());
    try {
        (this->*script)();
        // The end of the journey is a step too.
        checkpoint();
    } catch (const drive::DriveError& error) {
        if (!m_fault) {
            ADD_FAILURE() << "The clean journey failed at action " << m_action << ": " << error.what();
            keepScreenshot("clean");
        } else {
            options.beforeAction = options.onAction = nullptr;
            expectWayOn();
        }
    } catch (const Stop&) {
    }
    options.beforeAction = options.onAction = nullptr;
    const QList<Standin::Request> requests = server.requests();
    quit();
    return requests;
}

/// Once the fault has met its request, what the journey waits for either comes at once or never.
void Sweep::noticeFault()
{
    watchdog().pet(QString("%1, action %2").arg(where()).arg(m_action));
    if (!m_fault || m_faultMet)
        return;
    m_faultMet = faultWasMet(server.requests());
    if (m_faultMet)
        options.patience = patienceAfterFault;
}

/// What the action acts on is there: the journey goes on.
void Sweep::checkpoint()
{
    idle();
    const QList<Standin::Request> requests = server.requests();
    expectNoRepeat(requests.mid(m_seen));
    m_seen = requests.size();

    Tally tally;
    for (const Standin::Request& request : requests) {
        if (changesThings(request) && request.fault.isEmpty())
            ++tally[request.operation];
    }
    if (!m_fault)
        m_cleanTallies << tally;
    else
        expectCarriedOutAsWhenClean(tally);
    ++m_action;
}

void Sweep::expectNoRepeat(const QList<Standin::Request>& requests) const
{
    QSet<QString> sent;
    for (const Standin::Request& request : requests) {
        // A read that failed may be asked for again by the next part that needs it, and the HTTP client
        // itself sends one again when its connection drops; clean replays still catch a read sent twice.
        if (!changesThings(request) && !request.fault.isEmpty())
            continue;
        const QString key = request.method + ' ' + request.path + ' ' + request.body;
        if (sent.contains(key))
            ADD_FAILURE() << "Sent twice without an action between, before action " << m_action << ": "
                          << key.toStdString();
        sent << key;
    }
}

/// The journey went on to this action, so what had been carried out by then must have been now.
void Sweep::expectCarriedOutAsWhenClean(const Tally& tally)
{
    if (m_action >= m_cleanTallies.size())
        return;
    for (const auto& [operation, times] : m_cleanTallies[m_action].asKeyValueRange()) {
        if (tally.value(operation) >= times || unseenOperations.contains(operation))
            continue;
        ADD_FAILURE() << "Shown as done: the journey went on to action " << m_action << " in "
                      << openScenes().join(' ').toStdString() << ", but " << operation.toStdString()
                      << " was carried out " << tally.value(operation) << " times instead of " << times;
        keepScreenshot(where());
        throw Stop();
    }
}

/// The journey can go no further: a control must be there to tap, or the back key must lead somewhere.
void Sweep::expectWayOn()
{
    try {
        idle();
    } catch (const drive::DriveError& error) {
        ADD_FAILURE() << "The app never became quiet: " << error.what();
        return keepScreenshot(where());
    }
    expectNoRepeat(server.requests().mid(m_seen));
    if (hasLiveControl()) {
        // What the screen shows after a read that failed is what its actions would send.
        if (isRead(m_fault->operation))
            tapWhatIsOffered();
        return;
    }
    const QStringList scenesBefore = openScenes();
    const QJsonArray before = tree();
    bool ledOn = false;
    try {
        press(Qt::Key_Escape);
        idle();
        ledOn = openScenes() != scenesBefore || tree() != before;
    } catch (const drive::DriveError&) {
    }
    if (!ledOn) {
        ADD_FAILURE() << "A dead end: nothing to tap in " << scenesBefore.join(' ').toStdString()
                      << ", and the back key does nothing";
        keepScreenshot(where());
    }
}

void Sweep::tapWhatIsOffered()
{
    const QStringList scenesBefore = openScenes();
    QSet<QString> tapped;
    while (openScenes() == scenesBefore) {
        const QList<QQuickItem*> actions =
            findItems(scenes().rootsFromTop().first(), isMainAction, Look::Shown);
        const auto untapped = std::ranges::find_if(actions, [&tapped](const QQuickItem* action) {
            return !tapped.contains(action->objectName()) && action->isEnabled() &&
                   drive::touchPoint(action).has_value();
        });
        if (untapped == actions.end())
            break;
        const QString name = (*untapped)->objectName();
        tapped << name;
        const qsizetype before = server.requests().size();
        try {
            tap(name);
            idle();
        } catch (const drive::DriveError&) {
            break;
        }
        expectNoListSentEmpty(server.requests().mid(before));
    }
}

void Sweep::noteLists(const QList<Standin::Request>& requests)
{
    for (const Standin::Request& request : requests) {
        for (const auto& [key, empty] : listsOf(request).asKeyValueRange()) {
            if (changesThings(request) && !empty)
                m_cleanLists[request.operation] << key;
        }
    }
}

void Sweep::expectNoListSentEmpty(const QList<Standin::Request>& requests) const
{
    for (const Standin::Request& request : requests) {
        const QSet<QString> filled = m_cleanLists.value(request.operation);
        for (const auto& [key, empty] : listsOf(request).asKeyValueRange()) {
            if (empty && filled.contains(key) && request.fault.isEmpty())
                ADD_FAILURE() << "Sent as empty the list \"" << key.toStdString() << "\" of "
                              << request.operation.toStdString() << ", which the clean run sent filled";
        }
    }
}

bool Sweep::hasLiveControl()
{
    const QList<QQuickItem*> roots = scenes().rootsFromTop();
    const auto isControl = [](const QQuickItem* item) {
        return item->inherits("QQuickAbstractButton") && item->isEnabled();
    };
    return !roots.isEmpty() && std::ranges::any_of(findItems(roots.first(), isControl, Look::Shown),
                                                   [](const QQuickItem* control) {
                                                       return drive::touchPoint(control).has_value();
                                                   });
}

QString Sweep::where() const
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString fault = m_fault ? QString("%1 meeting %2").arg(m_fault->operation, m_fault->mode) : "clean";
    return QString("%1, %2").arg(test ? test->name() : "", fault);
}

} // namespace velk::test
