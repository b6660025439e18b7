#pragma once

#include "app/enum/app_setting_enums.h"

#include "lumiq_ui/hct/color_scheme.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/widgets/stateless_component.h"

#include <QPainterPath>

#include <functional>
#include <memory>
#include <optional>

namespace views::theme {

// What a miniature of the application shows: a colour scheme, the bar's style and the page, or
// two pages part-way through a tab transition.
struct MiniScreenLook {
    lumiq::ColorScheme scheme;
    bool floatingBar = true;
    // Drawn only on a floating bar.
    bool glass = false;
    int page = 0;
    // The page being left; none when nothing moves.
    std::optional<int> previousPage;
    double progress = 1;
    models::TabAnimation tabAnimation = models::TabAnimation::Slide;

    bool operator==(const MiniScreenLook&) const = default;
};

// Paints a miniature on one canvas. It paints again only when its look differs.
class MiniScreenPainter final : public toolkit::CustomPainter {
public:
    explicit MiniScreenPainter(MiniScreenLook look) : m_look(std::move(look)) {}

    [[nodiscard]] const MiniScreenLook& look() const { return m_look; }
    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

    // How many miniatures were painted in this process, for checks that nothing repaints.
    [[nodiscard]] static long paintCount();

private:
    void paintPages(toolkit::Canvas& canvas, QSizeF size, double unit, double margin,
                    double pageBottom, std::optional<double> blur) const;
    void paintPage(toolkit::Canvas& canvas, QSizeF size, double unit, double margin,
                   double pageBottom, std::optional<double> blur, int page, double x,
                   double opacity) const;

    MiniScreenLook m_look;
};

// A miniature filling the space it is given. With `onSelect` the four bar slots choose their
// page.
class MiniScreen final : public toolkit::StatelessComponent {
public:
    explicit MiniScreen(MiniScreenLook look, std::function<void(int)> onSelect = {},
                        toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_look(std::move(look)),
          m_onSelect(std::move(onSelect))
    {}

    [[nodiscard]] const MiniScreenLook& look() const { return m_look; }
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    MiniScreenLook m_look;
    std::function<void(int)> m_onSelect;
};

// The lower part of a 96 × 128 miniature, its bar and the bottom of its page, scaled into a
// 43.64 × 30 thumbnail with rounded corners.
class MiniScreenThumb final : public toolkit::StatelessComponent {
public:
    static constexpr double kWidth = 30 * 96.0 / 66.0;
    static constexpr double kHeight = 30;

    explicit MiniScreenThumb(toolkit::ComponentPtr child) : m_child(std::move(child)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_child;
};

// The system theme mode as one screen: the first whole, the second over it right of a line
// from 70 % of the width at the top to 30 % at the bottom.
class MiniSplitScreen final : public toolkit::StatelessComponent {
public:
    MiniSplitScreen(toolkit::ComponentPtr first, toolkit::ComponentPtr second)
        : m_first(std::move(first)), m_second(std::move(second))
    {}

    // The part of a box of `size` the second screen shows.
    [[nodiscard]] static QPainterPath secondScreenClip(QSizeF size);
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    toolkit::ComponentPtr m_first;
    toolkit::ComponentPtr m_second;
};

} // namespace views::theme
