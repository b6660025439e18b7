/*
 * Turns a row's action into what stands at its end and what a tap does, then draws the row.
 * ListItem::build() looks up the item position and visits the action. Options, input and toggle
 * actions each yield an ActionParts, which drawnRow() places in a grouped or a plain row. An open
 * action goes through openRow(), which picks between a container that opens into the page and a
 * sheet. Results of sheets and dialogs come back through coroutines that last longer than the tap,
 * so they own their callbacks.
 */
#include "app/ui/list_item.h"

#include "app/ui/list_item_styles.h"

#include "lumiq_ui/container/open_container.h"
#include "lumiq_ui/controls/alert_route.h"
#include "lumiq_ui/controls/button_style.h"
#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/controls/input_dialog.h"
#include "lumiq_ui/controls/popup_value_text.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/view_scope.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/popup/popup_anchor.h"
#include "lumiq_ui/popup/popup_menu.h"
#include "lumiq_ui/press/press_surface.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/toggles/switch.h"

#include "reactive/spawn.h"
#include "toolkit/painting/rounded_corner_border.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"

#include <QCoroTask>

#include <any>

namespace ui {
namespace {

using toolkit::ComponentPtr;

// Two chevrons, one up and one down: the value of a popup row can move either way.
const lumiq::GlyphPtr& upDownChevronGlyph()
{
    using lumiq::GlyphPolyline;
    using lumiq::GlyphRole;
    // Made once and shared by the rows that show it. The two lines mirror each other about y = 12:
    // the upper has its ends at 9.5 and its tip at 5, the lower its ends at 14.5 and its tip at
    // 19.
    static const lumiq::GlyphPtr kGlyph = std::make_shared<const lumiq::Glyph>(lumiq::Glyph{
        {std::make_shared<GlyphPolyline>(
             GlyphRole::Line,
             std::vector<lumiq::GlyphVertex>{{7.5, 9.5}, {12, 5, 0.4}, {16.5, 9.5}}),
         std::make_shared<GlyphPolyline>(
             GlyphRole::Line,
             std::vector<lumiq::GlyphVertex>{{7.5, 14.5}, {12, 19, 0.4}, {16.5, 14.5}})},
        false});
    return kGlyph;
}

// The current value of an options row, which opens its popup.
class OptionsValueButton final : public toolkit::StatelessComponent {
public:
    OptionsValueButton(QString text, std::function<void()> open)
        : m_text(std::move(text)), m_open(std::move(open))
    {}

