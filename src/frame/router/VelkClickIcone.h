#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velk {

/// The one tap handler of header icons. An icon's object name says what it does.
class VelkClickIcone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void OnPointerClick(const QString& name);
};

} // namespace velk
