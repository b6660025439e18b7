/*
 * Runs the editing mode of the dashboard list: cards rock, are dragged into a new order, removed
 * by a corner button or added from the rows below. The state changes a working list first, then
 * saves the part that is not leaving, merged with the stored kinds this platform hides. With
 * animations on, a removed card stays in the working list until its leaving has settled, and
 * longer while a drag runs. One animation controller drives the rocking of the whole list, and
 * built cards are cached so that a rebuild of the list reuses them.
 */
#include "app/views/dashboard/dashboard_editor.h"

#include "app/common/collection_utilities.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/settings_holders.h"
#include "app/ui/screen_state.h"
#include "app/views/dashboard/dashboard_card_stand_in.h"
#include "app/views/dashboard/dashboard_cards.h"
#include "app/views/dashboard/dashboard_density.h"
#include "app/views/dashboard/dashboard_glyphs.h"
#include "app/views/dashboard/dashboard_presence.h"
#include "app/views/dashboard/dashboard_style.h"

#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/lists/sortable.h"
#include "lumiq_ui/shapes/superellipse_shape.h"
#include "lumiq_ui/theme/tap_target_size.h"
#include "lumiq_ui/theme/theme.h"

#include "reactive/container.h"
#include "toolkit/animation/curves.h"
#include "toolkit/foundation/hardware_keyboard.h"
#include "toolkit/scheduler/animation_controller.h"
#include "toolkit/widgets/effect_components.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/global_key.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/listenable_builder.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/pointer_components.h"
#include "toolkit/widgets/scroll_view.h"
#include "toolkit/widgets/sliver_components.h"
#include "toolkit/widgets/stack_components.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/state.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/ticker_mode.h"
#include "toolkit/widgets/view_scope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

namespace views::dashboard {
namespace {

using models::DashboardWidget;
using toolkit::ComponentPtr;

// The order here is the order of the rows offered for adding, and a kind left out is never
// offered.
constexpr std::array kAllKinds{
    DashboardWidget::CurrentOutbound, DashboardWidget::NetworkSpeed,
    DashboardWidget::OutboundMode,    DashboardWidget::VpnButton,
    DashboardWidget::NetworkTakeover, DashboardWidget::ServiceStatus,
    DashboardWidget::Profiles,        DashboardWidget::ProxyGroups,
    DashboardWidget::ConnectionStats, DashboardWidget::IntranetIp,
    DashboardWidget::MemoryInfo,
};

constexpr double kRoundButtonExtent = 28;
constexpr double kRoundGlyphSize = 16;
constexpr double kAddRowHeight = 64;
constexpr double kAddRowGap = 12;
constexpr double kAddRowRadius = 22;
constexpr double kTileExtent = 40;
constexpr double kTileRadius = 14;
constexpr double kTileGlyphSize = 20;
constexpr double kAddRowBottomGap = 8;
constexpr double kAddSectionTop = 14;
// Equal to the Mobile radius of `cardRadiusOf`, the density the lifted copy is built at, so the
// shadows follow the corners of the card. The two have to change together.
constexpr double kLiftedRadius = 34;
constexpr double kLiftedGrowth = 0.03;
// 0.7 degrees either way, and 1.25 down and up.
constexpr double kSwayAngle = 0.7 * std::numbers::pi / 180;
constexpr double kSwayDrop = 1.25;

bool contains(const std::vector<DashboardWidget>& list, DashboardWidget kind)
{
    return std::ranges::find(list, kind) != list.end();
}

// A small filled round button with a glyph.
ComponentPtr roundButton(const lumiq::GlyphPtr& glyph, const QString& tooltip,
                         toolkit::Color background, toolkit::Color foreground,
                         std::function<void()> onPressed)
{
    // With no padding, a side of 28 leaves 6 on each side of the glyph of 16.
    auto style = std::make_shared<lumiq::ButtonStyle>();
    style->padding = lumiq::DirectionalInsets{};
    style->minimumSize = QSizeF(kRoundButtonExtent, kRoundButtonExtent);
    style->fixedSize = QSizeF(kRoundButtonExtent, kRoundButtonExtent);
    style->tapTargetSize = lumiq::TapTargetSize::ShrinkWrap;
    style->backgroundColor = lumiq::StateValue<toolkit::Color>::all(background);
    return std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
        .onPressed = std::move(onPressed),
        .icon = std::make_shared<lumiq::GlyphIcon>(
            glyph, lumiq::GlyphIconOptions{.size = kRoundGlyphSize, .color = foreground}),
        .tooltip = tooltip,
        .iconSize = kRoundGlyphSize,
        .style = std::move(style)});
}

