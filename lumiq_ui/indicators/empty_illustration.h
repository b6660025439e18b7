#pragma once

#include "lumiq_ui/icons/glyph.h"

#include "toolkit/painting/color.h"
#include "toolkit/rendering/custom_painter.h"
#include "toolkit/scheduler/animation.h"
#include "toolkit/widgets/stateful_component.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace lumiq {

// What an empty state draws: a glyph, and whether it reports an error.
class Illustration {
public:
    virtual ~Illustration() = default;

    [[nodiscard]] virtual GlyphPtr glyph() const = 0;
    [[nodiscard]] virtual bool isError() const = 0;
};

// The magnifier of a search that matched nothing.
[[nodiscard]] const Illustration& searchIllustration();

enum class IllustrationEntrance { Spin, Morph, Orbit };

inline constexpr std::chrono::milliseconds kIllustrationEntrance{900};
inline constexpr int kIllustrationBackdrops = 4;
inline constexpr int kIllustrationArrangements = 8;

// The artwork at one moment of its entrance (1 is at rest): a soft backdrop shape, the glyph in
// its middle and a few accents around it, in one colour.
class EmptyIllustrationPainter final : public toolkit::CustomPainter {
public:
    struct Choice {
        IllustrationEntrance entrance = IllustrationEntrance::Spin;
        int backdrop = 0;
        int arrangement = 0;
    };

    EmptyIllustrationPainter(Choice choice, GlyphPtr glyph, toolkit::Color color,
                             toolkit::Animation<double>& animation)
        : CustomPainter(&animation), m_choice(choice), m_glyph(std::move(glyph)), m_color(color),
          m_animation(animation)
    {}

    void paint(toolkit::Canvas& canvas, QSizeF size) const override;
    [[nodiscard]] bool shouldRepaint(const toolkit::CustomPainter& old) const override;

private:
    Choice m_choice;
    GlyphPtr m_glyph;
    toolkit::Color m_color;
    toolkit::Animation<double>& m_animation;
};

struct EmptyIllustrationOptions {
    double size = 160;
    // Fixes the random choice of entrance, backdrop and accents; none draws from the process's
    // own unpredictably seeded generator.
    std::optional<std::uint32_t> seed = {};
};

// Page-scale status artwork that picks, once, one of three entrances, four backdrops and eight
// accent arrangements, plays its entrance where motion is allowed, and then rests. An error
// illustration is drawn in the scheme's error colour, any other in primary.
class EmptyIllustration final : public toolkit::StatefulComponent {
public:
    EmptyIllustration(std::shared_ptr<const Illustration> illustration,
                      EmptyIllustrationOptions options = {}, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_illustration(std::move(illustration)),
          m_options(options)
    {}

    [[nodiscard]] const Illustration& illustration() const { return *m_illustration; }
    [[nodiscard]] const EmptyIllustrationOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    std::shared_ptr<const Illustration> m_illustration;
    EmptyIllustrationOptions m_options;
};

} // namespace lumiq
