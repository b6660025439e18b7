/*
 * Renders the rule held in ruleProvider as form rows and writes edits straight back to that
 * provider, whose watch in build then draws the page again. A form model decides which rows there
 * are, rowOf turns each into a widget, and the rows that offer a choice push a selection page
 * through pick. Edits touch only the sheet's container; the stored list changes in handleSave and
 * deleteRule, which close the sheet afterwards. The edit callbacks start from a fresh copy taken
 * by edited(), not from the rule seen at build time, so successive edits add up.
 */
#include "app/views/profiles/custom/rules/custom_rule_editor_view.h"

#include "app/common/snowflake.h"
#include "app/database/stores/rule_list.h"
#include "app/features/form/cannot_save_dialog.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/custom_rule_check.h"
#include "app/features/form/custom_rule_form_model.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/features/form/selection_sheet.h"
#include "app/features/form/text_formatters.h"
#include "app/l10n/app_localizations.h"
#include "app/presentation/dialogs.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profile_lists_provider.h"
#include "app/providers/provider_names.h"
#include "app/providers/stored_lists_provider.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/rule_editor_choices.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/tooltip_text.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using features::form::CustomRuleRowKind;
using models::RuleAction;
using Words = l10n::AppLocalizations;
using Data = std::optional<models::CustomProfileData>;

// Models and localised words hold UTF-8 in std::string while the widgets take QString; the edit
// callbacks go back the other way with toStdString.
QString text(const std::string& words)
{
    return QString::fromStdString(words);
}

// The end of a row that opens a choice: why its value is invalid, the value or what to pick,
// and a chevron, in the error colour while invalid.
class ChoiceTrailing final : public toolkit::StatelessComponent {
public:
    struct Options {
        QString value;
        int maxLines = 1;
        bool invalid = false;
        // The information button's message, shown only while invalid.
        std::optional<QString> tip;
        // Not owned. Null leaves the information button out, even for an invalid value that has a
        // tip.
        presentation::Dialogs* dialogs = nullptr;
    };

    explicit ChoiceTrailing(Options options) : m_options(std::move(options)) {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        using namespace toolkit;
        const lumiq::ColorScheme& scheme = lumiq::colorSchemeOf(context);
        const Color tone(m_options.invalid ? scheme.error : scheme.onSurfaceVariant);
        TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context);
        style.color = tone;
        TextOptions lines;
        lines.maxLines = m_options.maxLines;
        lines.overflow = TextOverflow::Ellipsis;
        lines.align = TextAlign::End;
        std::vector<ComponentPtr> parts;
        // All three conditions must hold, so a caller may pass a tip for a valid value too, as the
        // rule-set row does, and it stays hidden until the value is invalid.
        if (m_options.invalid && m_options.tip && m_options.dialogs)
            parts.push_back(std::make_shared<features::form::InfoMessageButton>(
                *m_options.tip, *m_options.dialogs));
        // Flexible makes the text the part that gives way: a long value is cut with an ellipsis
        // after maxLines, and the button and the chevron keep their room.
        parts.push_back(std::make_shared<Flexible>(std::make_shared<lumiq::TooltipText>(
            std::make_shared<Text>(m_options.value, style, lines))));
        parts.push_back(std::make_shared<lumiq::GlyphIcon>(lumiq::chevronForwardGlyph(),
                                                           lumiq::GlyphIconOptions{.color = tone}));
        FlexOptions row;
        row.mainAxisSize = MainAxisSize::Min;
        row.spacing = kGap;
        return Flex::row(std::move(parts), row);
    }

    // Also used by contentRow, so the information button stands at the same distance from a text
    // field as from a chosen value.
    static constexpr double kGap = 4;

private:
    Options m_options;
};

