#pragma once

#include <QString>

#include <optional>

namespace velk {

/// The file that says "do not ask me about this trial again". Each prompt has its own prefix.
/// With an empty or unsafe id, it never exists and cannot be written.
class StopMarker {
public:
    explicit StopMarker(const QString& trialId, const QString& prefix = {});

    bool exists() const;
    bool write() const;
    bool remove() const;
    /// Where the file is, or none.
    QString path() const;

private:
    std::optional<QString> m_fileName;
};

} // namespace velk
