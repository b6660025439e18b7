#pragma once

#include "app/models/quelt_config/patch_quelt_config.h"

#include "reactive/notifier.h"

#include <functional>

namespace providers {

// The holder of the core overlay. Every value that enters it passes the panel-mode rule, so
// with the panel enabled it never holds the direct mode; the base class's unchecked writes are
// hidden for that reason.
class PatchQueltConfigSetting final : public reactive::Notifier<models::PatchQueltConfig> {
public:
    using Change = std::function<models::PatchQueltConfig(const models::PatchQueltConfig&)>;

    // Stores value after the panel-mode rule.
    void setState(models::PatchQueltConfig value);
    // Stores change(current) after the rule, unless that equals the current value.
    void updatePatchQueltConfig(const Change& change);

protected:
    models::PatchQueltConfig build(reactive::Ref& ref) override;

private:
    using Notifier::update;

    [[nodiscard]] bool panelEnabled() const;
};

} // namespace providers