// Rocks its card about its centre; neighbours run at other rates and phases, so the list
// never sways in step. The turned card is drawn from an image of it, so a frame of the sway
// resamples pixels instead of drawing every card again. It shares the editor's one controller, and
// keeps it for as long as it listens.
class Sway final : public toolkit::StatefulComponent {
public:
    Sway(int index, std::shared_ptr<toolkit::AnimationController> sway, ComponentPtr child)
        : m_index(index), m_sway(std::move(sway)), m_child(std::move(child))
    {}

    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] const std::shared_ptr<toolkit::AnimationController>& sway() const
    {
        return m_sway;
    }
    [[nodiscard]] const ComponentPtr& child() const { return m_child; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    int m_index;
    std::shared_ptr<toolkit::AnimationController> m_sway;
    ComponentPtr m_child;
};

class SwayState final : public toolkit::StateOf<Sway> {
public:
    // Not at dispose: a torn-down tree may drop its elements without disposing them.
    ~SwayState() override
    {
        if (m_sway)
            m_sway->removeListener(m_listener);
    }

    ComponentPtr build(toolkit::BuildContext&) override
    {
        constexpr std::array kCycles{6, 7, 5};
        const int index = component().index();
        // A whole number of cycles per period brings the phase back to the same point of the turn,
        // so starting the controller again at 0 shows no jump. Card 4 takes 4 % 3 = 1, hence 7
        // cycles, and starts 1.7 * 4 = 6.8 radians in.
        const double phase =
            m_sway->value() * 2 * std::numbers::pi * kCycles.at(std::size_t(index % 3)) +
            1.7 * index;
        QTransform transform;
        // Drop and turn are a quarter cycle apart: the card is level at its highest and lowest
        // points, and tilts most as it passes mid-height.
        transform.translate(0, std::cos(phase) * kSwayDrop);
        transform.rotateRadians(std::sin(phase) * kSwayAngle);
        return std::make_shared<toolkit::Transform>(
            transform, std::make_shared<toolkit::RasterisedBoundary>(component().child()));
    }

protected:
    void initState() override
    {
        m_sway = component().sway();
        // The listener captures this state, so it must be gone before the state is; the destructor
        // takes it off by the id kept here.
        m_listener = m_sway->addListener([this] { setState(); });
    }

private:
    std::shared_ptr<toolkit::AnimationController> m_sway;
    toolkit::ListenerId m_listener = 0;
};

std::unique_ptr<toolkit::State> Sway::createState() const
{
    return std::make_unique<SwayState>();
}

