/*
 * Builds a page as layers or a sheet as a column, and passes measurements down through scopes
 * instead of positioning descendants directly. On a page, the frame adds the bar's height to the
 * top media padding, and the header column further down reads that sum back as its extent, so the
 * column must be built with a context below the frame. In a modal sheet the extent is a constant,
 * and the layout depends on whether the sheet fits its content. Header, body and foot learn what
 * covers them from the nearest enclosing scope, which makes the nesting order significant.
 */
#include "lumiq_ui/chrome/scaffold.h"

#include "lumiq_ui/chrome/focus_clear_of_bar.h"
#include "lumiq_ui/chrome/scaffold_surface.h"
#include "lumiq_ui/kit/inherited.h"
#include "lumiq_ui/navigation/bar_item_presence.h"
#include "lumiq_ui/press/surface.h"
#include "lumiq_ui/sheet/floating_header_body.h"
#include "lumiq_ui/sheet/sheet_header.h"
#include "lumiq_ui/sheet/sheet_scopes.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"

#include "toolkit/foundation/merged_listenable.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/rendering/render_proxy_box.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/render_component.h"
#include "toolkit/widgets/safe_area.h"
#include "toolkit/widgets/stack_components.h"

namespace lumiq {
namespace {

// Stands in for a missing header listenable, so the builder has something to subscribe to. Merging
// an empty list gives a listenable with no source to notify it.
toolkit::Listenable& noChange()
{
    // Static because callers keep the returned reference beyond this call.
    static toolkit::MergedListenable none({});
    return none;
}

// Returns a copy that callers can edit before republishing it; without a media scope above, the
// facts are the defaults.
toolkit::MediaFacts factsOf(toolkit::BuildContext& context)
{
    const toolkit::MediaFacts* facts = toolkit::MediaScope::maybeOf(context);
    return facts ? *facts : toolkit::MediaFacts{};
}

// Takes all the room it is offered and lays its child out in it without asking for the child's
// size, so that nothing that changes inside a page's body lays the frame out again.
class RenderBodyBoundary final : public toolkit::RenderProxyBox {
protected:
    QSizeF computeDryLayout(const toolkit::BoxConstraints& constraints) override
    {
        return constraints.biggest();
    }
    void performLayout() override
    {
        // The size comes from the constraints alone, so they have to be bounded. The page frame
        // ensures this by pinning all four edges of the body.
        setSize(constraints().biggest());
        // Not using the child's size makes the child a relayout boundary. The constraints pass
        // through unchanged, so a tight height stays tight for the child.
        if (child())
            child()->layout(constraints(), toolkit::ParentUsesSize::No);
    }
};

class BodyBoundary final : public toolkit::RenderComponent {
public:
    explicit BodyBoundary(toolkit::ComponentPtr child)
        : RenderComponent(onlyChild(std::move(child)))
    {}

    std::unique_ptr<toolkit::RenderBox> createRenderBox(toolkit::BuildContext&) const override
    {
        return std::make_unique<RenderBodyBoundary>();
    }
    // Nothing to carry over: the render box has no configuration besides its child.
    void updateRenderBox(toolkit::BuildContext&, toolkit::RenderBox&) const override {}
};

// The body under a floating bar: it runs to the frame's top, told through its media padding how
// far down the bar reaches, and ends above the keyboard unless asked not to.
class ScaffoldFrame final : public toolkit::StatelessComponent {
public:
    ScaffoldFrame(std::shared_ptr<const ScaffoldBar> bar, std::optional<bool> resize,
                  std::optional<toolkit::Color> background, toolkit::ComponentPtr child)
        : m_bar(std::move(bar)), m_resize(resize), m_background(background),
          m_child(std::move(child))
    {}

    toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const toolkit::MediaFacts facts = factsOf(context);
        const bool resize = m_resize.value_or(true);
        // With a top padding of 24 and a bar of 56 this is 80, which serves both as the body's top
        // padding and as the bar's height limit.
        const double top = m_bar ? facts.padding.top + m_bar->preferredHeight() : 0.0;
        toolkit::MediaFacts body = facts;
        // The frame itself shortens the body by the keyboard's height, so the inset is cleared for
        // descendants. With a 300 keyboard left in place, a descendant that also avoids it would
        // move up by another 300. When not resizing, the inset stays visible to them.
        if (resize)
            body.viewInsets.bottom = 0;
        // Without a bar the incoming top padding is kept, not zeroed, so the content still knows
        // about the system area above it.
        if (m_bar)
            body.padding.top = top;
        const toolkit::Color color =
            m_background.value_or(toolkit::Color(Theme::of(context).scaffoldBackgroundColor()));

