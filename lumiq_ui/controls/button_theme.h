#pragma once

#include "lumiq_ui/controls/button_style.h"

#include "toolkit/rendering/box_constraints.h"
#include "toolkit/widgets/inherited_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <memory>
#include <optional>

namespace lumiq {

// One style per button kind; an absent one leaves that kind to its default.
struct ButtonThemeData {
    std::optional<ButtonStyle> icon = {};
    std::optional<ButtonStyle> text = {};
    std::optional<ButtonStyle> filled = {};
    std::optional<ButtonStyle> outlined = {};

    struct Changes {
        std::optional<ButtonStyle> filled = {};
        std::optional<ButtonStyle> icon = {};
        std::optional<ButtonStyle> text = {};
    };
    // The given styles replaced; outlined stays.
    [[nodiscard]] ButtonThemeData copyWith(Changes changes) const;
    // Per kind, this data's style over the ambient one (this wins property by property).
    [[nodiscard]] ButtonThemeData merge(const ButtonThemeData& ambient) const;
};

// Publishes button styles to a subtree. Dependants rebuild when it holds another data object,
// so owners keep their data rather than making equal copies.
class ButtonTheme final : public toolkit::InheritedComponent {
public:
    ButtonTheme(std::shared_ptr<const ButtonThemeData> data, toolkit::ComponentPtr child)
        : InheritedComponent(std::move(child)), m_data(std::move(data))
    {}

    [[nodiscard]] const std::shared_ptr<const ButtonThemeData>& data() const { return m_data; }
    // The nearest theme's data; without one, data with every style absent.
    [[nodiscard]] static const ButtonThemeData& of(toolkit::BuildContext& context);
    [[nodiscard]] bool updateShouldNotify(const toolkit::InheritedComponent& old) const override
    {
        return static_cast<const ButtonTheme&>(old).m_data != m_data;
    }

private:
    std::shared_ptr<const ButtonThemeData> m_data;
};

// A button theme of its data merged over the ambient one, so nested presets add up.
class MergedButtonTheme final : public toolkit::StatelessComponent {
public:
    MergedButtonTheme(ButtonThemeData data, toolkit::ComponentPtr child)
        : m_data(std::move(data)), m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    ButtonThemeData m_data;
    toolkit::ComponentPtr m_child;
};

// Compact icon buttons: padding 4 across, icons of 20 grown with half the text scale, density
// (-2, -2), no tap-target padding.
class MinIconButtonTheme final : public toolkit::StatelessComponent {
public:
    explicit MinIconButtonTheme(toolkit::ComponentPtr child) : m_child(std::move(child)) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

// Compact filled buttons: padding 8 across, density (-2, -2), no tap-target padding.
class MinFilledButtonTheme final : public toolkit::StatelessComponent {
public:
    explicit MinFilledButtonTheme(toolkit::ComponentPtr child) : m_child(std::move(child)) {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

// Insets grown by a density's size adjustment (left and right by its positive part, top and
// bottom by it), no side below 0.
[[nodiscard]] toolkit::EdgeInsets densityPadding(const toolkit::EdgeInsets& insets,
                                                 const VisualDensity& density);
// densityPadding under the kit theme's density.
[[nodiscard]] toolkit::EdgeInsets densityPaddingOf(toolkit::BuildContext& context,
                                                   const toolkit::EdgeInsets& insets);
// Constraints adjusted by a density: each minimum grows by the adjustment, within [0, maximum].
[[nodiscard]] toolkit::BoxConstraints effectiveConstraints(toolkit::BoxConstraints constraints,
                                                           const VisualDensity& density);
// At least 64 × 40, adjusted by a density.
[[nodiscard]] toolkit::BoxConstraints buttonConstraints(const VisualDensity& density);
// 4 when the kit theme pads tap targets, else 0.
[[nodiscard]] double tapTargetMarginOf(toolkit::BuildContext& context);

} // namespace lumiq