// The lifted copy of a dragged card: it grows a little and casts the lifted shadows as it
// rises. The shadows stand at the grown size from the start and each fades in on its own: that
// looks as shadows darkening with the card do, since a blur scales with its colour, but each is
// blurred once for the whole lift instead of on every frame of it.
class LiftedCard final : public toolkit::StatelessComponent {
public:
    LiftedCard(toolkit::Animation<double>& lift, ComponentPtr child)
        : m_lift(&lift), m_child(std::move(child))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const bool dark = lumiq::colorSchemeOf(context).isDark();
        // The card is drawn from an image of it while its shadows fade in and it grows, and from
        // that image grown once it rests at its size: the lifted card then only moves.
        ComponentPtr kept = std::make_shared<toolkit::RasterisedBoundary>(
            m_child, toolkit::RasterisedWhen::TurnedOrStraight);
        // `kept` is made once, outside the builder, so a tick of the lift hands back the same
        // component and makes anew just the transforms and opacities around it.
        return std::make_shared<toolkit::ListenableBuilder>(
            *m_lift, [lift = m_lift, child = kept, dark](toolkit::BuildContext&) {
                const double t = toolkit::curves::easeOut().transform(lift->value());
                const double grown = 1 + kLiftedGrowth;
                // The shadows go in ahead of the card, so that it is painted over them. Their
                // boxes have a transparent fill and add nothing but the shadow.
                std::vector<ComponentPtr> layers;
                for (const toolkit::BoxShadow& shadow : DashboardShadows::e2(dark))
                    layers.push_back(toolkit::Positioned::fill(std::make_shared<toolkit::Transform>(
                        QTransform::fromScale(grown, grown),
                        std::make_shared<toolkit::Opacity>(
                            t, std::make_shared<toolkit::DecoratedBox>(toolkit::ShapeDecoration{
                                   .color = toolkit::Color(0),
                                   .gradient = {},
                                   .shape = lumiq::superellipseShape(kLiftedRadius),
                                   .shadows = {shadow}})))));
                // An eased lift of 0.5 gives a scale of 1.015, and a full one 1.03, the size the
                // shadows have had from the start.
                const double scale = 1 + kLiftedGrowth * t;
                layers.push_back(std::make_shared<toolkit::Transform>(
                    QTransform::fromScale(scale, scale), child));
                return std::make_shared<toolkit::Stack>(std::move(layers));
            });
    }

private:
    // Borrowed, not owned: the animation must outlive this component.
    toolkit::Animation<double>* m_lift;
    ComponentPtr m_child;
};

// One kind the list lacks, with the button that adds it.
class AddRow final : public toolkit::StatelessComponent {
public:
    AddRow(DashboardWidget kind, std::function<void()> onAdd, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_kind(kind), m_onAdd(std::move(onAdd))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const DashboardColors colors = DashboardColors::of(context);
        const QString name = dashboardWidgetName(words, m_kind);
        std::vector<ComponentPtr> titles{std::make_shared<toolkit::Text>(
            name, dashboardTitleStyle(context), oneEllipsizedLine())};
        // A kind without a description shows its name alone, which the column then centres in the
        // height of the row.
        if (const std::optional<QString> description = dashboardWidgetDescription(words, m_kind))
            titles.push_back(std::make_shared<toolkit::Text>(
                *description, dashboardCaptionStyle(context), oneEllipsizedLine()));
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisAlignment = toolkit::MainAxisAlignment::Center;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
        ComponentPtr tile = toolkit::ConstrainedBox::sized(
            kTileExtent, kTileExtent,
            std::make_shared<toolkit::DecoratedBox>(
                toolkit::ShapeDecoration{.color = colors.card,
                                         .gradient = {},
                                         .shape = lumiq::superellipseShape(kTileRadius),
                                         .shadows = {}},
                std::make_shared<toolkit::Align>(std::make_shared<lumiq::GlyphIcon>(
                    dashboardCardGlyph(cardKindOf(m_kind)),
                    lumiq::GlyphIconOptions{.size = kTileGlyphSize,
                                            .color = toolkit::Color(scheme.onSurfaceVariant)}))));
        toolkit::FlexOptions row;
        row.spacing = kAddRowGap;
        row.crossAxisAlignment = toolkit::CrossAxisAlignment::Center;
        return toolkit::ConstrainedBox::sized(
            std::nullopt, kAddRowHeight,
            std::make_shared<toolkit::DecoratedBox>(
                toolkit::ShapeDecoration{.color = colors.card.scaleAlpha(0.55),
                                         .gradient = {},
                                         .shape = lumiq::superellipseShape(kAddRowRadius),
                                         .shadows = {}},
                std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{12, 0, 8, 0},
                    toolkit::Flex::row(
                        {roundButton(plusGlyph(), QString::fromStdString(words.add()) + " " + name,
                                     toolkit::Color(scheme.primary),
                                     toolkit::Color(scheme.onPrimary), m_onAdd),
                         tile,
                         toolkit::Flexible::expanded(
                             std::make_shared<toolkit::Flex>(column, std::move(titles)))},
                        row))));
    }

