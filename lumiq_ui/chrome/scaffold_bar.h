#pragma once

#include "toolkit/foundation/listenable.h"
#include "toolkit/foundation/value_notifier.h"
#include "toolkit/painting/color.h"
#include "toolkit/widgets/stateless_component.h"

#include <functional>
#include <optional>

namespace lumiq {

struct ScaffoldBarOptions {
    // The bar stands in a sheet: 48 high, without a floating header.
    bool compact = false;
    // Rebuilds the content whenever it notifies; none never does. It must outlive the bar.
    toolkit::Listenable* listenable = nullptr;
    // The bar's content, usually an AppBar.
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&)> builder;
    // Drives the loading strip under the bar; none keeps it hidden. It must outlive the bar.
    toolkit::ValueNotifier<bool>* loading = nullptr;
    // The floating header's colour; none is the page level's.
    std::optional<toolkit::Color> color = {};
};

// What the kit scaffold lays over a page's top: the bar's content over a floating header that
// keeps it legible above the content scrolling beneath, with a loading strip hanging just
// below the bar's bottom edge, outside its box.
class ScaffoldBar final : public toolkit::StatelessComponent {
public:
    explicit ScaffoldBar(ScaffoldBarOptions options) : m_options(std::move(options)) {}

    [[nodiscard]] const ScaffoldBarOptions& options() const { return m_options; }
    [[nodiscard]] double preferredHeight() const
    {
        return m_options.compact ? kCompactHeight : kHeight;
    }

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kHeight = 72.0;
    static constexpr double kCompactHeight = 48.0;
    static constexpr double kHeaderOverhang = 16.0;

private:
    ScaffoldBarOptions m_options;
};

} // namespace lumiq
