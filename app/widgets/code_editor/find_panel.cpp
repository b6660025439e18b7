/*
 * Builds the find bar and joins it to a FindController it does not own. Typing goes from the two
 * text controllers into the FindController, whose notifications come back through follow() and
 * rebuild the bar from its current state. After initState() nothing is written back into the
 * fields, which keeps that circle from looping. Keys the fields leave unused reach handleKey(),
 * which falls back on handleFindShortcut(), the function the editor calls too.
 */
#include "app/widgets/code_editor/find_panel.h"

#include "app/l10n/app_localizations.h"
#include "app/ui/scaffold/scaffold_glyphs.h"
#include "app/widgets/code_editor/find_controller.h"
#include "app/widgets/code_editor/find_panel_glyphs.h"
#include "app/widgets/code_editor/find_panel_parts.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/goo/goo_surface.h"
#include "lumiq_ui/press/surface_scope.h"
#include "lumiq_ui/theme/surface_level.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/scheduler/frame_scheduler.h"
#include "toolkit/widgets/build_context.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/focus_components.h"
#include "toolkit/widgets/focus_node.h"
#include "toolkit/widgets/intent.h"
#include "toolkit/widgets/intrinsic_width.h"
#include "toolkit/widgets/layout_builder.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/media_scope.h"
#include "toolkit/widgets/paint_components.h"
#include "toolkit/widgets/text_components.h"
#include "toolkit/widgets/text_editing_controller.h"

namespace code_editor {

namespace {

constexpr double kFindPanelGap = 8;

QString findWord(const std::string& text)
{
    return QString::fromStdString(text);
}

// Qt has separate codes for the main Enter key (Key_Return) and the keypad one (Key_Enter).
bool isEnter(const toolkit::KeyEvent& event)
{
    return event.logicalKey == Qt::Key_Return || event.logicalKey == Qt::Key_Enter;
}

toolkit::ComponentPtr findGap()
{
    return toolkit::ConstrainedBox::sized(kFindPanelGap, kFindPanelGap);
}

// Min keeps a row only as wide as its children, so it can trail the query text or stand beside the
// fields.
toolkit::FlexOptions
findRow(toolkit::MainAxisAlignment alignment = toolkit::MainAxisAlignment::Start)
{
    return {.mainAxisAlignment = alignment, .mainAxisSize = toolkit::MainAxisSize::Min};
}

// Holds what must survive rebuilds: the text controllers and focus nodes that FindField only
// points to, and the ids needed to unsubscribe the listeners, which capture this.
class FindPanelState final : public toolkit::StateOf<FindPanel> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override;

protected:
    void initState() override
    {
        FindController& controller = component().controller();
        // The fields are filled before their listeners are added; the other way round, opening the
        // bar would send the stored query through setQuery() and lose where the last replacement
        // ended.
        m_query.setText(controller.query());
        m_replacement.setText(controller.replacement());
        // Earlier requests count as seen, so follow() answers only later ones; the request that
        // opened the panel is met by the visible() check below.
        m_focusRequests = controller.focusRequests();
        m_controllerListener = controller.addListener([this] { follow(); });
        m_queryListener =
            m_query.addListener([this] { component().controller().setQuery(m_query.text()); });
        m_replacementListener = m_replacement.addListener(
            [this] { component().controller().setReplacement(m_replacement.text()); });
        if (controller.visible())
            focusQueryAfterFrame();
    }
    void dispose() override
    {
        // The controller outlives the panel, so a listener left on it would call follow() on a
        // destroyed state.
        component().controller().removeListener(m_controllerListener);
        m_query.removeListener(m_queryListener);
        m_replacement.removeListener(m_replacementListener);
    }

private:
    // Compares counts instead of clearing a flag: if the count went from 3 to 5 since the last
    // call, the field is focused once and 5 is remembered. The rebuild happens either way, as
    // matches or options may have changed.
    void follow()
    {
        FindController& controller = component().controller();
        if (controller.focusRequests() != m_focusRequests) {
            m_focusRequests = controller.focusRequests();
            focusQueryAfterFrame();
        }
        setState();
    }

