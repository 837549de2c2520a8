#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// The style table as the theme reads it.
class Style : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap colours READ colours NOTIFY changed)

public:
    Style();
    QVariantMap colours() const;

Q_SIGNALS:
    void changed();
};

} // namespace velk
