/*
 * Builds three scenes of page chrome, in which fixed-size windows stand in a row or a column.
 * window() gives its content a size and publishes that size, the safe-area padding and the layout
 * class through scopes, so that bars and scaffolds inside read the facts of their own window and
 * not those of the view around the scene. A scaffold receives its bar as a builder and its body as
 * ProfileRows, which reads the bar's height back from a scope while it builds. For the two sheets,
 * SheetCard stands between window and scaffold and adds the barrier, the card and the
 * SheetProvider.
 */
#include "lumiq_ui/gallery/chrome_scenes.h"

#include "lumiq_ui/gallery/gallery_glyphs.h"

#include "lumiq_ui/chrome/app_bar.h"
#include "lumiq_ui/chrome/navigation_bar.h"
#include "lumiq_ui/chrome/scaffold.h"
#include "lumiq_ui/controls/app_bar_action_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/kit/sheet_provider.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/popup/popup_look.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/stateless_component.h"
#include "toolkit/widgets/text_components.h"

namespace lumiq::gallery {
namespace {

using toolkit::ComponentPtr;

// Shared by the three windows of scaffoldScene, so their row measures 3 * 300 + 2 * 16 = 932 by
// 400.
constexpr QSizeF kChromeWindow(300, 400);

// The callback does nothing when called, but it is set, so the button has an action to offer.
ComponentPtr actionButton(const GlyphPtr& glyph)
{
    return std::make_shared<AppBarActionButton>(
        IconButtonData{.glyph = glyph, .onPressed = sharedCallback([] {})});
}

// A false withLeading passes null for the leading slot. The edge gap is the last entry of the
// actions because they are laid out in list order: it has to follow the plus button to lie between
// it and the container's edge.
ComponentPtr pageBar(const QString& title, bool withLeading, bool centred = false)
{
    return std::make_shared<AppBar>(
        AppBarOptions{.leading = withLeading ? actionButton(backGlyph()) : nullptr,
                      .title = std::make_shared<toolkit::Text>(title),
                      .actions = {actionButton(searchGlyph()), actionButton(plusGlyph()),
                                  std::make_shared<ActionEdgeGap>(AppBarActionEdge::Container)},
                      .centerTitle = centred});
}

// The builder runs later, when the scaffold builds its bar, and may run again. It therefore
// captures title and compact by value; a captured reference to title would dangle once this
// function has returned.
std::shared_ptr<const ScaffoldBar> scaffoldBar(const QString& title, bool compact)
{
    return std::make_shared<ScaffoldBar>(ScaffoldBarOptions{
        .compact = compact, .builder = [title, compact](toolkit::BuildContext&) -> ComponentPtr {
            AppBarOptions bar{
                .leading = compact ? actionButton(backGlyph()) : nullptr,
                .title = std::make_shared<toolkit::Text>(title),
                .actions = {actionButton(plusGlyph()),
                            std::make_shared<ActionEdgeGap>(AppBarActionEdge::Container)}};
            // The compact flag above informs the scaffold, while this line sizes the bar itself,
            // so the two have to change together. A bar that is not compact keeps the default
            // height of AppBarOptions.
            if (compact)
                bar.toolbarHeight = ScaffoldBar::kCompactHeight;
            return std::make_shared<AppBar>(std::move(bar));
        }});
}

// Rows of a list that pads itself below the bar by the extent the scaffold publishes.
class ProfileRows final : public toolkit::StatelessComponent {
public:
    explicit ProfileRows(int count) : m_count(count) {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        // Without a FloatingBarScope above, the height counts as 0 and the rows start 8 below the
        // top. With a published height of 56, for example, the top padding becomes 56 + 8 = 64,
        // which keeps the first row clear of the bar floating over the body.
        const double top = FloatingBarScope::maybeHeightOf(context).value_or(0.0);
        toolkit::FlexOptions column;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        column.spacing = 14;
        std::vector<ComponentPtr> rows;
        // Counts from 1 because the index is also the label: a count of 3 gives Profile 1 to
        // Profile 3, and a count of 0 gives an empty column.
        for (int i = 1; i <= m_count; ++i)
            rows.push_back(std::make_shared<toolkit::Text>(QString("Profile %1").arg(i)));
        return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{20, top + 8, 20, 16},
                                                  toolkit::Flex::column(std::move(rows), column));
    }

private:
    int m_count;
};

// One window of the gallery: its own size, layout class and media facts.
ComponentPtr window(QSizeF size, bool mobile, ComponentPtr content,
                    toolkit::EdgeInsets padding = {})
{
    // The padding is published here but not applied: the content still gets the full window, and a
    // component that honours the inset has to read it from MediaScope.
    toolkit::MediaFacts facts;
    facts.size = size;
    facts.padding = padding;
    // The same size goes to the box, the media facts and ViewScope. If they differed, content
    // would be laid out in one size while choosing its look for another.
    return toolkit::ConstrainedBox::sized(
        size.width(), size.height(),
        std::make_shared<toolkit::MediaScope>(
            facts, std::make_shared<ViewScope>(size, mobile, QSizeF(), std::move(content))));
}

// A sheet's card in a window: the scaffold inside it under a sheet provider.
class SheetCard final : public toolkit::StatelessComponent {
public:
    SheetCard(SheetType type, ComponentPtr scaffold) : m_type(type), m_scaffold(std::move(scaffold))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const ColorScheme& scheme = colorSchemeOf(context);
        // Any type other than BottomSheet takes the form look: centred, with the smaller corner
        // value and a margin around the card.
        const bool bottom = m_type == SheetType::BottomSheet;
        // The clip is needed because the scaffold paints right up to the card's edges; without it,
        // its square corners would show over the rounded shape.
        auto card = std::make_shared<Surface>(
            SurfaceOptions{.color = toolkit::Color(colorIn(SurfaceLevel::Page, scheme)),
                           .shape = superellipseShape(bottom ? 20 : 16),
                           .clipBehavior = toolkit::ClipBehavior::AntiAlias,
                           .elevation = 6},
            std::make_shared<SheetProvider>(m_type, m_scaffold));
        // The outer surface paints the barrier colour behind the card. In a 300 by 400 window the
        // form sheet's margin of 24 leaves the card at most 252 by 352, while the bottom sheet has
        // no margin and may use the whole window.
        return std::make_shared<Surface>(
            SurfaceOptions{.color = barrierColor(scheme)},
            std::make_shared<toolkit::Align>(
                std::make_shared<toolkit::Padding>(
                    bottom ? toolkit::EdgeInsets{0, 0, 0, 0} : toolkit::EdgeInsets::all(24), card),
                bottom ? toolkit::Alignment::bottomCenter : toolkit::Alignment::center));
    }

private:
    SheetType m_type;
    ComponentPtr m_scaffold;
};

} // namespace

