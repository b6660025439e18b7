/*
 * Provides two static scenes: one of progress indicators in their various forms, one of two
 * empty-state panels side by side. Each public function returns a stateless component that
 * assembles its content in build, where a context gives access to the theme. Both lay themselves
 * out with the local row and column helpers, which shrink to their children. The buttons have
 * empty handlers, so pressing them changes nothing.
 */
#include "lumiq_ui/gallery/status_scenes.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/indicators/empty_illustration.h"
#include "lumiq_ui/indicators/linear_progress.h"
#include "lumiq_ui/indicators/loading.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// The glyph of a page that failed to load: an exclamation mark in a circle.
class FailureIllustration final : public Illustration {
public:
    // The glyph is built on the first call and shared by later ones, which is sound because it is
    // const. The circle of radius 8.8 around (12, 12) spans 3.2 to 20.8. Inside it the stroke runs
    // from 7.3 to 12.2 and the dot from 15.1 to 17.9, so a gap of 2.9 separates them.
    [[nodiscard]] GlyphPtr glyph() const override
    {
        static const GlyphPtr kMark = std::make_shared<const Glyph>(Glyph{{
            std::make_shared<GlyphCircle>(GlyphRole::Body, 12, 12, 8.8),
            std::make_shared<GlyphPolyline>(GlyphRole::Detail,
                                            std::vector<GlyphVertex>{{12, 7.3}, {12, 12.2}}),
            std::make_shared<GlyphCircle>(GlyphRole::Detail, 12, 16.5, 1.4, GlyphFill::Solid),
        }});
        return kMark;
    }
    [[nodiscard]] bool isError() const override { return true; }
};

ComponentPtr caption(const QString& words, toolkit::BuildContext& context)
{
    toolkit::TextStyle style = resolveTextStyle(AppTextStyle::Caption1, context);
    style.color = toolkit::Color(colorSchemeOf(context).onSurfaceVariant);
    return std::make_shared<toolkit::Text>(words, style);
}

// Children align at the start, so captions and rows of different widths share a left edge.
ComponentPtr column(std::vector<ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    options.spacing = spacing;
    return toolkit::Flex::column(std::move(children), options);
}

// Unlike column, this leaves the cross-axis alignment at the toolkit's default.
ComponentPtr row(std::vector<ComponentPtr> children, double spacing)
{
    toolkit::FlexOptions options;
    options.mainAxisSize = toolkit::MainAxisSize::Min;
    options.spacing = spacing;
    return toolkit::Flex::row(std::move(children), options);
}

class Progress final : public toolkit::StatelessComponent {
public:
    ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Without a colour argument the option stays empty, so only the last arc, which passes the
        // scheme's error colour, overrides it.
        const auto arc = [](double size, std::optional<toolkit::Color> color = std::nullopt) {
            return std::make_shared<ActivityIndicator>(
                ActivityIndicatorOptions{.size = size, .color = color});
        };
        // Only the width is fixed; the height is left to the indicator. An empty value asks for
        // the running form, with no known progress.
        const auto bar = [](std::optional<double> value) {
            return toolkit::ConstrainedBox::sized(
                260, std::nullopt,
                std::make_shared<LinearProgressIndicator>(LinearProgressOptions{.value = value}));
        };
        const toolkit::Color error(colorSchemeOf(context).error);
        // The two captions alternate with their rows, 12 apart. The bars cover both ends of the
        // range, 0.0 and 1.0, a value between them and the running form, and they share the
        // loading bar's width of 260 so that they line up.
        return column(
            {
                caption("Arcs", context),
                row({arc(16), arc(24), arc(40), arc(24, error)}, 20),
                caption("Relay and bars", context),
                row({std::make_shared<ActivityIndicator>(ActivityIndicatorOptions{.relay = true}),
                     column({toolkit::ConstrainedBox::sized(260, std::nullopt,
                                                            std::make_shared<LoadingBar>(true)),
                             bar(0.0), bar(0.333), bar(1.0), bar(std::nullopt)},
                            14)},
                    20),
            },
            12);
    }
};

class EmptyStates final : public toolkit::StatelessComponent {
public:
    ComponentPtr build(toolkit::BuildContext&) const override
    {
        // Both panels get the same 300 by 360 box, so the one without a message can be compared
        // with the fuller one.
        const auto panel = [](ComponentPtr status) {
            return toolkit::ConstrainedBox::sized(300, 360, std::move(status));
        };
        const auto failure = std::make_shared<FailureIllustration>();
        // searchIllustration hands out an object this code doesn't own, so the deleter does
        // nothing. A default deleter would destroy that object when the last panel goes. The
        // object must therefore outlive each component that holds this pointer.
        const std::shared_ptr<const Illustration> search(&searchIllustration(),
                                                         [](const Illustration*) {});
        // Each panel passes a constant seed of its own, 3 and 11, and not a number drawn at run
        // time. The second panel leaves the message unset, and its illustration is the one that
        // reports itself as an error.
        return row(
            {
                panel(std::make_shared<NullStatus>(
                    search,
                    NullStatusOptions{
                        .label = "No connections",
                        .message = "Connections show here while the proxy runs.",
                        .action = std::make_shared<FilledButton>(
                            LabelButtonOptions{.onPressed = [] {}},
                            std::make_shared<toolkit::Text>("Start")),
                        .illustrationSeed = 3,
                    })),
                panel(std::make_shared<NullStatus>(
                    failure,
                    NullStatusOptions{
                        .label = "Could not load the rules",
                        .action = std::make_shared<TextButton>(
                            LabelButtonOptions{.onPressed = [] {}},
                            std::make_shared<toolkit::Text>("Try again")),
                        .illustrationSeed = 11,
                    })),
            },
            20);
    }
};

} // namespace

// The colours and text styles need a BuildContext, which doesn't exist yet here, so the work waits
// for Progress::build.
ComponentPtr progressScene()
{
    return std::make_shared<Progress>();
}

ComponentPtr emptyStatesScene()
{
    return std::make_shared<EmptyStates>();
}

} // namespace lumiq::gallery
