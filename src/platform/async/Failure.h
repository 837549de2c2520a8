#pragma once

#include <QString>

#include <concepts>
#include <memory>

namespace velk {

/// A plain error: a message and nothing else. Richer kinds derive from it.
class Error {
public:
    explicit Error(QString message) : m_message(std::move(message)) {}
    virtual ~Error() = default;

    const QString& message() const { return m_message; }

private:
    QString m_message;
};

/// Any kind of Error, held by value.
class Failure {
public:
    template <std::derived_from<Error> Kind>
    Failure(Kind error) : m_error(std::make_shared<const Kind>(std::move(error)))
    {
    }

    const QString& message() const { return m_error->message(); }

    /// The error when it is of this kind, else none.
    template <std::derived_from<Error> Kind>
    const Kind* as() const
    {
        return dynamic_cast<const Kind*>(m_error.get());
    }

private:
    std::shared_ptr<const Error> m_error;
};

} // namespace velk