    [[nodiscard]] ComponentPtr build(toolkit::BuildContext& context) const override
    {
        lumiq::ButtonStyle style;
        style.foregroundColor = lumiq::StateValue<toolkit::Color>::all(
            toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant));
        style.textStyle = listItemTitleStyle(context);
        style.padding = lumiq::DirectionalInsets::symmetric(8, 0);
        // The line is only as wide as its children, which keeps the chevrons beside a short value.
        toolkit::FlexOptions line;
        line.mainAxisSize = toolkit::MainAxisSize::Min;
        line.spacing = 4;
        // The value may take at most 160 of the width, so a long one cannot crowd out the row's
        // title. There is no minimum width, and the height is left unbounded.
        ComponentPtr value = std::make_shared<toolkit::ConstrainedBox>(
            toolkit::BoxConstraints{0, 160, 0, toolkit::kInfinity},
            std::make_shared<lumiq::PopupValueText>(m_text, toolkit::Alignment::centerRight));
        return std::make_shared<lumiq::TextButton>(
            lumiq::LabelButtonOptions{.onPressed = m_open,
                                      .style = std::make_shared<const lumiq::ButtonStyle>(style)},
            toolkit::Flex::row(
                {std::move(value), std::make_shared<lumiq::GlyphIcon>(upDownChevronGlyph())},
                line));
    }

private:
    QString m_text;
    std::function<void()> m_open;
};

// What a row's action puts at its end and does on a tap.
struct ActionParts {
    // May be null: an input row shows nothing at its end.
    ComponentPtr trailing;
    // Empty when the row must not react, as for a switch without onChanged.
    std::function<void()> tap;
};

// Draws the row for an action of any kind, as a card row when there is a position and as a plain
// one otherwise. It reads the trailing view and the tap from `parts` alone: options.trailing and
// options.onTap have no effect unless the caller has put them there.
ComponentPtr drawnRow(const ComponentPtr& title, const ListItemOptions& options, ActionParts parts,
                      std::optional<lumiq::ItemPosition> position)
{
    if (position) {
        // The position is provided anew right above the card row. The options' minHeight and
        // alignment are not used in this form; they shape the plain row only.
        return std::make_shared<lumiq::ItemPositionProvider>(
            *position,
            std::make_shared<lumiq::DecorationListItem>(
                title, lumiq::DecorationListItemOptions{.subtitle = options.subtitle,
                                                        .leading = options.leading,
                                                        .trailing = std::move(parts.trailing),
                                                        .gap = options.titleGap,
                                                        .padding = options.padding,
                                                        .onTap = std::move(parts.tap)}));
    }
    ComponentPtr row = std::make_shared<lumiq::ListRow>(
        title, lumiq::ListRowOptions{.leading = options.leading,
                                     .subtitle = options.subtitle,
                                     .trailing = std::move(parts.trailing),
                                     .padding = options.padding,
                                     .gap = options.titleGap,
                                     .minHeight = options.minHeight.value_or(56),
                                     .alignment = options.alignment});
    // Without a tap the bare row is returned, with no press surface around it.
    if (!parts.tap)
        return row;
    // The surface is fully transparent and has neither border nor padding, so it adds the press
    // look and the tap while the row's own look stays as it is.
    return std::make_shared<lumiq::PressSurface>(
        lumiq::PressSurfaceOptions{.color = toolkit::Color(0x00000000),
                                   .shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(),
                                   .pressLook = lumiq::PressLook::Ink,
                                   .side = toolkit::BorderSide::none(),
                                   .padding = {},
                                   .constraints = {},
                                   .onPressed = std::move(parts.tap)},
        std::move(row));
}

ComponentPtr chevronUnless(ComponentPtr trailing)
{
    return trailing ? std::move(trailing)
                    : std::make_shared<lumiq::GlyphIcon>(lumiq::chevronForwardGlyph());
}

// Both parameters are taken by value because the coroutine waits until the route closes, when the
// tap that started it has long returned and the row may have been rebuilt. References would dangle
// by then. onChanged gets whatever the route was closed with, an empty result included.
QCoro::Task<void> deliverRoute(QCoro::Task<toolkit::RouteResult> closed,
                               std::function<void(const toolkit::RouteResult&)> onChanged)
{
    const toolkit::RouteResult result = co_await std::move(closed);
    if (onChanged)
        onChanged(result);
}

QCoro::Task<void> deliverText(QCoro::Task<toolkit::RouteResult> closed,
                              std::function<void(const std::optional<QString>&)> onChanged)
{
    const toolkit::RouteResult result = co_await std::move(closed);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A route
    // closed with no value, or with something other than a QString, therefore arrives as nullopt.
    // An empty text that was entered stays distinct from that: it arrives as an optional holding
    // an empty QString.
    const QString* text = result ? std::any_cast<QString>(&*result) : nullptr;
    if (onChanged)
        onChanged(text ? std::optional<QString>(*text) : std::nullopt);
}

ComponentPtr openRow(toolkit::BuildContext& context, const ComponentPtr& title,
                     const ListItemOptions& options, const ListItemOpenAction& action,
                     std::optional<lumiq::ItemPosition> position)
{
    // Settled before the layouts part, so the row ends in the same view on both.
    ComponentPtr trailing = chevronUnless(options.trailing);
    if (lumiq::ViewScope::readIsMobile(context)) {
        std::shared_ptr<const toolkit::ShapeBorder> shape;
        // Stays null outside a section. Inside one, the container gets the corner radii that
        // belong to the row's position.
        if (position)
            shape = std::make_shared<toolkit::RoundedSuperellipseBorder>(
                lumiq::cornerRadiiFor(position));
        return std::make_shared<lumiq::OpenContainer>(lumiq::OpenContainerOptions{
            .shape = std::move(shape),
            .onClosed =
                [onChanged = action.onChanged](const toolkit::RouteResult& result) {
                    if (onChanged)
                        onChanged(result);
                },
            .closedBuilder =
                [title, options, trailing, position](toolkit::BuildContext&,
                                                     std::function<void()> open) {
                    // The captures are copies, as the builder is kept after this function returns.
                    // `trailing` is copied again here rather than moved, so that the builder can
                    // run more than once. The tap is the container's own open action.
                    return drawnRow(title, options, {trailing, std::move(open)}, position);
                },
            .openBuilder =
                [page = action.page](toolkit::BuildContext&,
                                     std::function<void(toolkit::RouteResult)>) { return page; },
            .clipBehavior = toolkit::ClipBehavior::None,
            .transition = lumiq::OpenContainerTransition::Push});
    }
    // `context` is captured by reference, so the tap may run only while this row's context is
    // alive; the other captures are copies. forceFull counts on this path only, as the container
    // above does not take it.
    auto tap = [&context, page = action.page, forceFull = action.forceFull,
                onChanged = action.onChanged] {
        // The tap does not wait for the page: the spawned task does, and calls onChanged once the
        // sheet has closed.
        reactive::spawn(deliverRoute(lumiq::showExtendSheet(
                                         context, [page](toolkit::BuildContext&) { return page; },
                                         lumiq::ExtendProps{.forceFull = forceFull}),
                                     onChanged),
                        "list item page");
    };
    return drawnRow(title, options, {std::move(trailing), std::move(tap)}, position);
}

ActionParts optionsParts(const ListItemOptionsAction& action)
{
    // The button hands its open action out only when it is built, below the row's build; the
    // row's tap reads it from here then.
    auto opener = std::make_shared<std::function<void()>>();
    lumiq::PopupMenuItems items;
    // Each item keeps its index, not its text, so two options with equal texts still report
    // different positions. With three texts and selected = 1, only the middle item is checked, and
    // a tap on the last calls onChanged(2). When selected is empty, the comparison is false for
    // each index and no item is checked.
    for (std::size_t i = 0; i < action.optionTexts.size(); ++i) {
        items.push_back(std::make_shared<const lumiq::PopupMenuItem>(
            lumiq::PopupMenuItem{.label = action.optionTexts[i],
                                 .onTap =
                                     [onChanged = action.onChanged, i] {
                                         if (onChanged)
                                             onChanged(i);
                                     },
                                 .checked = action.selected == i}));
    }
    // The first builder makes the button that stands in the row, the second the menu shown in the
    // popup.
    auto anchor = std::make_shared<lumiq::PopupAnchor>(
        [opener, text = action.valueText](std::function<void()> open) -> ComponentPtr {
            *opener = open;
            // `open` has to be copied to the opener before this line, since it must not be read
            // after the move.
            return std::make_shared<OptionsValueButton>(text, std::move(open));
        },
        [items = std::move(items)](toolkit::BuildContext&) -> ComponentPtr {
            return std::make_shared<lumiq::PopupMenu>(items);
        },
        lumiq::PopupPlacement::OverAnchorEnd);
    // The tap and the button's builder share one function object, so the tap uses the action
    // stored by the latest build of the button. Until the first build it is empty, and a tap does
    // nothing.
    return {std::move(anchor), [opener] {
                if (*opener)
                    (*opener)();
            }};
}

// A context whose nearest navigator is the outermost one, so that a dialog opened from a row
// inside a sheet's own pages covers the whole window.
toolkit::BuildContext& insideRootNavigator(toolkit::BuildContext& context)
{
    toolkit::NavigatorState* root = toolkit::Navigator::of(context, toolkit::NavigatorLookup::Root);
    toolkit::BuildContext* at = &context;
    // Each step goes to the context of the nearest navigator and looks outwards again from there.
    // For a row in a sheet's navigator inside the root one, the first lookup finds the sheet's
    // navigator and `at` becomes its context; the second finds the root and the loop ends. With a
    // single navigator the first lookup is already the root, and the given context is returned
    // unchanged.
    for (toolkit::NavigatorState* nearest = toolkit::Navigator::of(*at); nearest && nearest != root;
         nearest = toolkit::Navigator::of(*at))
        at = &nearest->context();
    return *at;
}

ActionParts inputParts(toolkit::BuildContext& context, const ListItemInputAction& action)
{
    // The whole action is copied into the tap, while the context is only referenced and must still
    // be alive when the tap runs. The dialog's options are made afresh at each tap, so the dialog
    // starts from the value this row was built with, whatever was entered before.
    return {nullptr, [&context, action] {
                lumiq::InputDialogOptions dialog{.title = action.title,
                                                 .value = action.value,
                                                 .suffixText = action.suffixText,
                                                 .resetValue = action.resetValue,
                                                 .validator = action.validator,
                                                 .obscure = action.obscure,
                                                 .maxLength = action.maxLength,
                                                 .keyboardType = action.keyboardType};
                // The dialog itself is not given onChanged; deliverText() calls it with the text
                // after the dialog's route has closed.
                reactive::spawn(deliverText(lumiq::showAlert(insideRootNavigator(context),
                                                             std::make_shared<lumiq::InputDialog>(
                                                                 std::move(dialog))),
                                            action.onChanged),
                                "list item input");
            }};
}

ActionParts toggleParts(const ListItemToggleAction& action)
{
    ComponentPtr control = std::make_shared<lumiq::Switch>(
        lumiq::SwitchOptions{.value = action.value, .onChanged = action.onChanged});
    // An empty tap is returned here because the lambda below calls onChanged without checking it.
    if (!action.onChanged)
        return {std::move(control), {}};
    // A tap on the row reports the opposite of the value the row was built with: true gives
    // onChanged(false). Nothing is stored here, so the caller must build the row again with the
    // new value; until then a further tap reports the same value.
    return {std::move(control),
            [onChanged = action.onChanged, value = action.value] { onChanged(!value); }};
}

} // namespace

