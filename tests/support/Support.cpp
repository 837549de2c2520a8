/*
 * Prints Qt strings and bytes readably in failed checks, and waits for conditions while the event
 * loop keeps running.
 */
#include "support/Support.h"

#include <QTest>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

namespace velk::test {

bool eventually(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

} // namespace velk::test
