#pragma once

#include "app/models/core/service_check.h"

#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace views::dashboard {

struct ServiceBadgeOptions {
    models::ServiceTarget target = models::ServiceTarget::Google;
    double size = 30;
    double radius = 9;
    // A dot in the bottom-right corner, cut out of the fill by a clear ring.
    std::optional<toolkit::Color> dot = {};
    bool enabled = true;
    // None: the surface one level above the context's.
    std::optional<toolkit::Color> fill = {};
    // None: the secondary text colour, faded while disabled.
    std::optional<toolkit::Color> icon = {};
};

// A service's mark on a rounded square, with its outcome's dot.
class ServiceBadge final : public toolkit::StatelessComponent {
public:
    explicit ServiceBadge(ServiceBadgeOptions options) : m_options(options) {}

    [[nodiscard]] const ServiceBadgeOptions& options() const { return m_options; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    // The dot's radius and the clear ring around it, for a badge of size.
    [[nodiscard]] static double dotRadius(double size);
    [[nodiscard]] static double ringWidth(double size);

private:
    ServiceBadgeOptions m_options;
};

} // namespace views::dashboard