        toolkit::Positioned::Edges under;
        under.left = under.top = under.right = 0.0;
        under.bottom = resize ? facts.viewInsets.bottom : 0.0;
        std::vector<toolkit::ComponentPtr> layers{std::make_shared<toolkit::Positioned>(
            under, std::make_shared<toolkit::MediaScope>(body, m_child))};
        // Added after the body so that it lies over it. The bar gets the original top padding, not
        // the enlarged one, because its height limit already includes that padding once.
        if (m_bar) {
            toolkit::MediaFacts barFacts = facts;
            barFacts.padding.bottom = 0;
            toolkit::Positioned::Edges over;
            over.left = over.top = over.right = 0.0;
            layers.push_back(std::make_shared<toolkit::Positioned>(
                over, std::make_shared<toolkit::ConstrainedBox>(
                          toolkit::BoxConstraints{0, toolkit::kInfinity, 0, top},
                          std::make_shared<toolkit::MediaScope>(barFacts, m_bar))));
        }
        return std::make_shared<Surface>(
            SurfaceOptions{.color = color},
            std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                             toolkit::StackFit::Expand));
    }

private:
    std::shared_ptr<const ScaffoldBar> m_bar;
    std::optional<bool> m_resize;
    std::optional<toolkit::Color> m_background;
    toolkit::ComponentPtr m_child;
};

// The header strip under the bar and the body below or beneath it, with the extents of the
// chrome above published to both.
toolkit::ComponentPtr headerColumn(toolkit::BuildContext& context, const ScaffoldOptions& options,
                                   bool inModalSheet, bool minimal)
{
    toolkit::ComponentPtr header = options.header ? options.header(context) : nullptr;
    const bool hasHeader = header != nullptr;
    // In a sheet the tool bar is not part of the media padding, hence the constant; on a page the
    // padding already holds the bar's height, added by the frame.
    const double extent = inModalSheet ? LumiqScaffold::kSheetToolBarExtent
                                       : toolkit::MediaScope::paddingOf(context).top;
    std::vector<toolkit::ComponentPtr> children;
    if (hasHeader)
        children.push_back(std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, extent, 0, 0},
                                                              std::move(header)));
    // A header takes up the space under the bar, so the body then starts clear of it and is told
    // 0. Without one, the body itself runs beneath the bar and gets the full extent.
    toolkit::ComponentPtr body =
        std::make_shared<FloatingBarScope>(hasHeader ? 0.0 : extent, options.body);
    if (hasHeader) {
        // The header's padding has already used the top padding; leaving it in place would make
        // lists in the body pad themselves a second time.
        toolkit::MediaFacts below = factsOf(context);
        below.padding.top = 0;
        body = std::make_shared<toolkit::MediaScope>(below, std::move(body));
    }
    // Loose lets a short body shrink a content-sized sheet; tight makes it fill the remaining
    // height.
    children.push_back(std::make_shared<toolkit::Flexible>(
        std::move(body), 1, minimal ? toolkit::FlexFit::Loose : toolkit::FlexFit::Tight));
    toolkit::FlexOptions flex;
    flex.mainAxisSize = minimal ? toolkit::MainAxisSize::Min : toolkit::MainAxisSize::Max;
    flex.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    toolkit::ComponentPtr column = toolkit::Flex::column(std::move(children), flex);
    if (extent > 0)
        column = std::make_shared<FocusClearOfBar>(extent, std::move(column));
    const std::optional<double> inset =
        hasHeader ? std::optional<double>(0.0) : TopInsetScope::maybeInsetOf(context);
    // This outer scope gives the header the full extent, while the body sees the nearer scope set
    // above.
    return std::make_shared<TopInsetScope>(
        inset, std::make_shared<FloatingBarScope>(extent, std::move(column)));
}

} // namespace

