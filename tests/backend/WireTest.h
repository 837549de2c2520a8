#pragma once

#include "backend/BackendTest.h"
#include "backend/call/VelkConnectionException.h"
#include "platform/async/Promise.h"
#include "platform/json/Json.h"
#include "standin_support/Standin.h"

namespace velk::test {

/// Checks one operation on the wire: what it sends, what it reads, when it settles and how it fails; and
/// that the stand-in server has a route for it.
class WireTest : public BackendTest {
protected:
    enum Trait { Usual, Blocks, PlainError, Bare };

    struct Expected {
        QByteArray line;    ///< The verb, and the path under "/api/v1".
        QByteArray headers; ///< One letter a group: Token, JSON, Multipart, Platform.
        QByteArray body;    ///< With "ID" and "SECRET" for the client's credentials.
        QByteArray data;    ///< A sample of the reply's data, with a member typical of its record.
        Trait trait = Usual;
    };

    template <class Operation>
    void check(Operation operation, const Expected& expected)
    {
        checkExchanges([&] { return run(operation()); }, expected);
    }

private:
    struct Outcome {
        bool blocked = false;
        QByteArray reply; ///< Written out again.
        std::optional<Failure> failure;
    };

    template <class T>
    static Outcome run(const Promise<T>& promise)
    {
        const bool blocked = promise.settled();
        if (!settled(promise).succeeded())
            return {blocked, {}, promise.failure()};
        if constexpr (json::Record<T>)
            return {blocked, json::write(promise.value())};
        else
            return {blocked, promise.value()};
    }

    void checkExchanges(const std::function<Outcome()>& operation, const Expected& expected);
    void checkRequest(const Expected& expected) const;
    void checkStandinKnows(const std::function<Outcome()>& operation);

    Standin m_standin;
};

} // namespace velk::test