private:
    DashboardWidget m_kind;
    std::function<void()> m_onAdd;
};

class DashboardEditorState final : public ui::ScreenState<DashboardEditor> {
public:
    // `dispose` may not have run for a torn-down tree, and a swaying card may still hold the
    // controller, so it is stopped here as well.
    ~DashboardEditorState() override
    {
        if (m_sway)
            m_sway->stop();
    }

    ComponentPtr build(toolkit::BuildContext& context) override
    {
        const DashboardEditorOptions& options = component().options();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const toolkit::EdgeInsets& padding = options.padding;

        toolkit::ReorderableListOptions items;
        // Cards on their way out are counted too: they need their place in the list while they
        // fold away.
        items.itemCount = int(m_cards.size());
        items.itemBuilder = [this](toolkit::BuildContext&, int index) { return buildItem(index); };
        // Both indices count places in `m_cards`, leaving cards included. The save comes after the
        // move because it reads the new order back through `visible()`.
        items.onReorder = [this](int from, int to) {
            setState([&] {
                m_cards = common::reorderList(m_cards, std::size_t(from), std::size_t(to));
            });
            save();
        };
        items.proxyDecorator = [this](ComponentPtr, int index, toolkit::Animation<double>& lift) {
            return liftedCard(index, lift);
        };

        std::vector<ComponentPtr> section;
        // Worked out from the visible kinds, not from `m_cards`, so a removed kind is offered
        // again at once, even while its card is still folding away.
        const std::vector<DashboardWidget> addable =
            addableDashboardWidgets(visible(), options.platform);
        // With nothing to add the heading goes as well, and the empty column below still carries
        // the bottom padding.
        if (!addable.empty()) {
            toolkit::TextStyle label = dashboardLabelStyle(context);
            section.push_back(std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{8, kAddSectionTop + 4, 8, 10},
                std::make_shared<toolkit::Text>(
                    QString::fromStdString(words.dashboardAddableSection()), label,
                    oneEllipsizedLine())));
            // The key is the kind, so the remaining rows keep their elements when one above them
            // is added and drops out.
            for (DashboardWidget kind : addable)
                section.push_back(std::make_shared<toolkit::Padding>(
                    toolkit::EdgeInsets{0, 0, 0, kAddRowBottomGap},
                    std::make_shared<AddRow>(kind, [this, kind] { add(kind); }),
                    toolkit::Key::value(int(kind))));
        }
        toolkit::FlexOptions column;
        column.direction = toolkit::Axis::Vertical;
        column.mainAxisSize = toolkit::MainAxisSize::Min;
        column.crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch;

        toolkit::ReorderableListOptions list = std::move(items);
        list.autoScrollerVelocityScalar = lumiq::kLumiqReorderAutoScrollVelocityScalar;
        toolkit::ScrollViewOptions scroll;
        scroll.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        scroll.cacheExtent = options.cacheExtent;
        // The two slivers scroll as one page and split its padding: the cards take the top, the
        // add section the bottom, and neither puts any between them.
        return std::make_shared<toolkit::CustomScrollView>(
            scroll, std::vector<ComponentPtr>{
                        std::make_shared<toolkit::SliverPadding>(
                            toolkit::EdgeInsets{padding.left, padding.top, padding.right, 0},
                            std::make_shared<lumiq::SliverLumiqReorderableList>(
                                std::move(list), 240, m_listKey.key())),
                        std::make_shared<toolkit::SliverPadding>(
                            toolkit::EdgeInsets{padding.left, 0, padding.right, padding.bottom},
                            std::make_shared<toolkit::SliverToBoxAdapter>(
                                std::make_shared<toolkit::Flex>(column, std::move(section))))});
    }

