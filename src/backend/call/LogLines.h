#pragma once

#include "platform/device/Log.h"
#include "platform/http/Message.h"

namespace velk {

/// What one operation writes to the log, and when; nothing by default. In a line, {body}, {platform},
/// {reply}, {status} and {error} stand for the values of the exchange. Every line goes through the redactor.
class LogLines {
public:
    using Level = void (*)(const QString&);

    /// The usual lines: body and platform, then the reply, a warning with the status, or an error.
    static LogLines usual(const QString& label);
    /// Only the reply, as "`origin` / json=...".
    static LogLines replyOf(const QString& origin);
    /// The outcome of a picture's download, without its bytes.
    static LogLines picture(const QString& label);
    static LogLines upload(const QString& label);

    // Each of these replaces the lines of one moment.
    LogLines sending(QStringList lines) const { return with(&LogLines::m_sending, {lines, log::info}); }
    LogLines ok(QStringList lines) const { return with(&LogLines::m_ok, {lines, log::info}); }
    LogLines badStatus(QStringList lines, Level level = log::warning) const
    {
        return with(&LogLines::m_badStatus, {lines, level});
    }
    LogLines noAnswer(QStringList lines, Level level = log::error) const
    {
        return with(&LogLines::m_noAnswer, {lines, level});
    }

    void writeRequest(const QByteArray& body, const QString& platform) const;
    void writeResponse(const http::Response& response) const;

private:
    struct Group {
        QStringList lines;
        Level level = nullptr;
    };

    LogLines with(Group LogLines::*moment, Group group) const;

    Group m_sending;
    Group m_ok;
    Group m_badStatus;
    Group m_noAnswer;
};

} // namespace velk
