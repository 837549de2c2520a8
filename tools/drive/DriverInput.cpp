/*
 * Plays the user's hands: mouse, keys and two fingers, sent to the window through QTest. Methods
 * that take a name first go through reach, which finds a point that can be touched, and then build
 * on tapAt or send events themselves. They end by settling, so the next command meets a finished
 * screen.
 */
#include "drive/Driver.h"

#include "drive/Reach.h"

#include <QTest>
#include <QtMath>

namespace velk::drive {
namespace {

constexpr int gestureSteps = 10;
constexpr int stepMilliseconds = 16;

} // namespace

void drag(QQuickWindow& window, QPoint from, QPoint to, int patience)
{
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= gestureSteps; ++step) {
        // Multiplies before dividing, so each step is rounded once and the last lands on `to`:
        // from y = 600 to 297, step 3 gives 600 - 909 / 10, which is 509.
        QTest::mouseMove(&window, from + (to - from) * step / gestureSteps, stepMilliseconds);
        awaitFrame(window, patience);
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, to);
}

QPoint Driver::reach(const QString& name)
{
    std::optional<QPoint> point;
    QRectF before;
    // Holds only if a whole round changes nothing. An item scrolled from y = 900 to 500 fails the
    // first round, as its place differs from `before`, and passes the next. Settling may delete
    // the item, hence the QPointer and the second lookup.
    waitUntil(name + " to be uncovered, enabled and still", [&] {
        const QPointer<QQuickItem> target = item(name);
        before = windowRect(target);
        scrollIntoView(target);
        settle();
        const bool still =
            target && target->isVisible() && target == lookFor(name) && windowRect(target) == before;
        point = still ? touchPoint(target) : std::nullopt;
        return point.has_value();
    });
    return *point;
}

void Driver::tap(const QString& name)
{
    const Action action(*this);
    tapAt(reach(name));
}

void Driver::tapAt(QPoint point)
{
    const Action action(*this);
    acting();
    QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
    settle();
}

void Driver::hold(const QString& name, double seconds)
{
    const Action action(*this);
    const QPoint point = reach(name);
    acting();
    QTest::mousePress(&window(), Qt::LeftButton, {}, point);
    sleep(seconds);
    // Stamped as held, for what judges a press by its events' times.
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, point, int(seconds * 1000));
    settle();
}

void Driver::type(const QString& name, const QString& text)
{
    const Action action(*this);
    tap(name);
    // The focus may be on a field inside the item that was tapped, so the checks are made on what
    // has the focus.
    const QQuickItem* focused = window().activeFocusItem();
    if (!focused || !focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
        throw DriveError(name + " takes no text");
    if (!focused->property("text").toString().isEmpty()) {
        press(Qt::CTRL | Qt::Key_A);
        press(Qt::Key_Backspace);
    }
    typeKeys(text);
}

void Driver::typeKeys(const QString& text)
{
    const Action action(*this);
    acting();
    // Whole code points, so that a character made of two UTF-16 units is sent as one key. The key
    // code is that of the capital, the text keeps the case: "a" goes as Key_A with "a".
    for (const char32_t character : text.toUcs4()) {
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, &window(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
    settle();
}

void Driver::press(QKeyCombination key)
{
    const Action action(*this);
    acting();
    QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
    settle();
}

void Driver::choose(const QString& name, int index)
{
    const Action action(*this);
    // Options may arrive late. The index counts from 0, so 2 waits for at least three of them.
    waitUntil(QString("option %1 of %2").arg(index).arg(name),
              [&] { return index < item(name)->property("options").toList().size(); });
    tap(name);
    tap("OptionSheet/Option" + QString::number(index));
}

void Driver::drag(QPoint from, QPoint to)
{
    const Action action(*this);
    acting();
    // Qualified, since the plain name would find this member.
    drive::drag(window(), from, to, options.patience);
    settle();
}

void Driver::pinch(double factor, double degrees)
{
    const Action action(*this);
    const QPoint centre(window().width() / 2, window().height() / 2);
    // Distance of each finger from the centre, chosen so that the wider end of the gesture is 0.4
    // of the width: at 414 wide, a factor of 2 goes from 82.8 to 165.6.
    const double start = 0.4 * window().width() / std::max(1.0, factor);
    const auto finger = [&](int step) {
        const double progress = double(step) / gestureSteps;
        const double angle = qDegreesToRadians(degrees * progress);
        return (QPointF(std::cos(angle), std::sin(angle)) * start * std::lerp(1, factor, progress)).toPoint();
    };
    // The sequence is sent when the temporary dies at the end of the statement, so both fingers
    // travel in one event.
    const auto touch = [this] { return QTest::touchEvent(&window(), m_touchScreen.get()); };

    acting();
    touch().press(0, centre - finger(0)).press(1, centre + finger(0));
    for (int step = 1; step <= gestureSteps; ++step) {
        drawFrame();
        touch().move(0, centre - finger(step)).move(1, centre + finger(step));
    }
    drawFrame();
    touch().release(0, centre - finger(gestureSteps)).release(1, centre + finger(gestureSteps));
    settle();
}

} // namespace velk::drive
