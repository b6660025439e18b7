/*
 * Lists the rule presets as rows to tick and hands over the rules of the ticked ones. The sheet's
 * state holds the selection; a tap toggles one preset inside setState, which refreshes the row's
 * check and the confirm button together. Confirming builds the rules, pops the route and then runs
 * the callback, so the rules travel through the callback and not through the route's result.
 */
#include "app/features/form/rule_preset_sheet.h"

#include "app/common/snowflake.h"
#include "app/features/form/rule_presets.h"
#include "app/l10n/app_localizations.h"
#include "app/ui/scaffold/scaffold.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/icons/glyph_shapes.h"
#include "lumiq_ui/kit/context.h"
#include "lumiq_ui/lists/item_position.h"
#include "lumiq_ui/lists/list.h"
#include "lumiq_ui/lists/lumiq_list.h"
#include "lumiq_ui/sheet/sheet_presentation.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/modal_route.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/standard_scroll_physics.h"
#include "toolkit/widgets/text_components.h"

namespace features::form {
namespace {

using namespace lumiq::glyph_shapes;

// Both glyphs are built on the first call and shared by the rows from then on, so the returned
// reference stays valid.
const lumiq::GlyphPtr& presetGlyph(RulePreset preset)
{
    using lumiq::GlyphRole;
    // A shield for the blocking sets, a forward arrow for the direct ones.
    static const lumiq::GlyphPtr block =
        glyphOf({path(GlyphRole::Body, "M12 3 L19.5 6 L19.5 11.5 C19.5 16 16.3 19.4 12 21 "
                                       "C7.7 19.4 4.5 16 4.5 11.5 L4.5 6 Z"),
                 line(GlyphRole::Detail, 9, 9, 15, 15), line(GlyphRole::Detail, 15, 9, 9, 15)});
    static const lumiq::GlyphPtr direct =
        glyphOf({circle(GlyphRole::Body, 12, 12, 8.5), line(GlyphRole::Detail, 8, 12, 16, 12),
                 polyline(GlyphRole::Detail, {{12.8, 8.6, 0}, {16.2, 12, 0}, {12.8, 15.4, 0}})},
                true);
    // There is no default label, so a compiler can warn about a preset that is not listed; such a
    // value would get the direct glyph.
    switch (preset) {
    case RulePreset::BlockQuic:
    case RulePreset::BlockStun:
    case RulePreset::BlockDot:
    case RulePreset::BlockLoopback:
        return block;
    case RulePreset::LanDirect:
    case RulePreset::SystemServicesDirect:
    case RulePreset::BittorrentDirect:
        break;
    }
    return direct;
}

// A preset's rule lines, one each, in the monospaced family.
toolkit::ComponentPtr presetSubtitle(toolkit::BuildContext& context, RulePreset preset)
{
    toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Footnote, context);
    style.fontFamily = QStringLiteral("JetBrainsMono");
    style.color = toolkit::Color(lumiq::colorSchemeOf(context).tertiary);
    toolkit::TextOptions line;
    line.maxLines = 1;
    line.overflow = toolkit::TextOverflow::Ellipsis;
    std::vector<toolkit::ComponentPtr> lines;
    // These are the same lines that are later parsed into rules, so the subtitle shows what will
    // be added. Each is cut with an ellipsis and not wrapped, which matters for the long
    // process-name pattern.
    for (std::string_view text : rulePresetLines(preset))
        lines.push_back(std::make_shared<toolkit::Text>(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), style, line));
    toolkit::FlexOptions column;
    column.mainAxisSize = toolkit::MainAxisSize::Min;
    column.crossAxisAlignment = toolkit::CrossAxisAlignment::Start;
    return toolkit::Flex::column(std::move(lines), column);
}