// Keeps no copy of the rule or of the profile's data. Both come from providers, so the dialogs
// pointer is the only thing that initState has to set up before the first build.
class CustomRuleEditorViewState final : public ui::ScreenState<CustomRuleEditorView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // The same save is reachable in two ways: through this handler, which gives its caller the
        // task to wait for, and through onSubmit below, which spawns it and returns at once.
        features::form::setSaveHandler(context, [this] { return handleSave(); });
        const Words& words = Words::of(context);
        // Watched, not merely read: a changed rule or newly loaded profile data must build the
        // page again, or the rows and their error marks would go stale.
        const models::Rule rule = watch(providers::ruleProvider);
        const Data data = watch(providers::customProfileDataProvider(component().profileId()));
        // The model is told only whether the rule set is known. The target is judged later, in
        // rowOf, from the rule and the data themselves.
        const features::form::CustomRuleFormModel model =
            features::form::customRuleFormModel(rule, ruleSetKnown(rule, data), words);
        std::vector<toolkit::ComponentPtr> sections;
        for (const features::form::CustomRuleSection& section : model.sections) {
            std::vector<toolkit::ComponentPtr> rows;
            for (const features::form::CustomRuleRow& row : section.rows)
                rows.push_back(rowOf(context, rule, data, row, words));
            sections.push_back(ui::buildListSection(std::move(rows), text(section.title)));
        }
        return std::make_shared<features::form::FormPage>(features::form::FormPageOptions{
            .title = text(model.title),
            .onSubmit = [this] { reactive::spawn(handleSave(), "custom rule save"); },
            .children = std::move(sections)});
    }

protected:
    void initState() override { m_dialogs = container().read(providers::dialogsProvider); }