toolkit::ComponentPtr LumiqScaffold::build(toolkit::BuildContext& context) const
{
    const ScaffoldSurface surface = ScaffoldSurface::of(context);
    const bool modal = surface.inModalSheet;
    const double bottomInset = BottomInsetScope::insetOf(context);
    const SheetOverhangScope* overhang = modal ? SheetOverhangScope::maybeOf(context) : nullptr;
    // A modal sheet without an overhang scope is treated as fitting its content.
    const bool minimal = modal && (!overhang || overhang->fitsContent());

    toolkit::Listenable& listenable =
        m_options.headerListenable ? *m_options.headerListenable : noChange();
    // The builder runs below the frame, so its own context sees the padding the frame publishes;
    // this method's context would miss the bar's height. The options are captured by value because
    // the builder can run again on a later notification.
    toolkit::ComponentPtr column = std::make_shared<toolkit::SafeArea>(
        std::make_shared<toolkit::ListenableBuilder>(
            listenable,
            [options = m_options, modal, minimal](toolkit::BuildContext& here) {
                return headerColumn(here, options, modal, minimal);
            }),
        toolkit::SafeEdges{.top = modal, .bottom = false});
    // Depends on the foot being given, not shown, so hiding it does not shift the body's padding.
    // An inset of 10 and a foot extent of 72 publish 82. The foot is attached outside this scope
    // and does not see its own extent.
    if (m_options.foot)
        column = std::make_shared<BottomInsetScope>(bottomInset + m_options.footExtent,
                                                    std::move(column));
    const bool footShown = m_options.foot && !m_options.footHidden;

    if (modal) {
        const toolkit::Color color = m_options.backgroundColor.value_or(
            toolkit::Color(colorIn(SurfaceLevel::Page, colorSchemeOf(context))));
        auto toolBar = std::make_shared<SheetToolBar>(m_options.appBar, surface.inBottomSheet);
        toolkit::ComponentPtr content = std::make_shared<FloatingHeaderBody>(
            color, std::move(toolBar), std::move(column),
            footShown ? std::make_shared<BarItemPresence>(PresenceKind::Foot, m_options.foot)
                      : nullptr);
        toolkit::FlexOptions least;
        least.mainAxisSize = toolkit::MainAxisSize::Min;
        least.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;
        const toolkit::FlexFit fit = minimal ? toolkit::FlexFit::Loose : toolkit::FlexFit::Tight;
        if (m_options.bottom)
            content = toolkit::Flex::column(
                {std::make_shared<toolkit::Flexible>(std::move(content), 1, fit), m_options.bottom},
                least);
        // The frame gets no bar here, as the tool bar is already inside the content; it still
        // supplies the background and the keyboard handling. Content-sized sheets return below
        // without a frame, because its expanding stack would take the full height.
        if (!minimal)
            return std::make_shared<ScaffoldFrame>(nullptr, m_options.resizeToAvoidBottomInset,
                                                   m_options.backgroundColor, std::move(content));
        // A minimum-size column with a loose child lets the sheet end where its content ends while
        // still capping it at the available height.
        content = toolkit::Flex::column(
            {std::make_shared<toolkit::Flexible>(std::move(content), 1, toolkit::FlexFit::Loose)},
            least);
        if (!surface.inBottomSheet)
            return content;
        auto corners =
            std::make_shared<toolkit::RoundedSuperellipseBorder>(bottomSheetCornersOf(context));
        // The clip callback shares ownership of the border, since it is called after this method
        // has returned.
        return std::make_shared<toolkit::ClipPath>(
            [corners](QSizeF size) { return corners->outerPath(QRectF(QPointF(), size)); },
            std::move(content));
    }

    if (m_options.foot) {
        // The stack is kept even while the foot is hidden, so the column remains its first layer
        // when the foot comes and goes.
        std::vector<toolkit::ComponentPtr> layers{std::move(column)};
        if (footShown)
            layers.push_back(std::make_shared<toolkit::Align>(
                std::make_shared<BarItemPresence>(PresenceKind::Foot, m_options.foot),
                toolkit::Alignment::bottomCenter));
        column = std::make_shared<toolkit::Stack>(std::move(layers), toolkit::Alignment::topLeft,
                                                  toolkit::StackFit::Expand);
    }
    // The boundary is used on pages only: it fills the space offered, which a content-sized sheet
    // could not allow.
    return std::make_shared<ScaffoldFrame>(m_options.appBar, m_options.resizeToAvoidBottomInset,
                                           m_options.backgroundColor,
                                           std::make_shared<BodyBoundary>(std::move(column)));
}

} // namespace lumiq