std::shared_ptr<ListItem> ListItem::open(ComponentPtr title, ComponentPtr page,
                                         ListItemOpenOptions options)
{
    // The options are split: the views go to the row, while onChanged and forceFull go to the
    // action. The row's remaining options keep their defaults.
    return std::make_shared<ListItem>(
        std::move(title),
        ListItemOptions{.leading = std::move(options.leading),
                        .subtitle = std::move(options.subtitle),
                        .trailing = std::move(options.trailing)},
        ListItemOpenAction{std::move(page), std::move(options.onChanged), options.forceFull});
}

std::shared_ptr<ListItem>
ListItem::input(QString dialogTitle, QString value,
                std::function<void(const std::optional<QString>&)> onChanged, ComponentPtr subtitle,
                ComponentPtr title, ListItemInputOptions options)
{
    // There are two titles: dialogTitle heads the dialog and `title` the row. `value` goes to the
    // dialog only, so a caller who wants it seen in the row must put it in the subtitle.
    return std::make_shared<ListItem>(
        std::move(title),
        ListItemOptions{.leading = std::move(options.leading), .subtitle = std::move(subtitle)},
        ListItemInputAction{.title = std::move(dialogTitle),
                            .value = std::move(value),
                            .suffixText = std::move(options.suffixText),
                            .onChanged = std::move(onChanged),
                            .validator = std::move(options.validator),
                            .maxLength = options.maxLength,
                            .keyboardType = options.keyboardType,
                            .resetValue = std::move(options.resetValue),
                            .obscure = options.obscure});
}