    // The field's node joins the focus tree only once it is built.
    void focusQueryAfterFrame()
    {
        // The callback may run after the panel is gone, so it touches this only while the
        // context's lifetime token has not expired.
        scheduler().addPostFrameCallback([this, alive = context().lifetime()](toolkit::FrameTime) {
            if (!alive.expired())
                m_queryFocus.requestFocus();
        });
        // Asks for a frame so that the callback runs even when nothing else is due to be drawn.
        scheduler().scheduleFrame();
    }

    // Repeats count as presses, so holding Enter walks on through the matches. Keys not used here
    // are returned as Ignored and can travel further.
    toolkit::KeyEventResult handleKey(const toolkit::KeyEvent& event)
    {
        if (!event.isDownOrRepeat())
            return toolkit::KeyEventResult::Ignored;
        FindController& controller = component().controller();
        if (event.logicalKey == Qt::Key_Escape) {
            controller.hide();
            return toolkit::KeyEventResult::Handled;
        }
        if (isEnter(event)) {
            // Shift is tested first, so Shift+Enter goes back even from the replacement field,
            // where plain Enter replaces. testFlag() looks at Shift alone, so other modifiers held
            // with it do not matter.
            if (event.modifiers.testFlag(Qt::ShiftModifier))
                controller.previous();
            else if (m_replacementFocus.hasFocus())
                controller.replace();
            else
                controller.next();
            return toolkit::KeyEventResult::Handled;
        }
        return handleFindShortcut(controller, component().readOnly(), event);
    }

    toolkit::ComponentPtr counter(toolkit::BuildContext& context) const;
    std::vector<toolkit::ComponentPtr> queryButtons(toolkit::BuildContext& context) const;
    toolkit::ComponentPtr replaceButtons(toolkit::BuildContext& context) const;
    toolkit::ComponentPtr rows(toolkit::BuildContext& context, double width) const;

    toolkit::TextEditingController m_query;
    toolkit::TextEditingController m_replacement;
    toolkit::FocusNode m_queryFocus;
    toolkit::FocusNode m_replacementFocus;
    toolkit::ListenerId m_controllerListener = 0;
    toolkit::ListenerId m_queryListener = 0;
    toolkit::ListenerId m_replacementListener = 0;
    std::uint64_t m_focusRequests = 0;
    std::shared_ptr<const toolkit::ActionMap> m_actions;
};

// Returns null for an empty query, which rows() tests for. The index counts from 0 and the display
// from 1: index 2 of 17 matches reads 3/17, and -1, no current match, reads 0/17.
toolkit::ComponentPtr FindPanelState::counter(toolkit::BuildContext& context) const
{
    const FindController& controller = component().controller();
    if (controller.query().isEmpty())
        return {};
    const QString text = controller.matchCount() > 0
                             ? QStringLiteral("%1/%2")
                                   .arg(controller.currentIndex() + 1)
                                   .arg(controller.matchCount())
                             : findWord(l10n::AppLocalizations::of(context).none());
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Subheadline, context);
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
    return std::make_shared<toolkit::Padding>(toolkit::EdgeInsets{.left = 4, .right = 4},
                                              std::make_shared<toolkit::Text>(text, style));
}

// An empty std::function is what disables a FindBarButton, so both arrows go dead without matches.
// The callbacks hold the controller by reference, which relies on it outliving the panel.
std::vector<toolkit::ComponentPtr>
FindPanelState::queryButtons(toolkit::BuildContext& context) const
{
    FindController& controller = component().controller();
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const bool any = controller.matchCount() > 0;
    std::vector<toolkit::ComponentPtr> buttons{
        std::make_shared<FindBarButton>(
            chevronUpGlyph(), findWord(words.previousMatch()),
            any ? std::function<void()>([&controller] { controller.previous(); })
                : std::function<void()>()),
        std::make_shared<FindBarButton>(
            chevronDownFindGlyph(), findWord(words.nextMatch()),
            any ? std::function<void()>([&controller] { controller.next(); })
                : std::function<void()>()),
    };
    if (!component().readOnly())
        buttons.push_back(std::make_shared<FindBarButton>(
            swapArrowsGlyph(), findWord(words.replace()),
            [&controller] { controller.toggleReplaceMode(); }, controller.replaceMode()));
    return buttons;
}

