/*
 * Chooses and writes the log lines of one exchange. The presets build on each other by replacing
 * the lines of single moments, and the two write methods fill in the placeholders when the request
 * leaves and when its outcome is known. A moment without lines writes nothing, so its null level
 * is never called.
 */
#include "backend/call/LogLines.h"

namespace velk {
namespace {

/// A large collection runs to megabytes, of which the beginning tells enough.
QString excerpt(const QByteArray& bytes)
{
    // The limit counts bytes, so it can cut through a multi-byte character at the end.
    constexpr qsizetype limit = 4096;
    return QString::fromUtf8(bytes.left(limit)) + (bytes.size() > limit ? "…" : "");
}

} // namespace

LogLines LogLines::usual(const QString& label)
{
    return LogLines()
        .sending({"Json Body={body}", "Platform={platform}"})
        .ok({label + " : Json Response={reply}"})
        .badStatus({label + " : Response not Ok / response code = {status}"})
        .noAnswer({label + " : something went wrong"});
}

LogLines LogLines::replyOf(const QString& origin)
{
    return LogLines().ok({origin + " / json={reply}"});
}

LogLines LogLines::picture(const QString& label)
{
    return usual(label).sending({}).ok({label + " : response Ok"}).badStatus({label + " : Response not Ok"});
}

LogLines LogLines::upload(const QString& label)
{
    return picture(label)
        .ok({label + " : response Ok", label + "  / Json={reply}"})
        .badStatus({label + " : Response not Ok / Erreur={error}"}, log::error);
}

LogLines LogLines::with(Group LogLines::*moment, Group group) const
{
    LogLines changed = *this;
    changed.*moment = std::move(group);
    return changed;
}

void LogLines::writeRequest(const QByteArray& body, const QString& platform) const
{
    for (QString line : m_sending.lines) {
        // A line that shows the body is dropped when there is none.
        if (!body.isEmpty() || !line.contains("{body}"))
            m_sending.level(line.replace("{platform}", platform).replace("{body}", excerpt(body)));
    }
}

void LogLines::writeResponse(const http::Response& response) const
{
    const Group& group = response.ok() ? m_ok : response.answered() ? m_badStatus : m_noAnswer;
    for (QString line : group.lines) {
        line.replace("{status}", QString::number(response.status)).replace("{error}", response.error);
        // The reply goes in last, so that a "{status}" inside it stays as it came.
        group.level(line.replace("{reply}", excerpt(response.body)));
    }
}

} // namespace velk
