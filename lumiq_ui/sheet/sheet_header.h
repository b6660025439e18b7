#pragma once

#include "toolkit/painting/color.h"
#include "toolkit/painting/gradient.h"
#include "toolkit/widgets/stateless_component.h"

namespace lumiq {

// The pill at the top of a bottom sheet: 28 × 4 under a 6 px gap, 10 high in all.
class SheetDragHandle final : public toolkit::StatelessComponent {
public:
    static constexpr double kHeight = 10.0;

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;
};

// A page's tool bar inside a sheet: the drag handle above it in a bottom sheet (a 10 px gap in
// its place where a paged sheet draws its own handle), and a 10 px gap below it. In a bottom
// sheet its empty parts keep pointers from the content behind it.
class SheetToolBar final : public toolkit::StatelessComponent {
public:
    SheetToolBar(toolkit::ComponentPtr bar, bool inBottomSheet)
        : m_bar(std::move(bar)), m_inBottomSheet(inBottomSheet)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_bar;
    bool m_inBottomSheet;
};

// The background of a header floating over scrolling content: the colour, opaque, over the
// upper `solidFraction` of the header, fading out below it and over the `extension` under the
// header's bottom edge.
class FloatingHeader final : public toolkit::StatelessComponent {
public:
    FloatingHeader(toolkit::Color color, double solidFraction, double extension,
                   toolkit::ComponentPtr child)
        : m_color(color), m_solidFraction(solidFraction), m_extension(extension),
          m_child(std::move(child))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::Color m_color;
    double m_solidFraction;
    double m_extension;
    toolkit::ComponentPtr m_child;
};

// The floating header's gradient for a background `height` high (the header and its extension).
[[nodiscard]] toolkit::LinearGradient
floatingHeaderGradient(toolkit::Color color, double solidFraction, double extension, double height);

// Keeps its child where it stands while the user drags the snap sheet around it below its
// first detent: the child rises by as much as the sheet sinks. Outside a snap sheet it moves
// nothing.
class SheetOverhangLift final : public toolkit::StatelessComponent {
public:
    explicit SheetOverhangLift(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

} // namespace lumiq