toolkit::ComponentPtr FindPanelState::replaceButtons(toolkit::BuildContext& context) const
{
    FindController& controller = component().controller();
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const bool any = controller.matchCount() > 0;
    // With no matches the action is dropped and onPressed is null, so both buttons follow one rule
    // for being enabled.
    auto button = [any](QString label, std::function<void()> action) {
        return std::make_shared<lumiq::FilledButton>(
            lumiq::LabelButtonOptions{.onPressed = any ? std::move(action) : nullptr},
            std::make_shared<toolkit::Text>(std::move(label)));
    };
    return toolkit::Flex::row(
        {button(findWord(words.replace()), [&controller] { controller.replace(); }), findGap(),
         button(findWord(words.replaceAll()), [&controller] { controller.replaceAll(); })},
        findRow());
}

toolkit::ComponentPtr FindPanelState::rows(toolkit::BuildContext& context, double width) const
{
    FindController& controller = component().controller();
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    // Replace mode in the controller is not enough by itself: a read-only panel must show no
    // replacement field or buttons even if the mode is on.
    const bool replacing = controller.replaceMode() && !component().readOnly();
    // The limit grows with the text size: at a scale of 1.5 the rows stack below 440 * 1.5 = 660.
    // The width compared is the one left inside the panel's padding.
    const bool wide = width >= FindPanel::kWideFrom * toolkit::MediaScope::textScaleOf(context);

    std::vector<toolkit::ComponentPtr> trailing;
    if (toolkit::ComponentPtr shown = counter(context))
        trailing.push_back(std::move(shown));
    trailing.push_back(std::make_shared<FindOptionToggle>(
        matchCaseGlyph(), findWord(words.matchCase()), controller.caseSensitive(),
        [&controller] { controller.toggleCaseSensitive(); }));
    trailing.push_back(std::make_shared<FindOptionToggle>(
        regexGlyph(), findWord(words.regex()), controller.regex(),
        [&controller] { controller.toggleRegex(); }));
    // FindField wants pointers to mutable objects, while this method is const. The cast reaches
    // only this state's own members, and the fields keep raw pointers, so the state must outlive
    // them.
    auto* self = const_cast<FindPanelState*>(this);
    auto queryField = std::make_shared<FindField>(
        ui::searchGlyph(), findWord(words.search()), &self->m_query, &self->m_queryFocus,
        toolkit::Flex::row(std::move(trailing), findRow()));

    std::vector<toolkit::ComponentPtr> buttons = queryButtons(context);
    // The tight Flexible takes the leftover width and so pushes the close button to the far end of
    // the row.
    buttons.push_back(std::make_shared<toolkit::Flexible>(
        toolkit::ConstrainedBox::sized(kFindPanelGap, std::nullopt), 1, toolkit::FlexFit::Tight));
    buttons.push_back(std::make_shared<FindBarButton>(ui::closeGlyph(), findWord(words.close()),
                                                      [&controller] { controller.hide(); }));

    toolkit::ComponentPtr replacementField;
    if (replacing)
        replacementField =
            std::make_shared<FindField>(swapArrowsGlyph(), findWord(words.replace()),
                                        &self->m_replacement, &self->m_replacementFocus);

    if (wide) {
        // Two columns: the fields take what the buttons leave, and the replace buttons line up
        // with the end of the button row above them.
        std::vector<toolkit::ComponentPtr> fields{queryField};
        std::vector<toolkit::ComponentPtr> actions{
            toolkit::Flex::row(std::move(buttons), findRow())};
        if (replacing) {
            fields.push_back(findGap());
            fields.push_back(replacementField);
            actions.push_back(findGap());
            actions.push_back(std::make_shared<toolkit::Align>(replaceButtons(context),
                                                               toolkit::Alignment::centerRight));
        }
        // The fields get all the width the button column does not need. IntrinsicWidth sizes that
        // column by its content, which gives Stretch and the spacer before the close button a
        // definite width to fill.
        return toolkit::Flex::row(
            {std::make_shared<toolkit::Flexible>(
                 toolkit::Flex::column(
                     std::move(fields),
                     {.mainAxisSize = toolkit::MainAxisSize::Min,
                      .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch}),
                 1, toolkit::FlexFit::Tight),
             findGap(),
             std::make_shared<toolkit::IntrinsicWidth>(toolkit::Flex::column(
                 std::move(actions),
                 {.mainAxisSize = toolkit::MainAxisSize::Min,
                  .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch}))},
            {.crossAxisAlignment = toolkit::CrossAxisAlignment::Start});
    }
    // Stretch makes the button row as wide as the panel, so its spacer carries the close button to
    // the far edge.
    std::vector<toolkit::ComponentPtr> column{queryField,
                                              toolkit::Flex::row(std::move(buttons), {})};
    if (replacing)
        column.push_back(toolkit::Flex::row(
            {std::make_shared<toolkit::Flexible>(replacementField, 1, toolkit::FlexFit::Tight),
             replaceButtons(context)},
            {.spacing = kFindPanelGap}));
    return toolkit::Flex::column(std::move(column),
                                 {.mainAxisSize = toolkit::MainAxisSize::Min,
                                  .crossAxisAlignment = toolkit::CrossAxisAlignment::Stretch,
                                  .spacing = kFindPanelGap});
}

