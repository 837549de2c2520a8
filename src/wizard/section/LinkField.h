#pragma once

#include "platform/scene/Handles.h"

namespace velk {

/// A field for a web address. It starts with a prefix, which alone counts as no address.
class LinkField : public ui::Field {
public:
    using Field::Field;

    void setLink(const QString& link) const { setText(link.isEmpty() ? prefix : link); }
    QString link() const { return text() == prefix ? "" : text(); }

private:
    static constexpr auto prefix = "https://";
};

} // namespace velk