protected:
    void initState() override
    {
        m_cards = component().options().shown;
        toolkit::AnimationControllerOptions sway;
        sway.duration = DashboardEditor::kSwayPeriod;
        m_sway = toolkit::TickerMode::createAnimationController(context(), sway);
        (void)m_sway->addStatusListener([this] {
            if (m_sway->isCompleted() && m_swaying)
                m_sway->forward(0.0);
        });
    }
    void didChangeDependencies() override
    {
        m_scale = DashboardDensityScope::scaleOf(context());
        m_animates = !toolkit::MediaScope::disableAnimationsOf(context());
        // Set ahead of the stop below, so the status listener already finds it false when the sway
        // ends.
        m_swaying = m_animates;
        // A sway that is already running is left alone: restarting it on every change of a
        // dependency would throw the cards back to their first phase.
        if (!m_animates)
            m_sway->stop();
        else if (!m_sway->isRunning())
            m_sway->forward(0.0);
        holdTheBackKey();
    }
    void didUpdateComponent(const toolkit::Component& old) override
    {
        // The cached cards were built with the old container, so another container needs them
        // built again.
        if (&static_cast<const DashboardEditor&>(old).container() != &component().container())
            m_listed.clear();
        // When the owner hands back the list the editor has just saved, it equals `visible()`, and
        // returning here lets the running animations finish. Another list is a change from
        // elsewhere: it replaces the working list, and the three sets are emptied because they
        // describe cards of the old one.
        if (component().options().shown == visible())
            return;
        m_cards = component().options().shown;
        m_leaving.clear();
        m_entering.clear();
        m_gone.clear();
    }
    void dispose() override
    {
        // The key handler and the history entry both call into this state, so both are withdrawn
        // before it goes.
        if (m_keyboard)
            m_keyboard->removeHandler(m_escape);
        if (m_back && m_route)
            m_route->removeLocalHistoryEntry(*m_back);
        m_back.reset();
        m_swaying = false;
        m_sway->stop();
    }

