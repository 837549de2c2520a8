#pragma once

#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
QT_END_NAMESPACE

namespace velk::test {

/// Runs the event loop until `condition` holds; false when it still does not after `milliseconds`.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, int milliseconds = 10'000);

/// Runs the event loop until `promise` has settled, and gives it back.
template <class Promise>
Promise settled(Promise promise)
{
    EXPECT_TRUE(eventually([&] { return promise.settled(); }));
    return promise;
}

/// Defined as true by a test program that opens windows: it then gets a display of its own.
extern const bool needsDisplay;

} // namespace velk::test
