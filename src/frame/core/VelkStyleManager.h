#pragma once

#include "frame/core/I18nStyle.h"
#include "frame/core/SingletonClass.h"

#include <QColor>

namespace velk {

/// Selects the build's colour style when it wakes, and answers its colours.
class VelkStyleManager : public SingletonClass<VelkStyleManager> {
    Q_OBJECT

public:
    void _InitPath();
    void InitStyle();
    void SetStyle(const QString& style);
    /// Has whatever is coloured from the table read it again.
    void StyleScene();

    QString __(const QString& key) const;
    QString GetCurrentStyle() const;
    QList<NamedCode> GetStylesDict() const;

    /// None when the key is missing or its value is no colour.
    std::optional<QColor> colour(const QString& key) const;
    QStringList keys() const;

Q_SIGNALS:
    void styled();

protected:
    void VelkAwake() override;
};

} // namespace velk
