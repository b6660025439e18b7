#pragma once

#include "app/models/settings/theme_props.h"

#include "lumiq_ui/hct/argb.h"
#include "lumiq_ui/popup/popup_menu_item.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace views::theme {

// One colour target of the theme colour card: a disc in the colour, ringed and checked while
// selected. The follow-system entry (no colour) shows the platform's colour with an eyedropper
// badge.
struct ColorSwatchFacts {
    std::optional<models::ArgbColor> color;
    lumiq::Argb displayColor = 0;
    bool selected = false;
    QString label;
    std::function<void()> onTap;
    lumiq::PopupMenuItems menuItems;
};

class ColorSwatch final : public toolkit::StatefulComponent {
public:
    static constexpr double kTarget = 44;
    static constexpr double kDisc = 32;

    explicit ColorSwatch(ColorSwatchFacts facts, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_facts(std::move(facts))
    {}

    [[nodiscard]] const ColorSwatchFacts& facts() const { return m_facts; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    ColorSwatchFacts m_facts;
};

// The card's last target: a disc one surface level up with a plus, which starts adding a colour.
class AddColorButton final : public toolkit::StatelessComponent {
public:
    explicit AddColorButton(std::function<void()> onPressed) : m_onPressed(std::move(onPressed)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    std::function<void()> m_onPressed;
};

// The targets in rows that span the card's width, as many to a row as fit 6 apart.
[[nodiscard]] toolkit::ComponentPtr swatchGrid(std::vector<toolkit::ComponentPtr> targets);

} // namespace views::theme
