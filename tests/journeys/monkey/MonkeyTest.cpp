/*
 * Plays random gestures on the app, signed in by turns as a participant and as an organiser, and
 * fails if it hangs, stays caught or keeps growing in memory. run draws a gesture with act at each
 * step, resets a watchdog and lets follow judge the scenes that are open. A state that lasts too
 * long is explored by findsAWayOut before it counts as a failure. The scenes visited and the
 * memory samples gather over the whole run and are printed by report at the end.
 */
#include "drive/Reach.h"
#include "frame/core/VelkParameters.h"
#include "journeys/support/Journey.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/ItemSearch.h"
#include "platform/scene/Scenes.h"
#include "support/Seeded.h"

#include <QRandomGenerator>

#include <unistd.h>

namespace velk::test {
namespace {

using namespace std::chrono_literals;

// Inputs that tend to upset fields: accents, a number too large for 64 bits, a negative one, a
// decimal comma, markup, an emoji that takes two UTF-16 units, a very long word, line breaks and
// blanks.
const QStringList texts = {"",
                           "a",
                           "Zoé 12",
                           "x@y.z",
                           "99999999999999999999",
                           "-1",
                           "0,5",
                           "<b>é</b>",
                           "🏅",
                           QString(300, 'w'),
                           "a\nb\n",
                           "  ",
                           "camille@example.org"};

// The second figure of statm is the number of resident pages. With pages of 4096 bytes, 25600 of
// them make 100 MB. Gives 0 where the file cannot be opened.
double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Random taps, drags, texts and backs over both roles, with some replies late. The app must survive them
/// all, keep answering, and never stay caught.
class Monkey : public Journey {
protected:
    // The choices in this class are drawn from this one generator, so the same seed gives the same
    // sequence of draws.
    QRandomGenerator random{seed()};

    void run(int steps)
    {
        const QList<const char*> roles = {demo::participant.email, demo::organiser.email};
        // At least 100 steps go by between two sign-ins. 300 steps make three segments
        // (participant, organiser, participant), and 1000 make four of 250.
        const int segment = std::max(steps / 4, 100);
        Watchdog watchdog(120s);
        const QString picture = folder.filePath("gallery.png");
        QImage(64, 48, QImage::Format_RGB32).save(picture);
        QList<double> memory;

        for (int step = 0; step < steps; ++step) {
            if (step % segment == 0)
                start(roles[(step / segment) % roles.size()]);
            // Covers a failure inside act, when the gesture is not known yet; the second trace
            // adds it, with the scenes it led to.
            SCOPED_TRACE(QString("step %1").arg(step).toStdString());
            const QString action = act(picture);
            SCOPED_TRACE(
                QString("step %1: %2, open: %3").arg(step).arg(action, openScenes().join(' ')).toStdString());
            // The message is given in advance: if the app hangs, it names the last gesture that
            // came through.
            watchdog.pet(QString("the step after step %1 (%2)").arg(step).arg(action));
            follow(step);
            if (step % 100 == 0)
                memory << residentMegabytes();
            // A fatal failure in a helper leaves that helper alone, so the loop has to look for it
            // and stop by itself.
            if (HasFatalFailure())
                return;
        }
        report(memory);
    }

private:
    void start(const char* email)
    {
        m_role = email;
        launchSignedIn(m_role);
        idle();
        m_home = openScenes();
        // A new sign-in restarts both counts, while the scenes visited are kept for the report.
        m_sameFor = m_signedOutFor = 0;
    }

    /// One random gesture; says which.
    QString act(const QString& picture)
    {
        // About one step in four makes a reply late, so gestures also fall on screens that are
        // still waiting.
        if (random.bounded(4) == 0)
            server.fault("", "", "delay");
        // Out of 100: 45 tap a named control, 10 tap anywhere, 12 drag, 15 type, 13 go back and 5
        // answer the gallery.
        const int dice = random.bounded(100);
        if (dice < 45)
            return tapSomething();
        if (dice < 55)
            return tapAnywhere();
        if (dice < 67)
            return dragSomewhere();
        if (dice < 82)
            return typeSomething();
        if (dice < 95) {
            press(Qt::Key_Escape);
            return "back";
        }
        // The gallery answers the screen that asked, or the next one.
        pick(picture);
        return "gallery";
    }

