/*
 * Builds one still picture of four windows side by side, with fixed sample content and handlers
 * that do nothing. Two windows hold the same page, once with keywords and once without; the other
 * two hold a scaffold wrapped in a sheet card over a barrier colour. The scaffolds get plain text
 * rows as their body, and those rows read the insets around them from the build context. The
 * keyword set is the one piece of state that outlives a call; the components are made anew each
 * time.
 */
#include "app/gallery/frame_scenes.h"

#include "app/gallery/scene_window.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/scaffold/scaffold_glyphs.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace ui::gallery {
namespace {

using toolkit::ComponentPtr;

// Rows of a list that pads itself below the bar by the extent the scaffold publishes.
class FrameRows final : public toolkit::StatelessComponent {
public:
    explicit FrameRows(int count) : m_count(count) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Without a published bar height this falls back to 0, so the first row starts 8 from the
        // top; with a bar of 56 it would start at 64.
        const double top = lumiq::FloatingBarScope::maybeHeightOf(context).value_or(0.0);
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.spacing = 14;
        std::vector<ComponentPtr> rows;
        for (int i = 1; i <= m_count; ++i)
            rows.push_back(std::make_shared<toolkit::Text>(QString("Rule %1").arg(i)));
        const double bottom = lumiq::BottomInsetScope::insetOf(context);
        // The insets are part of the list's own padding, so the rows' background area still
        // reaches under the bar and to the bottom edge.
        return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{20, top + 8, 20, bottom + 16},
                                                  toolkit::Flex::column(std::move(rows), column));
    }

private:
    int m_count;
};

// A sheet's card in its window.
class FrameSheet final : public toolkit::StatelessComponent {
public:
    FrameSheet(lumiq::SheetType type, ComponentPtr scaffold)
        : m_type(type), m_scaffold(std::move(scaffold))
    {}

    // May run again for the same component, so the stored scaffold is passed on by copying its
    // pointer and never moved out.
    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const bool bottom = m_type == lumiq::SheetType::BottomSheet;
        auto card = std::make_shared<lumiq::Surface>(
            lumiq::SurfaceOptions{
                .color = toolkit::Color(lumiq::colorIn(lumiq::SurfaceLevel::Page, scheme)),
                .shape = lumiq::superellipseShape(bottom ? 20 : 16),
                .clipBehavior = toolkit::ClipBehavior::AntiAlias,
                .elevation = 6},
            std::make_shared<lumiq::SheetProvider>(m_type, m_scaffold));
        // A bottom sheet touches the sides and the lower edge and leaves 60 free above: 200 × 428
        // in a 200 × 488 window. The other type keeps 24 on each side: 272 × 440 in 320 × 488.
        return std::make_shared<lumiq::Surface>(
            lumiq::SurfaceOptions{.color = lumiq::barrierColor(scheme)},
            std::make_shared<toolkit::Padding>(
                bottom ? toolkit::EdgeInsets{0, 60, 0, 0} : toolkit::EdgeInsets::all(24), card));
    }

private:
    lumiq::SheetType m_type;
    ComponentPtr m_scaffold;
};

lumiq::IconButtonData action(const lumiq::GlyphPtr& glyph, const QString& tooltip)
{
    return {.glyph = glyph, .onPressed = lumiq::sharedCallback([] {}), .tooltip = tooltip};
}

// Returns the same object on each call. It has to be static because the scaffold options take its
// address, which must stay valid after page() returns.
NotifiedKeywords& frameKeywords()
{
    static NotifiedKeywords::Notifier notifier(
        std::vector<ScaffoldKeyword>{{"level:error", "error", [] {}, {}, false, false},
                                     {"host:example.com", "example.com", [] {}, {}, false, false},
                                     {"option:tcp", "TCP", {}, [] {}, true, true},
                                     {"option:udp", "UDP", {}, [] {}, false, false}});
    // Built from the notifier, so it must stay declared after it.
    static NotifiedKeywords keywords(notifier);
    return keywords;
}

// Each call creates its own search state, whose handler ignores the query: typing leaves the
// twelve rows as they are.
ComponentPtr page(bool withKeywords)
{
    return std::make_shared<Scaffold>(ScaffoldOptions{
        .body = std::make_shared<FrameRows>(12),
        .title = "Requests",
        .actions = {action(lumiq::gallery::plusGlyph(), "Add"),
                    action(lumiq::gallery::binGlyph(), "Clear"), action(sortGlyph(), "Group")},
        .searchState =
            std::make_shared<AppBarSearchState>(AppBarSearchState{[](const QString&) {}}),
        .keywords = withKeywords ? &frameKeywords() : nullptr});
}

} // namespace

ComponentPtr frameScene()
{
    auto bottom = std::make_shared<Scaffold>(ScaffoldOptions{
        .body = std::make_shared<FrameRows>(4),
        .title = "Pick a rule",
        .searchState =
            std::make_shared<AppBarSearchState>(AppBarSearchState{[](const QString&) {}})});
    auto form = std::make_shared<Scaffold>(
        ScaffoldOptions{.body = std::make_shared<FrameRows>(3),
                        .title = "Edit rule",
                        .confirmation = action(lumiq::gallery::plusGlyph(), "Save")});
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 16;
    // The widths add up to 1240, and three gaps of 16 make 1288. With the gallery's margin of 16
    // on both sides that is the 1320 × 520 registered for "frame", so a change to a window or gap
    // must be carried over there.
    return toolkit::Flex::row(
        {sizedSceneWindow(QSizeF(420, 488), false, page(true)),
         sizedSceneWindow(QSizeF(300, 488), true, page(false)),
         sizedSceneWindow(
             QSizeF(200, 488), true,
             std::make_shared<FrameSheet>(lumiq::SheetType::BottomSheet, std::move(bottom))),
         sizedSceneWindow(
             QSizeF(320, 488), false,
             std::make_shared<FrameSheet>(lumiq::SheetType::FormSheet, std::move(form)))},
        row);
}

} // namespace ui::gallery