private:
    [[nodiscard]] std::vector<DashboardWidget> visible() const
    {
        // Keeps the order of `m_cards`: with A, B, C in the list and B leaving, the result is A,
        // C.
        std::vector<DashboardWidget> shown;
        std::ranges::copy_if(m_cards, std::back_inserter(shown),
                             [this](DashboardWidget kind) { return !m_leaving.contains(kind); });
        return shown;
    }

    // A back gesture or the Escape key ends editing rather than leaving the page; Escape does
    // so even when nothing on the page has the focus.
    void holdTheBackKey()
    {
        // This runs on every change of dependencies, so a keyboard already held means the handler
        // is in place. If the view had no keyboard, the next call tries again.
        if (!m_keyboard) {
            m_keyboard = toolkit::ViewScope::of(context()).keyboard;
            if (m_keyboard)
                m_escape = m_keyboard->addHandler([this](const toolkit::KeyEvent& event) {
                    // Returning false passes the key on. While another route lies on top this one
                    // is not current, and Escape is left to others.
                    if (event.type != toolkit::KeyEventType::Down ||
                        event.logicalKey != Qt::Key_Escape || !m_route || !m_route->isCurrent())
                        return false;
                    endEditing();
                    return true;
                });
        }
        // One entry at a time: a second would take a second back gesture to clear.
        if (m_back)
            return;
        m_route = toolkit::ModalRoute::enclosing(context());
        if (!m_route)
            return;
        // Once the entry has fired, clearing `m_back` keeps `dispose` from removing it again, and
        // clearing `m_route` makes the Escape handler pass keys on until a later `holdTheBackKey`
        // finds the route anew.
        m_back = std::make_shared<toolkit::LocalHistoryEntry>([this, alive = alive()] {
            if (!alive.isAlive())
                return;
            m_back.reset();
            m_route = nullptr;
            endEditing();
        });
        m_route->addLocalHistoryEntry(m_back);
    }

    // Asks the owner to end the editing and changes nothing here; without a callback it does
    // nothing.
    void endEditing() const
    {
        if (isMounted() && component().options().endEditing)
            component().options().endEditing();
    }

    ComponentPtr buildItem(int index)
    {
        const DashboardEditorOptions& options = component().options();
        const DashboardWidget kind = m_cards.at(std::size_t(index));
        // The barrier keeps touches from the card's own controls. The remove button is stacked
        // over it, outside the barrier, and so still gets them.
        ComponentPtr card =
            std::make_shared<toolkit::PointerBarrier>(toolkit::PointerPolicy::Absorb, listed(kind));
        card = std::make_shared<toolkit::RepaintBoundary>(std::move(card));
        // This card gets no remove button, so it can be moved but not taken out from here.
        if (kind != DashboardWidget::CurrentOutbound) {
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context());
            const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context());
            toolkit::Positioned::Edges corner;
            corner.top = 8;
            corner.right = 8;
            card = std::make_shared<toolkit::Stack>(std::vector<ComponentPtr>{
                std::move(card), std::make_shared<toolkit::Positioned>(
                                     corner, roundButton(minusGlyph(),
                                                         QString::fromStdString(words.remove()) +
                                                             " " + dashboardWidgetName(words, kind),
                                                         toolkit::Color(scheme.errorContainer),
                                                         toolkit::Color(scheme.onErrorContainer),
                                                         [this, kind] { remove(kind); }))});
        }
        // The listener wraps the card together with its button and the sway wraps the listener, so
        // the area that starts a drag rocks along with what is seen.
        card = std::make_shared<lumiq::ReorderDragStartListener>(index, true, std::move(card));
        if (m_animates)
            card = std::make_shared<Sway>(index, m_sway, std::move(card));
        card = std::make_shared<toolkit::RepaintBoundary>(std::move(card));
        // Keyed by kind, not by index, so that after a reorder a running entry or exit stays with
        // its card. This needs a kind to stand in `m_cards` once, which `add` checks. The spacing
        // lies inside the presence, so the gap belongs to what enters and leaves.
        return std::make_shared<DashboardPresence>(
            DashboardPresence::Options{.entering = m_entering.contains(kind),
                                       .leaving = m_leaving.contains(kind),
                                       .paddingTop = options.padding.top,
                                       .paddingBottom = options.padding.bottom,
                                       .onSettled = [this, kind] { settled(kind); }},
            std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{0, 0, 0, options.spacing},
                                               std::move(card)),
            toolkit::Key::value(int(kind)));
    }

    // The list keeps the card itself in its place while the copy is dragged, so the copy is
    // a card of its own: one card key cannot stand in two places. The list asks for the copy
    // on every move of the drag and it is the same one each time, so that a move only places
    // it: a copy made anew was built, laid out and painted again on every frame.
    ComponentPtr liftedCard(int index, toolkit::Animation<double>& lift)
    {
        const DashboardWidget kind = m_cards.at(std::size_t(index));
        // Compares what the copy was made from. The lift is compared by address, so a drag with
        // another animation object gets a copy of its own.
        if (m_lifted && m_lifted->kind == kind && m_lifted->lift == &lift &&
            m_lifted->scale == m_scale && m_lifted->spacing == component().options().spacing)
            return m_lifted->card;
        // Mobile is set outright, since the copy finds no density scope above it. The bottom
        // padding equals the one under the card in the list, so that both take up the same space.
        ComponentPtr card = std::make_shared<DashboardDensityScope>(
            DashboardDensity::Mobile, m_scale,
            std::make_shared<LiftedCard>(
                lift, std::make_shared<toolkit::Padding>(
                          toolkit::EdgeInsets{0, 0, 0, component().options().spacing},
                          std::make_shared<toolkit::PointerBarrier>(toolkit::PointerPolicy::Ignore,
                                                                    cardContent(kind)))));
        m_lifted = Lifted{.kind = kind,
                          .lift = &lift,
                          .scale = m_scale,
                          .spacing = component().options().spacing,
                          .card = card};
        return card;
    }

    // The card of `kind` in its place in the list, the same component from one build of the list
    // to the next: the list is built again on every change (a card dropped, one removed), and a
    // card built anew lays itself out and paints again, and its image is taken again.
    [[nodiscard]] const ComponentPtr& listed(DashboardWidget kind)
    {
        // Indexing makes an empty entry for a kind not seen yet, and the next lines fill it. A map
        // leaves its elements where they are when others are added, so the returned reference
        // holds until `m_listed` is cleared.
        ComponentPtr& card = m_listed[kind];
        if (!card)
            card = cardContent(kind);
        return card;
    }

    // The card of `kind`, or what stands in for it here.
    [[nodiscard]] ComponentPtr cardContent(DashboardWidget kind) const
    {
        if (ComponentPtr standIn = DashboardCardStandIn::of(context(), kind))
            return standIn;
        return buildDashboardCard(component().container(), cardKindOf(kind));
    }

    // With animations on, the card is just marked as leaving, and `settled` takes it out later;
    // with them off it goes at once. A card removed while it was still entering loses that mark,
    // so it is not in both sets.
    void remove(DashboardWidget kind)
    {
        setState([&] {
            dropGone();
            if (m_animates)
                m_leaving.insert(kind);
            else
                std::erase(m_cards, kind);
            m_entering.erase(kind);
        });
        save();
    }

    void add(DashboardWidget kind)
    {
        setState([&] {
            dropGone();
            // Added back while still folding away: taking the mark off is enough, and the card
            // stays in its old place. The return leaves the lambda alone, so the save below still
            // runs.
            if (!m_gone.contains(kind) && m_leaving.erase(kind) > 0)
                return;
            // A kind still in `m_gone` after `dropGone` means that a drag is running and the card
            // is fully folded. It gives up its old place and joins the end as a new card.
            if (m_gone.erase(kind) > 0) {
                m_leaving.erase(kind);
                std::erase(m_cards, kind);
            }
            // A kind already in the list is not added twice, which keeps the item keys unique.
            if (contains(m_cards, kind))
                return;
            m_cards.push_back(kind);
            if (m_animates)
                m_entering.insert(kind);
        });
        save();
    }

    // Handles the end of both animations. An entering card just loses its mark; a leaving one is
    // noted as gone and then dropped, unless a drag holds it back.
    void settled(DashboardWidget kind)
    {
        if (!isMounted())
            return;
        setState([&] {
            m_entering.erase(kind);
            if (m_leaving.contains(kind))
                m_gone.insert(kind);
            dropGone();
        });
    }

    // A card that has left stays in the working list, folded away, while a drag runs: the
    // list's drag counts places in it.
    void dropGone()
    {
        // Without a list state there is no drag to wait for. Kinds held back here stay in `m_gone`
        // until `remove`, `add` or `settled` calls again. The callers do so inside `setState`,
        // because the item count changes.
        const auto* list = m_listKey.currentState<toolkit::SliverReorderableListState>();
        if (list && list->isDragging())
            return;
        for (DashboardWidget kind : m_gone) {
            m_leaving.erase(kind);
            std::erase(m_cards, kind);
        }
        m_gone.clear();
    }

    // Leaving kinds are not in `visible()`, so a removal is stored at once rather than when its
    // animation ends.
    void save()
    {
        const std::vector<DashboardWidget> shown = visible();
        const models::SupportPlatform platform = component().options().platform;
        component()
            .container()
            .notifier(providers::appSettingProvider)
            ->update([&](models::AppSettingProps props) {
                // Merges with the list held by the props being updated, so kinds hidden on this
                // platform keep their place in the settings.
                props.dashboardWidgets =
                    mergeDashboardWidgets(shown, props.dashboardWidgets, platform);
                return props;
            });
    }

    // The working order: the visible kinds and the leaving ones still folding. The list's indices
    // refer to it.
    std::vector<DashboardWidget> m_cards;
    std::set<DashboardWidget> m_leaving;
    std::set<DashboardWidget> m_entering;
    // Leaving kinds whose cards are gone, still held in `m_cards` while a drag runs.
    std::set<DashboardWidget> m_gone;
    // Lets `dropGone` find the state of the list and ask whether a drag is running.
    toolkit::GlobalKey m_listKey;
    // The copy of the card last lifted, with what it was made for.
    struct Lifted {
        DashboardWidget kind;
        // Kept for its address alone, to tell one lift from another; it is not read through.
        const toolkit::Animation<double>* lift;
        double scale;
        double spacing;
        ComponentPtr card;
    };
    std::optional<Lifted> m_lifted;
    // Filled by `listed` on first use. A removed kind keeps its entry, so adding it again reuses
    // the card.
    std::map<DashboardWidget, ComponentPtr> m_listed;
    // Shared with the cards that sway by it, which may go after the editor.
    std::shared_ptr<toolkit::AnimationController> m_sway;
    bool m_animates = true;
    // Follows `m_animates` until `dispose` clears it, after which a finished run is not started
    // again.
    bool m_swaying = false;
    // The density scope's scale, carried to the lifted copy: it stands in the overlay, outside
    // the scope.
    double m_scale = 1;
    // Not owned. Set when the history entry is registered, and null again once that entry has
    // fired.
    toolkit::ModalRoute* m_route = nullptr;
    std::shared_ptr<toolkit::LocalHistoryEntry> m_back;
    toolkit::HardwareKeyboard* m_keyboard = nullptr;
    toolkit::HardwareKeyboard::HandlerId m_escape = 0;
};

} // namespace

