#pragma once

#include "frame/core/SingletonClass.h"
#include "trophy/state/Velkcup.h"

namespace velk {

/// The trophies that the user has collected, one for each `Id`, as they were when it was first asked for.
class VelkCatalogue : public SingletonClass<VelkCatalogue> {
public:
    const QList<VelkcupPtr>& CatalogueList();

protected:
    void VelkAwake() override;

private:
    QList<VelkcupPtr> m_trophies;
};

} // namespace velk
