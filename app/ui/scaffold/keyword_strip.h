#pragma once

#include "app/ui/scaffold/scaffold_keyword.h"

#include "toolkit/widgets/stateless_component.h"

#include <vector>

namespace ui {

// The row of keyword chips under a page's bar: one line that scrolls sideways, a wider gap
// before each chip that starts a section. Builds nothing without keywords.
class KeywordStrip final : public toolkit::StatelessComponent {
public:
    explicit KeywordStrip(std::vector<ScaffoldKeyword> keywords) : m_keywords(std::move(keywords))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

    static constexpr double kTopGap = 4;
    static constexpr double kBottomGap = 16;
    static constexpr double kSidePadding = 16;
    static constexpr double kChipGap = 8;
    static constexpr double kSectionGap = 20;

private:
    std::vector<ScaffoldKeyword> m_keywords;
};

} // namespace ui