private:
    // Reads without subscribing, as callbacks need no rebuild of their own. The result is a copy:
    // changing it has no effect until it is passed to update.
    [[nodiscard]] models::Rule edited() const { return container().read(providers::ruleProvider); }
    // Replaces the whole rule, not one field. Callers therefore start from edited(); a rule built
    // from scratch would wipe the fields they did not mean to touch.
    void update(const models::Rule& rule)
    {
        container().notifier(providers::ruleProvider)->setState(rule);
    }

    // An unnamed rule set is not marked: it only cannot be saved.
    [[nodiscard]] static bool ruleSetKnown(const models::Rule& rule, const Data& data)
    {
        const std::string name = rule.ruleProvider.value_or("");
        // While the data are absent, any name counts as known, so no error shows before there is
        // something to check against. With data, a rule set named "ads" passes only if
        // ruleProviders has the key "ads".
        return name.empty() || !data || data->ruleProviders.contains(name);
    }
    [[nodiscard]] static bool targetKnown(const models::Rule& rule, const Data& data)
    {
        // As with rule sets, nothing is marked until there are data to judge by.
        if (!data)
            return true;
        // A missing target is unknown here, unlike an unnamed rule set, so its row is marked. The
        // test for a value comes first because the right side dereferences the optional.
        return rule.ruleTarget &&
               models::isValidTarget(*data, models::proxyNames(*data), *rule.ruleTarget);
    }

    toolkit::ComponentPtr rowOf(toolkit::BuildContext& context, const models::Rule& rule,
                                const Data& data, const features::form::CustomRuleRow& row,
                                const Words& words)
    {
        // Every kind but Delete returns from inside the switch; Delete breaks out to the code
        // below it. The target row is the exception in its sources: it takes its title from the
        // words and its value from the rule, not from the model's row.
        switch (row.kind) {
        // The type row is never marked invalid, so it needs neither a tip nor the dialogs to show
        // one.
        case CustomRuleRowKind::Type:
            return std::make_shared<features::form::FormRow>(
                text(row.title),
                features::form::FormRowOptions{.trailing = std::make_shared<ChoiceTrailing>(
                                                   ChoiceTrailing::Options{.value = text(row.value),
                                                                           .maxLines = 2,
                                                                           .tip = std::nullopt,
                                                                           .dialogs = nullptr}),
                                               .onPressed = [this] { selectType(); }});
        case CustomRuleRowKind::Content:
            return contentRow(row);
        case CustomRuleRowKind::RuleSet: {
            // The issue only says that something is wrong. The message behind the button is
            // phrased separately, from the rule set's name.
            const bool invalid = row.issue.has_value();
            return std::make_shared<features::form::FormRow>(
                text(row.title),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<ChoiceTrailing>(ChoiceTrailing::Options{
                        .value = text(row.value.empty() ? words.selectRuleSet() : row.value),
                        .maxLines = 2,
                        .invalid = invalid,
                        .tip = text(words.invalidRuleSet(row.value)),
                        .dialogs = m_dialogs}),
                    .invalid = invalid,
                    .onPressed = [this] { selectRuleSet(); }});
        }
        case CustomRuleRowKind::Target: {
            const bool invalid = !targetKnown(rule, data);
            const std::string target = rule.ruleTarget.value_or("");
            std::optional<QString> tip;
            // With no target there is no name to put in a message. For loaded data and an unset
            // ruleTarget the row shows the prompt to select one, in the error colour, and has no
            // information button.
            if (!target.empty())
                tip = text(words.invalidPolicy(target));
            return std::make_shared<features::form::FormRow>(
                text(words.splitStrategy()),
                features::form::FormRowOptions{
                    .trailing = std::make_shared<ChoiceTrailing>(ChoiceTrailing::Options{
                        .value = text(target.empty() ? words.selectSplitStrategy() : target),
                        .invalid = invalid,
                        .tip = std::move(tip),
                        .dialogs = m_dialogs}),
                    .invalid = invalid,
                    .onPressed = [this] { selectTarget(); }});
        }
        case CustomRuleRowKind::NoResolve:
            // A row that is not enabled gets a null callback: it still shows row.on, but nothing
            // can write noResolve through it.
            return features::form::FormRow::toggle(text(row.title), row.on,
                                                   row.enabled
                                                       ? std::function<void(bool)>([this](bool on) {
                                                             models::Rule next = edited();
                                                             next.noResolve = on;
                                                             update(next);
                                                         })
                                                       : nullptr);
        case CustomRuleRowKind::MatchSourceIp:
            // Sets the rule's src flag. This toggle has no disabled form, so it is given a
            // callback in any case.
            return features::form::FormRow::toggle(text(row.title), row.on, [this](bool on) {
                models::Rule next = edited();
                next.src = on;
                update(next);
            });
        case CustomRuleRowKind::Delete:
            break;
        }
        // Reached only for Delete. The deletion has to wait for an answer, so the press merely
        // spawns it as a task and returns.
        toolkit::TextStyle danger;
        danger.color = toolkit::Color(lumiq::colorSchemeOf(context).error);
        return std::make_shared<features::form::FormRow>(
            text(row.title),
            features::form::FormRowOptions{.titleStyle = danger, .onPressed = [this] {
                                               reactive::spawn(deleteRule(), "custom rule delete");
                                           }});
    }

    // The field keeps its key while the information button comes and goes, so typing goes on.
    toolkit::ComponentPtr contentRow(const features::form::CustomRuleRow& row)
    {
        std::vector<toolkit::ComponentPtr> parts;
        // Without dialogs the button could not open its message, so it is left out; the row itself
        // is still marked invalid through the options below.
        if (row.issue && m_dialogs)
            parts.push_back(
                std::make_shared<features::form::InfoMessageButton>(text(*row.issue), *m_dialogs));
        features::form::FormRowTextFieldOptions field;
        field.initialValue = text(row.value);
        field.hintText = text(row.hint);
        field.inputFormatters =
            features::form::maxLengthFormatters(static_cast<int>(row.maxLength));
        // Each change goes through the provider, so the page is built again with the new content
        // and the issue is worked out afresh while the user types.
        field.onChanged = [this](const QString& entered) {
            models::Rule next = edited();
            next.content = entered.toStdString();
            update(next);
        };
        // Without an issue the field is child 0 of the line, and with one it is child 1. The fixed
        // key "content" identifies it across that shift, where its position alone would not.
        parts.push_back(
            std::make_shared<toolkit::Flexible>(std::make_shared<features::form::FormRowTextField>(
                std::move(field), toolkit::Key::value(std::string("content")))));
        toolkit::FlexOptions line;
        line.mainAxisSize = toolkit::MainAxisSize::Min;
        line.spacing = ChoiceTrailing::kGap;
        return std::make_shared<features::form::FormRow>(
            text(row.title),
            features::form::FormRowOptions{.trailing = toolkit::Flex::row(std::move(parts), line),
                                           .invalid = row.issue.has_value()});
    }

    // A chosen value closes the page that offered it.
    template <typename T>
    void pick(features::form::SelectionSheetOptions<T> options, std::function<void(const T&)> apply)
    {
        // Pushes a page that offers the options and hands the chosen value to apply. Without a
        // navigator there is nowhere to push it, and the tap does nothing.
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return;
        // onSelect needs the route, yet the route is built from the options that hold onSelect.
        // This shared slot breaks the circle: it is captured empty and filled once the route
        // exists. It holds a weak pointer, because a strong one would let the route keep itself
        // alive through its own callback.
        auto page = std::make_shared<std::weak_ptr<lumiq::PagedSheetRoute>>();
        options.onSelect = [this, apply = std::move(apply), page](const T& value) {
            // The value is applied only while the editor is mounted, since apply writes through
            // the editor's container. Closing the page does not depend on that.
            if (isMounted())
                apply(value);
            // Only the current route is popped. After a first tap has closed this page, a second
            // one finds the route gone or no longer current and cannot pop the page beneath.
            if (const auto route = page->lock(); route && route->isCurrent())
                route->navigator()->pop();
        };
        auto route = std::make_shared<lumiq::PagedSheetRoute>(
            [options = std::move(options)](toolkit::BuildContext&) {
                // The options are passed on without being moved, so the builder still has them if
                // it is called again.
                return std::make_shared<features::form::SelectionSheet<T>>(options);
            });
        *page = route;
        reactive::spawn(discardResult(navigator->push(route)), "custom rule choice");
    }
    // Waits for the pushed page and drops its result, which carries nothing needed here: the
    // choice has already been delivered through onSelect.
    static QCoro::Task<void> discardResult(QCoro::Task<toolkit::RouteResult> shown)
    {
        co_await shown;
    }

    void selectType()
    {
        const Words& words = m_dialogs->words();
        features::form::SelectionSheetOptions<RuleAction> options;
        options.title = text(words.proxyType());
        // One section without a title. The descriptions take their words from the context of the
        // page that shows them, not from the dialogs.
        options.sections.emplace_back(
            std::nullopt, profiles::customRuleTypes(),
            [](toolkit::BuildContext& at, const RuleAction& action) -> std::optional<QString> {
                return text(profiles::ruleActionDescription(action, Words::of(at)));
            });
        options.labelOf = [](const RuleAction& action) {
            return text(std::string(models::traitsOf(action).keyword));
        };
        // Reads the provider at each call, so the mark follows the rule as it is then and not as
        // it was when the page opened.
        options.currentValueOf = [this]() -> std::optional<RuleAction> {
            return edited().ruleAction;
        };
        // Changes the type alone. Content, target and rule set stay in the rule, so going from one
        // type to another and back here does not lose what was entered.
        pick<RuleAction>(std::move(options), [this](const RuleAction& action) {
            models::Rule next = edited();
            next.ruleAction = action;
            update(next);
        });
    }

    void selectTarget()
    {
        reactive::Container& scope = container();
        const Words& words = m_dialogs->words();
        // The proxies and the profile data are read once, as the page opens; later changes to them
        // do not alter the choices already on offer.
        const reactive::AsyncValue<providers::CustomProxies> stored =
            scope.read(providers::customProxiesProvider);
        const Data data = scope.read(providers::customProfileDataProvider(component().profileId()));
        features::form::SelectionSheetOptions<QString> options;
        options.title = text(words.splitStrategy());
        // If the stored proxies have no data yet, an empty list stands in, so the page opens
        // without waiting and simply has none of them to offer.
        for (const profiles::RuleTargetSection& section : profiles::ruleTargetSections(
                 data, stored.data() ? *stored.data() : providers::CustomProxies{}, words)) {
            std::vector<QString> names;
            // Maps a name to its type within one section, so equal names in two sections keep
            // separate details. Within a section emplace keeps the first: a second entry of the
            // same name does not replace the earlier detail.
            std::map<QString, QString> details;
            for (const profiles::RuleTargetChoice& choice : section.choices) {
                names.push_back(text(choice.name));
                if (choice.detail)
                    details.emplace(text(choice.name), text(*choice.detail));
            }
            options.sections.emplace_back(
                text(section.title), std::move(names),
                [details = std::move(details)](toolkit::BuildContext&,
                                               const QString& name) -> std::optional<QString> {
                    // Choices without a detail, such as the built-in policies, were never put in
                    // the map, so a miss is normal and leaves the line without a description.
                    const auto found = details.find(name);
                    return found == details.end() ? std::nullopt : std::optional(found->second);
                });
        }
        options.labelOf = [](const QString& name) { return name; };
        options.currentValueOf = [this]() -> std::optional<QString> {
            const models::Rule rule = edited();
            return rule.ruleTarget ? std::optional(text(*rule.ruleTarget)) : std::nullopt;
        };
        pick<QString>(std::move(options), [this](const QString& target) {
            models::Rule next = edited();
            next.ruleTarget = target.toStdString();
            update(next);
        });
    }

    void selectRuleSet()
    {
        reactive::Container& scope = container();
        const Words& words = m_dialogs->words();
        std::vector<QString> names;
        for (const std::string& name :
             scope.read(providers::appProviderNamesProvider(models::ProviderKind::Rule)))
            names.push_back(text(name));
        features::form::SelectionSheetOptions<QString> options;
        options.title = text(words.ruleSet());
        // Given no description callback: a rule set is listed by name alone.
        options.sections.emplace_back(std::nullopt, std::move(names));
        options.labelOf = [](const QString& name) { return name; };
        options.currentValueOf = [this]() -> std::optional<QString> {
            const models::Rule rule = edited();
            return rule.ruleProvider ? std::optional(text(*rule.ruleProvider)) : std::nullopt;
        };
        // Covers an empty list of names. The page opens all the same, and this text tells the user
        // that there are no rule providers.
        options.emptyText = text(words.nullTip(words.ruleProviders()));
        pick<QString>(std::move(options), [this](const QString& name) {
            models::Rule next = edited();
            next.ruleProvider = name.toStdString();
            update(next);
        });
    }

    // Looked up through the sheet's container at each use, so the state holds no store of its own.
    [[nodiscard]] std::shared_ptr<database::ProfileRules> store() const
    {
        return container().read(providers::profileRulesStoreProvider(component().profileId()));
    }

    QCoro::Task<void> handleSave()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        // A local copy: an id assigned below goes into the store but is not written back to
        // ruleProvider.
        models::Rule rule = edited();
        // The check comes before an id is made or anything is stored, so a refusal leaves the
        // sheet open with the edits intact. It is given no profile data, which is why a target or
        // rule set unknown to the profile cannot be refused here.
        if (const std::optional<std::string> refusal =
                features::form::customRuleIssue(m_dialogs->words(), rule)) {
            auto told = features::form::showCannotSaveDialog(*m_dialogs, *refusal);
            co_await told;
            co_return;
        }
        // A new rule carries the placeholder kNewRuleId until it is saved and gets its real id
        // only now. A stored rule keeps its id, so it remains the same rule in the list.
        if (rule.id == features::form::kNewRuleId)
            rule.id = common::snowflake().id();
        store()->put(rule);
        // context() belongs to a mounted state, so the sheet is closed from here only if the
        // editor is still in place once put has returned.
        if (alive.isAlive() && isMounted())
            features::form::closeNestedFormSheet(context());
    }

    QCoro::Task<void> deleteRule()
    {
        // Taken before the wait and kept in the coroutine's frame, so it can still be asked if
        // this state is destroyed while the question is open.
        const reactive::LifetimeToken::Watch alive = this->alive();
        const Words& words = m_dialogs->words();
        presentation::Confirmation question;
        question.message = words.deleteTip(words.rule());
        question.confirmText = words.delete_();
        question.destructive = true;
        auto answering = m_dialogs->confirm(std::move(question));
        const std::optional<bool> answer = co_await answering;
        // No answer counts as no: both an empty optional and false differ from true. The token is
        // asked before isMounted, because that call needs the state to exist and || stops at the
        // first hit.
        if (answer != true || !alive.isAlive() || !isMounted())
            co_return;
        // Removal comes before closing, since store() and edited() both go through the container
        // of the sheet that is about to close.
        store()->remove({edited().id});
        features::form::closeNestedFormSheet(context());
    }

    // Not owned; read from the provider once, in initState, and used by the rows, the choice pages
    // and both coroutines.
    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> CustomRuleEditorView::createState() const
{
    return std::make_unique<CustomRuleEditorViewState>();
}

} // namespace views::profiles
