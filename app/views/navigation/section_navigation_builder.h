#pragma once

#include "app/providers/navigation_state.h"
#include "app/ui/navigation_item_parts.h"

#include <array>
#include <map>
#include <memory>

namespace views::navigation {

// The screens' side of the navigation items: each section's glyph and the builder of its view.
// A section without a view of its own yet is an empty page titled with its name.
class SectionNavigationBuilder final : public providers::NavigationBuilder {
public:
    explicit SectionNavigationBuilder(
        std::map<models::PageLabel, ::navigation::SectionBuilder> sections = {});

    [[nodiscard]] std::shared_ptr<const void> glyphOf(models::PageLabel label) const override;
    [[nodiscard]] std::shared_ptr<const void> builderOf(models::PageLabel label) const override;

private:
    std::array<std::shared_ptr<const ::navigation::SectionBuilder>, 8> m_builders;
};

} // namespace views::navigation