class RulePresetSheetState final : public toolkit::StateOf<RulePresetSheet> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        // Being constexpr, count can be used in the item builder below without a capture; as an
        // ordinary variable it would have to be captured.
        constexpr int count = static_cast<int>(kRulePresets.size());
        lumiq::LumiqListItems items;
        items.itemCount = count;
        // Only an estimate, because row heights differ: the BlockDot subtitle has one line, the
        // BlockLoopback one five.
        items.estimatedExtent = 64;
        items.itemBuilder = [this](toolkit::BuildContext& at, int index) {
            return buildRow(at, kRulePresets[static_cast<std::size_t>(index)], index, count);
        };
        toolkit::ScrollViewOptions scrolling;
        scrolling.scrollable.physics = std::make_shared<toolkit::AlwaysScrollableScrollPhysics>();
        // The top inset is the toolbar's extent and the bottom one the clearance plus 20, so the
        // first and last rows can be scrolled clear of what covers the edges.
        auto body = std::make_shared<lumiq::LumiqListView>(
            std::move(items), scrolling,
            toolkit::EdgeInsets{RulePresetSheet::kSideInset, lumiq::toolbarExtentOf(context),
                                RulePresetSheet::kSideInset,
                                lumiq::bottomClearanceOf(context) + RulePresetSheet::kBottomSpace});
        ui::ScaffoldOptions frame;
        frame.body = std::move(body);
        frame.title = QString::fromStdString(words.quickActions());
        // Asked anew on each build, so the button follows the ticks; otherwise confirmation stays
        // unset.
        if (m_selection.canConfirm())
            frame.confirmation =
                lumiq::IconButtonData{.glyph = lumiq::checkGlyph(),
                                      .onPressed = lumiq::sharedCallback([this] { confirm(); }),
                                      .tooltip = QString::fromStdString(words.confirm())};
        return std::make_shared<ui::Scaffold>(std::move(frame));
    }

private:
    toolkit::ComponentPtr buildRow(toolkit::BuildContext& context, RulePreset preset, int index,
                                   int count)
    {
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        lumiq::DecorationListItemOptions row;
        row.leading = std::make_shared<lumiq::GlyphIcon>(presetGlyph(preset));
        row.subtitle = presetSubtitle(context, preset);
        // Read once, so the check mark and the row's selected state cannot disagree.
        const bool selected = m_selection.isSelected(preset);
        if (selected)
            row.trailing = std::make_shared<lumiq::SelectionCheck>();
        row.selected = selected;
        // The preset is captured by value because the tap comes long after buildRow has returned.
        row.onTap = [this, preset] { setState([&] { m_selection.toggle(preset); }); };
        // The index and count tell the row its place in the list, so both must describe the same
        // list the item builder walks.
        return std::make_shared<lumiq::ItemPositionProvider>(
            lumiq::itemPositionForIndex(index, count),
            std::make_shared<lumiq::DecorationListItem>(
                std::make_shared<toolkit::Text>(
                    QString::fromStdString(rulePresetTitle(preset, words))),
                std::move(row)));
    }

    void confirm()
    {
        // The rules are made before the pop, while the sheet and its selection are certainly still
        // there.
        std::vector<models::Rule> rules =
            m_selection.rules([] { return common::snowflake().id(); });
        toolkit::ModalRoute* route = toolkit::ModalRoute::enclosing(context());
        if (route && route->isActive())
            route->navigator()->pop();
        // The callback may be empty, and calling an empty std::function throws.
        if (const auto& onConfirm = component().onConfirm())
            onConfirm(std::move(rules));
    }

    // Lives in the state, so ticks last through rebuilds, and each sheet opened has its own
    // selection.
    RulePresetSelection m_selection;
};

} // namespace

std::unique_ptr<toolkit::State> RulePresetSheet::createState() const
{
    return std::make_unique<RulePresetSheetState>();
}

// Returns without waiting for the user. onRules runs later, so whatever it captures by reference
// must outlive the sheet.
void showRulePresetSheet(toolkit::BuildContext& context,
                         std::function<void(std::vector<models::Rule>)> onRules)
{
    QCoro::Task<toolkit::RouteResult> showing = lumiq::showSheet(
        [onRules = std::move(onRules)](toolkit::BuildContext&) {
            // onRules is copied into the sheet's callback and not moved, so the builder still has
            // it if it runs again.
            return std::make_shared<RulePresetSheet>([onRules](std::vector<models::Rule> rules) {
                if (!rules.empty())
                    onRules(std::move(rules));
            });
        },
        context);
    // This function is no coroutine and cannot await the task, so it hands ownership to spawn.
    reactive::spawn(std::move(showing), "rule presets");
}

} // namespace features::form
