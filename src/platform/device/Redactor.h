#pragma once

#include <QString>

namespace velk {

/// `text` made fit for the log: without the values of JSON members that hold a password, token, client secret
/// or sign-in code, and without the parts of URLs that may carry a code. The text may be cut short or
/// invalid.
QString redacted(QString text);

} // namespace velk
