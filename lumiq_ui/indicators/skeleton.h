#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/stateless_component.h"

#include <optional>

namespace lumiq {

// A placeholder capsule for content still loading, `width` × `height` (an infinite width takes
// the width its parent allows). It breathes between opacity 1 and 0.5 every 1600 ms, its phase
// read off the scheduler's clock, so that every pill on screen pulses in step however late it
// came; it stays opaque when the platform disables animations. Assistive technology does not
// see it.
class SkeletonPill final : public toolkit::StatefulComponent {
public:
    SkeletonPill(double width, double height, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_width(width), m_height(height)
    {}

    [[nodiscard]] double width() const { return m_width; }
    [[nodiscard]] double height() const { return m_height; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    // The pill's opacity at a phase of its cycle, from 0 to 1.
    [[nodiscard]] static double opacityAt(double phase);

private:
    double m_width;
    double m_height;
};

// A placeholder for one line of text of `style` (merged over the ambient text style): as high
// as that line, so nothing moves when the text arrives, with a pill as high as the style's
// scaled font size centred in it, `width` wide.
class SkeletonText final : public toolkit::StatelessComponent {
public:
    explicit SkeletonText(double width, std::optional<toolkit::TextStyle> style = std::nullopt,
                          toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_width(width), m_style(std::move(style))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    double m_width;
    std::optional<toolkit::TextStyle> m_style;
};

} // namespace lumiq