// Starts from the visible order and puts each hidden stored kind behind the stored neighbour
// before it. With C, A visible and A, H, B, C stored, H hidden and B removed: A is found at 1, so
// `at` is 2; H goes in there; B is not found and stays out. The result is C, A, H.
std::vector<DashboardWidget> mergeDashboardWidgets(const std::vector<DashboardWidget>& visible,
                                                   const std::vector<DashboardWidget>& stored,
                                                   models::SupportPlatform platform)
{
    std::vector<DashboardWidget> merged = visible;
    // The place for the next hidden kind. At 0, a hidden kind stored ahead of the others goes to
    // the front; stepping past each one inserted keeps a run of them in stored order.
    std::size_t at = 0;
    for (DashboardWidget kind : stored) {
        if (!models::isShownOn(kind, platform)) {
            // Guards against a hidden kind that is already in the result, such as one stored
            // twice.
            if (contains(merged, kind))
                continue;
            merged.insert(merged.begin() + std::ptrdiff_t(at), kind);
            ++at;
            continue;
        }
        // A shown kind missing from the result was removed by the user; `at` then stays behind the
        // last neighbour that was found.
        if (const auto found = std::ranges::find(merged, kind); found != merged.end())
            at = std::size_t(found - merged.begin()) + 1;
    }
    return merged;
}

std::vector<DashboardWidget> addableDashboardWidgets(const std::vector<DashboardWidget>& visible,
                                                     models::SupportPlatform platform)
{
    std::vector<DashboardWidget> addable;
    for (DashboardWidget kind : kAllKinds)
        if (models::isShownOn(kind, platform) && !contains(visible, kind))
            addable.push_back(kind);
    return addable;
}

std::unique_ptr<toolkit::State> DashboardEditor::createState() const
{
    return std::make_unique<DashboardEditorState>();
}

} // namespace views::dashboard