toolkit::ComponentPtr FindPanelState::build(toolkit::BuildContext& context)
{
    FindController& controller = component().controller();
    // Made once and reused by later builds. A dismiss intent ends in the same hide() as Escape in
    // handleKey().
    if (!m_actions)
        m_actions = std::make_shared<const toolkit::ActionMap>(toolkit::ActionMap{
            toolkit::actionFor<toolkit::DismissIntent>([&controller] { controller.hide(); })});
    const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
    // The outer box takes the colour of the level the panel stands on, the inner surface that of
    // the raised one. SurfaceScope passes the raised level down, so controls that look up their
    // level match the surface behind them.
    const lumiq::SurfaceLevel own = lumiq::surfaceLevelOf(context);
    const lumiq::SurfaceLevel raised = lumiq::raisedSurfaceLevelOf(context);
    auto body = std::make_shared<lumiq::GooSurface>(
        lumiq::GooSurfaceOptions{.color = toolkit::Color(lumiq::colorIn(raised, scheme))},
        std::make_shared<toolkit::LayoutBuilder>(
            [this](toolkit::BuildContext& inner, const toolkit::BoxConstraints& constraints) {
                return rows(inner, constraints.maxWidth);
            }));
    auto box = toolkit::DecoratedBox::colored(
        toolkit::Color(lumiq::colorIn(own, scheme)),
        std::make_shared<toolkit::Padding>(toolkit::EdgeInsets::symmetric(16, 8),
                                           std::make_shared<lumiq::SurfaceScope>(raised, body)));
    toolkit::FocusOptions focus;
    focus.kind = toolkit::FocusKind::Scope;
    // The handler sits on the scope around both fields, so it gets the keys the focused one did
    // not use, Enter among them.
    focus.onKeyEvent = [this](toolkit::FocusNode&, const toolkit::KeyEvent& event) {
        return handleKey(event);
    };
    focus.actions = m_actions;
    focus.debugLabel = "FindPanel";
    // The top inset lies outside the painted box, so the strip below the page header is not filled
    // with the panel's colour.
    return std::make_shared<toolkit::Focus>(
        std::move(focus), std::make_shared<toolkit::Padding>(
                              toolkit::EdgeInsets{.top = component().topInset()}, box));
}

} // namespace

std::unique_ptr<toolkit::State> FindPanel::createState() const
{
    return std::make_unique<FindPanelState>();
}

toolkit::KeyEventResult handleFindShortcut(FindController& controller, bool readOnly,
                                           const toolkit::KeyEvent& event)
{
    // The modifiers must be exactly Ctrl, so Ctrl+Shift+F is ignored.
    if (!event.isDownOrRepeat() || event.modifiers != Qt::ControlModifier)
        return toolkit::KeyEventResult::Ignored;
    // Handled even when the panel is already open: open() then asks for focus again, which brings
    // the caret back to the query.
    if (event.logicalKey == Qt::Key_F) {
        controller.open(false);
        return toolkit::KeyEventResult::Handled;
    }
    if (event.logicalKey == Qt::Key_H) {
        controller.open(!readOnly);
        return toolkit::KeyEventResult::Handled;
    }
    return toolkit::KeyEventResult::Ignored;
}

} // namespace code_editor
