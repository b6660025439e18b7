#pragma once

#include "app/providers/actions/geo_resource_action.h"
#include "app/providers/actions/mitm_modules_action.h"
#include "app/providers/actions/resources_port.h"

namespace providers {

// The resource actions as the core container reaches them.
class ResourceActionsPort final : public ResourcesPort {
public:
    ResourceActionsPort(GeoResourceAction& geo, MitmModulesAction& modules)
        : m_geo(geo), m_modules(modules)
    {}

    void handleGeoUpdate(const models::GeoUpdate& update) override
    {
        m_geo.handleGeoUpdate(update);
    }
    QCoro::Task<void> refreshModules() override { return m_modules.refreshModules(); }

private:
    GeoResourceAction& m_geo;
    MitmModulesAction& m_modules;
};

} // namespace providers
