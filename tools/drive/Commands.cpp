/*
 * Turns a line of text into calls on a Driver and the outcome into a line of text. execute takes
 * the verb, offers it to ask, which answers questions, and passes it to act when ask has no
 * answer. Both draw their arguments from the same Words, so the order of reading is the order on
 * the line.
 */
#include "drive/Commands.h"

#include <QJsonDocument>
#include <QKeySequence>

namespace velk::drive {
namespace {

/// The words of a command line, taken one at a time.
class Words {
public:
    explicit Words(const QString& line) : m_rest(line.trimmed()) {}

    QString word()
    {
        if (m_rest.isEmpty())
            throw DriveError("an argument is missing");
        // A quoted word may hold spaces but no quote. In "A B" 3 the closing quote is at 4, so
        // left(4).mid(1) gives A B and 3 remains. Without a closing quote or a further space, the
        // word runs to the end.
        const int quoted = m_rest.startsWith('"') ? 1 : 0;
        const qsizetype end = m_rest.indexOf(quoted ? '"' : ' ', quoted);
        const QString word = m_rest.left(end).mid(quoted);
        m_rest = end < 0 ? QString() : m_rest.mid(end + 1).trimmed();
        return word;
    }

    double number()
    {
        bool valid = false;
        const double number = word().toDouble(&valid);
        if (!valid)
            throw DriveError("a number is expected");
        return number;
    }

    // The braces matter: they evaluate x before y, while the arguments of a call in parentheses
    // have no fixed order.
    QPoint point() { return QPointF{number(), number()}.toPoint(); }
    // Unlike word(), accepts an empty remainder, so "type" with only a name clears the field.
    QString rest() { return m_rest.startsWith('"') ? word() : m_rest; }

private:
    QString m_rest;
};

std::optional<QString> ask(Driver& driver, const QString& verb, Words& words)
{
    // An empty text is an answer too, hence the optional: only nullopt sends the verb on to act,
    // with its arguments still unread.
    if (verb == "scenes")
        return driver.openScenes().join(' ');
    if (verb == "text")
        return driver.text(words.word());
    if (verb == "shown")
        return driver.shown(words.word()) ? "true" : "false";
    if (verb == "tree")
        return QJsonDocument(driver.tree()).toJson(QJsonDocument::Compact);
    return std::nullopt;
}

void act(Driver& driver, const QString& verb, Words& words)
{
    static const QHash<QString, void (Driver::*)(const QString&)> withOneWord{
        {"wait", &Driver::wait}, {"open", &Driver::open}, {"add", &Driver::add},
        {"tap", &Driver::tap},   {"pick", &Driver::pick}, {"shot", &Driver::shot}};
    static const QHash<QString, void (Driver::*)()> alone{
        {"resume", &Driver::resume}, {"idle", &Driver::idle}, {"restart", &Driver::launch}};

    if (withOneWord.contains(verb)) {
        (driver.*withOneWord[verb])(words.word());
    } else if (alone.contains(verb)) {
        (driver.*alone[verb])();
    } else if (verb == "hold") {
        // Read in a statement of its own, because the arguments of one call may be evaluated in
        // either order.
        const QString name = words.word();
        driver.hold(name, words.number());
    } else if (verb == "type") {
        const QString name = words.word();
        driver.type(name, words.rest());
    } else if (verb == "choose") {
        const QString name = words.word();
        driver.choose(name, int(words.number()));
    } else if (verb == "drag") {
        const QPoint from = words.point();
        driver.drag(from, words.point());
    } else if (verb == "pinch") {
        driver.pinch(words.number());
    } else if (verb == "twist") {
        driver.pinch(1, words.number());
    } else if (verb == "key") {
        driver.press(QKeySequence(words.word())[0]);
    } else if (verb == "sleep") {
        driver.sleep(words.number());
    } else {
        throw DriveError("unknown command " + verb);
    }
}

} // namespace

QString execute(Driver& driver, const QString& line)
{
    try {
        Words words(line);
        const QString verb = words.word();
        // Line breaks are escaped to keep the answer on one line.
        if (auto answer = ask(driver, verb, words))
            return "ok " + answer->replace('\n', "\\n");
        act(driver, verb, words);
        return "ok";
    } catch (const DriveError& error) {
        return QString("error ") + error.what();
    }
}

} // namespace velk::drive