ComponentPtr scaffoldScene()
{
    // The list of 14 rows is for the full page; the sheets get 4 and 3. The compact flag of
    // scaffoldBar is false for the page and true for both sheets, which gives those a back button
    // and the lower bar.
    auto page = std::make_shared<LumiqScaffold>(ScaffoldOptions{
        .appBar = scaffoldBar("Profiles", false), .body = std::make_shared<ProfileRows>(14)});
    auto bottom = std::make_shared<LumiqScaffold>(ScaffoldOptions{
        .appBar = scaffoldBar("Add profile", true), .body = std::make_shared<ProfileRows>(4)});
    auto form = std::make_shared<LumiqScaffold>(ScaffoldOptions{
        .appBar = scaffoldBar("Edit rule", true), .body = std::make_shared<ProfileRows>(3)});
    toolkit::FlexOptions row;
    row.mainAxisSize = toolkit::MainAxisSize::Min;
    row.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    row.spacing = 16;
    // The second argument of window() is the mobile layout class: true for the page and the bottom
    // sheet, false for the form sheet.
    return toolkit::Flex::row(
        {window(kChromeWindow, true, page),
         window(kChromeWindow, true,
                std::make_shared<SheetCard>(SheetType::BottomSheet, std::move(bottom))),
         window(kChromeWindow, false,
                std::make_shared<SheetCard>(SheetType::FormSheet, std::move(form)))},
        row);
}

ComponentPtr appBarScene()
{
    // Four windows of this size with gaps of 12 make a column of 4 * 72 + 3 * 12 = 324. The third
    // one alone is mobile, and the last title is long enough to compete with the actions for
    // width.
    const QSizeF wide(420, 72);
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    column.spacing = 12;
    return toolkit::Flex::column(
        {window(wide, false, pageBar("Connections", true)),
         window(wide, false, pageBar("Centred title", true, true)),
         window(wide, true, pageBar("Compact", true)),
         window(wide, false, pageBar("A page title far too long to fit beside its actions", true))},
        column);
}

ComponentPtr navigationBarScene()
{
    // The order matters: a bar shows the first entries of this list, and its selected index counts
    // from 0 within them.
    const std::vector<std::pair<GlyphPtr, QString>> pages{{searchGlyph(), "Proxies"},
                                                          {plusGlyph(), "Profiles"},
                                                          {binGlyph(), "Requests"},
                                                          {backGlyph(), "Settings"}};
    // Capturing pages by reference is sound because bar is called just below, while the list still
    // lives, and the destinations copy what they take from it. count must not exceed the four
    // entries, as the index is not checked. bar(4, 1) selects Profiles, and bar(3, 2) selects
    // Requests and leaves Settings out.
    const auto bar = [&pages](int count, int selected) {
        std::vector<NavigationDestination> destinations;
        for (int i = 0; i < count; ++i)
            destinations.push_back({std::make_shared<GlyphIcon>(pages[i].first), pages[i].second});
        return std::make_shared<toolkit::Align>(
            std::make_shared<NavigationBar>(std::move(destinations), selected, [](int) {}),
            toolkit::Alignment::bottomCenter);
    };
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.spacing = 12;
    // The second window is 20 taller and publishes a bottom inset of 20, so 80 remain above the
    // inset, the full height of the first window.
    return toolkit::Flex::column({window(QSizeF(360, 80), true, bar(4, 1)),
                                  window(QSizeF(360, 100), true, bar(3, 2), {0, 0, 0, 20})},
                                 column);
}

} // namespace lumiq::gallery