    QPoint anywhere()
    {
        // bounded leaves out its upper limit, so the point stays inside the window.
        return {int(random.bounded(window().width())), int(random.bounded(window().height()))};
    }

    QString tapSomething()
    {
        const auto [name, point] = someTappable();
        if (!point)
            return tapAnywhere();
        tapAt(*point);
        return "tap " + name;
    }

    QString tapAnywhere()
    {
        const QPoint point = anywhere();
        tapAt(point);
        return QString("tap at %1,%2").arg(point.x()).arg(point.y());
    }

    QString dragSomewhere()
    {
        const QPoint from = anywhere();
        // Half of the drags keep their x, to move straight up or down as one scrolls a list.
        const QPoint to = random.bounded(2) == 0 ? anywhere() : QPoint(from.x(), anywhere().y());
        drag(from, to);
        return QString("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
    }

    QString typeSomething()
    {
        // Prefers a control that takes text but falls back on another one, so the focus is checked
        // below before typing.
        const auto [name, point] = someTappable(takesText);
        if (point)
            tapAt(*point);
        const QQuickItem* focused = window().activeFocusItem();
        if (!focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
            return "tap " + name + " for no field";
        const QString text = texts[random.bounded(texts.size())];
        // The keys go to whatever has the focus, which may be a field other than the one just
        // tapped.
        typeKeys(text);
        return QString("type %1 into %2").arg(text.size()).arg(name);
    }

    static bool takesText(const QQuickItem* item)
    {
        const auto editable = [](const QQuickItem* inner) {
            return inner->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
        };
        // The name is often on a frame around the field, so a shown field inside the item counts
        // as well.
        return editable(item) || !findItems(item, editable, Look::Shown).isEmpty();
    }

    /// The shown, named objects that a tap reaches, and where.
    QList<QPair<QString, QPoint>> tappables(const ItemTest& test = {})
    {
        const auto isNamed = [&](const QQuickItem* item) {
            return !item->objectName().isEmpty() && (!test || test(item));
        };
        QList<QPair<QString, QPoint>> found;
        // Goes through the open scenes, not just the top one; touchPoint gives no point for an
        // item that a tap cannot reach.
        for (const QQuickItem* root : scenes().rootsFromTop()) {
            for (const QQuickItem* item : findItems(root, isNamed, Look::Shown)) {
                // A sliver at the window's edge rounds to a point past it.
                const auto point = drive::touchPoint(item);
                if (point && QRect(QPoint(), window().size()).contains(*point))
                    found.append({item->objectName(), *point});
            }
        }
        return found;
    }

    QStringList tappableNames()
    {
        QStringList names;
        for (const auto& [name, point] : tappables())
            names << name;
        return names;
    }

    /// One of them, preferably one that passes `test`.
    std::pair<QString, std::optional<QPoint>> someTappable(const ItemTest& test = {})
    {
        QList<QPair<QString, QPoint>> found = test ? tappables(test) : QList<QPair<QString, QPoint>>();
        if (found.isEmpty())
            found = tappables();
        // Nothing can be tapped: the missing point tells the caller, which then taps at random or
        // types where the focus is.
        if (found.isEmpty())
            return {};
        const auto& [name, point] = found[random.bounded(found.size())];
        return {name, point};
    }

    /// Fails on a state that keeps the user in: away from the role's home, the same scenes through many
    /// steps, and no control leads out. Signed out for long, it signs in again.
    void follow(int step)
    {
        const QStringList now = openScenes();
        for (const QString& scene : now)
            m_visited.insert(scene);
        // Counts the steps in a row that leave the scenes unchanged away from home. A change, or
        // being at home, brings it back to 0.
        m_sameFor = now == m_last && now != m_home ? m_sameFor + 1 : 0;
        m_last = now;
        if (m_sameFor == stuckAfter) {
            // Restarted before the search, so that if a way out is found the next check comes
            // after another long stay.
            m_sameFor = 0;
            if (!findsAWayOut()) {
                ADD_FAILURE() << "Caught in " << now.join(' ').toStdString() << " at step " << step
                              << ", among " << tappableNames().join(' ').toStdString();
                picture(QString("caught-%1").arg(step));
                // The failure is not fatal: the run goes on from a fresh sign-in and may find
                // other traps.
                start(m_role);
            }
        }
        // Judged by the refresh token's file in the app's data folder, not by what is on screen.
        const bool signedOut = !DataFolder(folder.path()).exists(VelkParameters::RefreshTokenFileName);
        m_signedOutFor = signedOut ? m_signedOutFor + 1 : 0;
        // Thirty steps leave time to try the signed-out screens before the role is taken up again.
        if (m_signedOutFor == 30)
            start(m_role);
    }

    /// Taps the controls, those that it reveals too, each in turn and again, until the scenes change.
    bool findsAWayOut()
    {
        // A reply still set to be late must not pass for a trap.
        server.clearFaults();
        const QStringList caught = openScenes();
        QHash<QString, int> tries; // by name and place, since popups share the names of their buttons
        for (int tap = 0; tap < 100; ++tap) {
            // Lets the last tap take effect before the scenes are compared.
            idle();
            if (openScenes() != caught)
                return true;
            const QList<QPair<QString, QPoint>> found = tappables();
            if (found.isEmpty())
                return false;
            const auto key = [](const QPair<QString, QPoint>& entry) {
                return QString("%1 %2,%3").arg(entry.first).arg(entry.second.x()).arg(entry.second.y());
            };
            // Takes the control tapped least often, and the first found among equals. Once A has
            // been tapped, a button B that it reveals has 0 tries and goes before A.
            const auto next = std::ranges::min_element(
                found, {}, [&](const auto& entry) { return tries.value(key(entry)); });
            ++tries[key(*next)];
            tapAt(next->second);
        }
        return false;
    }

    void report(const QList<double>& memory)
    {
        QStringList figures;
        for (const double megabytes : memory)
            figures << QString::number(qRound(megabytes));
        std::cout << m_visited.size() << " scenes seen: "
                  << QStringList(m_visited.begin(), m_visited.end()).join(' ').toStdString() << std::endl;
        std::cout << "Resident memory every 100 steps, MB: " << figures.join(' ').toStdString() << std::endl;
        // Past a warm-up, what the app holds must level off.
        if (memory.size() >= 20) {
            // One sample per 100 steps, so 20 samples need over 1900 steps and the warm one is
            // then the sample of step 500. From 300 MB there, the last may reach just under 300 *
            // 1.5 + 200 = 650 MB.
            const double warm = memory[memory.size() / 4];
            EXPECT_LT(memory.last(), warm * 1.5 + 200) << "from " << warm << " MB";
        }
    }

    // Counted in steps; away from home, this many without a change start the search for a way out.
    static constexpr int stuckAfter = 60;
    const char* m_role = nullptr;
    // The scenes open right after signing in, where staying long is normal.
    QStringList m_home;
    QStringList m_last;
    QSet<QString> m_visited;
    int m_sameFor = 0;
    int m_signedOutFor = 0;
};

TEST_F(Monkey, SurvivesRandomGesturesOverBothRoles)
{
    // A run of 300 steps takes three memory samples, too few for the bound in report; a longer one
    // is needed to check growth.
    run(countFrom("VELK_MONKEY_STEPS", 300));
}

} // namespace
} // namespace velk::test