std::shared_ptr<ListItem> ListItem::toggle(std::function<void(bool)> onChanged, ComponentPtr title,
                                           bool value, ComponentPtr leading)
{
    return std::make_shared<ListItem>(std::move(title), endInsetOptions(std::move(leading)),
                                      ListItemToggleAction{value, std::move(onChanged)});
}

ListItemOptions ListItem::endInsetOptions(ComponentPtr leading)
{
    // The end inset is 8 where the default is 16. In an options row the value button adds 8 of its
    // own, so its content still ends 16 from the edge.
    return {.leading = std::move(leading), .padding = toolkit::EdgeInsets{16, 0, 8, 0}};
}

ComponentPtr ListItem::build(toolkit::BuildContext& context) const
{
    // Empty outside a section. It is looked up from the row's own context, so the provider that
    // drawnRow() adds further down plays no part in it.
    const std::optional<lumiq::ItemPosition> position =
        lumiq::ItemPositionProvider::maybeOf(context);
    return std::visit(
        [&](const auto& action) -> ComponentPtr {
            using Kind = std::decay_t<decltype(action)>;
            // The branch is chosen at compile time for each kind of action. The last one takes
            // whatever the others do not name, which now is the default action with the row's own
            // trailing view and onTap. A kind added to ListItemAction without a branch here would
            // compile and be drawn as a plain row.
            if constexpr (std::is_same_v<Kind, ListItemOpenAction>)
                return openRow(context, m_title, m_options, action, position);
            else if constexpr (std::is_same_v<Kind, ListItemOptionsAction>)
                return drawnRow(m_title, m_options, optionsParts(action), position);
            else if constexpr (std::is_same_v<Kind, ListItemInputAction>)
                return drawnRow(m_title, m_options, inputParts(context, action), position);
            else if constexpr (std::is_same_v<Kind, ListItemToggleAction>)
                return drawnRow(m_title, m_options, toggleParts(action), position);
            else
                return drawnRow(m_title, m_options, {m_options.trailing, m_options.onTap},
                                position);
        },
        m_action);
}

} // namespace ui
