/*
 * Builds the editor page of one proxy group and keeps each edit in proxyGroupProvider until it is
 * saved. A row's handler takes the group as it is now, changes one field of the copy and hands it
 * to update; build watches the provider and draws the result. The ProxyGroupEditor held by the
 * state says which options to show and which issues to mark, and it does the saving. Choices open
 * as further pages in the sheet. Saving and deleting run as spawned tasks that test after a wait
 * whether the state still lives before they touch it.
 */
#include "app/views/profiles/custom/groups/group_editor_view.h"

#include "app/database/stores/proxy_groups.h"
#include "app/features/form/cannot_save_dialog.h"
#include "app/features/form/collection_glyphs.h"
#include "app/features/form/form_page.h"
#include "app/features/form/form_row.h"
#include "app/features/form/form_row_text_field.h"
#include "app/features/form/nested_form_sheet.h"
#include "app/features/form/option_section.h"
#include "app/features/form/quick_edit.h"
#include "app/features/form/selection_sheet.h"
#include "app/features/form/text_formatters.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/custom_profile_data.h"
#include "app/models/record/wire_enum.h"
#include "app/presentation/dialogs.h"
#include "app/profile_build/custom_issues_text.h"
#include "app/providers/custom_profile_data_provider.h"
#include "app/providers/dialogs_provider.h"
#include "app/providers/editor_holders.h"
#include "app/providers/profile_lists_provider.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"
#include "app/views/profiles/custom/group_deletion_message.h"
#include "app/views/profiles/custom/group_editor.h"
#include "app/views/profiles/custom/icon/icon_picker_view.h"
#include "app/views/profiles/custom/members/members_sliver.h"
#include "app/views/profiles/custom/proxies/proxy_field_row.h"
#include "app/widgets/icons/icon_views.h"

#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/kit/keyed_subtree.h"
#include "lumiq_ui/sheet/paged_sheet.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "reactive/container.h"
#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/icon_theme_scope.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/navigator.h"
#include "toolkit/widgets/text_components.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace views::profiles {
namespace {

using models::CustomIssueKind;
using models::GroupOption;
using models::GroupType;
using models::LoadBalanceStrategy;
using models::ProxyGroup;
using Words = l10n::AppLocalizations;

// Ten digits allow at most 9999999999, which is too big for 32 bits but fits the 64-bit fields
// that numberRow fills.
constexpr int kNumberMaxLength = 10;
constexpr int kTextMaxLength = 512;
constexpr double kIconSide = 28;
constexpr double kUnitGap = 6;

// What the type sheet offers; a relay is read and kept but never chosen here.
constexpr std::array<GroupType, 4> kOfferedTypes{GroupType::Selector, GroupType::URLTest,
                                                 GroupType::Fallback, GroupType::LoadBalance};
// The sheet lists them in this order. strategyOf names its own fallback, so reordering here does
// not change what an unset strategy reads as.
constexpr std::array<LoadBalanceStrategy, 3> kStrategies{LoadBalanceStrategy::ConsistentHashing,
                                                         LoadBalanceStrategy::RoundRobin,
                                                         LoadBalanceStrategy::StickySessions};
// The core's own policies an empty group may fall back to.
constexpr std::array<const char*, 6> kBasicStrategies{"DIRECT",     "REJECT", "REJECT-DROP",
                                                      "COMPATIBLE", "PASS",   "PASS-RULE"};
// The one hash key the toggle knows: it is written when the toggle goes on, and any other key is
// drawn as off.
constexpr std::string_view kHashByInboundUser = "in-user";

// Takes the length from the view, so the words need no terminating zero.
QString text(std::string_view words)
{
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

// An unset strategy reads as consistent hashing, both in the row and as the current choice in the
// sheet. The group itself stays unset until something is picked.
LoadBalanceStrategy strategyOf(const ProxyGroup& group)
{
    return group.strategy.value_or(LoadBalanceStrategy::ConsistentHashing);
}

// Gives a pointer to the member behind an option, so that one row builder can read and write four
// fields: for Timeout, group.*field is group.timeout. Tolerance is the default branch, so an
// option that is no number would land there too; optionRow passes only the four.
std::optional<std::int64_t> ProxyGroup::*numberField(GroupOption option)
{
    switch (option) {
    case GroupOption::Interval:
        return &ProxyGroup::interval;
    case GroupOption::Timeout:
        return &ProxyGroup::timeout;
    case GroupOption::MaxFailedTimes:
        return &ProxyGroup::maxFailedTimes;
    default:
        return &ProxyGroup::tolerance;
    }
}

// Anything but Url maps to expectedStatus, so this is meant for the two text options alone.
std::optional<std::string> ProxyGroup::*textField(GroupOption option)
{
    return option == GroupOption::Url ? &ProxyGroup::url : &ProxyGroup::expectedStatus;
}

// The same two-way choice for the flags: whatever is not Hidden counts as disableUDP.
std::optional<bool> ProxyGroup::*flagField(GroupOption option)
{
    return option == GroupOption::Hidden ? &ProxyGroup::hidden : &ProxyGroup::disableUDP;
}

// MaxFailedTimes is a plain count and falls to the empty text, which numberRow takes as a sign to
// leave the unit out.
QString unitOf(GroupOption option)
{
    switch (option) {
    case GroupOption::Interval:
        return QStringLiteral("s");
    case GroupOption::Timeout:
    case GroupOption::Tolerance:
        return QStringLiteral("ms");
    default:
        return {};
    }
}

bool hasIssue(const std::vector<models::CustomIssue>& issues, CustomIssueKind kind)
{
    return std::ranges::any_of(
        issues, [kind](const models::CustomIssue& issue) { return issue.kind == kind; });
}

// Holds no copy of the group being edited; that lives in the provider, so the rows, the sheets and
// the save all see one value.
class GroupEditorViewState final : public ui::ScreenState<GroupEditorView> {
public:
    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        // Set on each build. A save asked for through this handler takes the same path as the
        // page's own submit.
        features::form::setSaveHandler(context, [this] { return handleSave(); });
        const Words& words = Words::of(context);
        // Watching is what redraws the page after update; the handlers use edited(), which does
        // not subscribe.
        const ProxyGroup group = watch(providers::proxyGroupProvider);
        // One list feeds both the marks on single rows and the error text of the page, so the two
        // agree.
        const std::vector<models::CustomIssue> issues = m_editor->shownIssues();

        std::vector<toolkit::ComponentPtr> general{nameRow(words, group, issues),
                                                   typeRow(words, group), iconRow(context, group)};
        std::vector<toolkit::ComponentPtr> sections{optionRows(context, words, group, issues)};
        // A new group is not in the store yet, so there is nothing to delete and the section is
        // left out.
        if (!m_editor->isNew()) {
            toolkit::TextStyle danger;
            danger.color = toolkit::Color(lumiq::colorSchemeOf(context).error);
            sections.push_back(ui::buildListSection(
                {std::make_shared<features::form::FormRow>(
                    text(words.delete_()),
                    features::form::FormRowOptions{
                        .titleStyle = danger,
                        .onPressed =
                            [this] { reactive::spawn(handleDelete(), "proxy group delete"); }})},
                text(words.action())));
        }
        // Stays without a value when there are no issues, so the page can tell no error from an
        // empty text.
        std::optional<QString> error;
        if (!issues.empty())
            error = text(profile_build::customIssuesText(words, issues));
        return std::make_shared<features::form::FormPage>(
            features::form::FormPageOptions{
                .title = text(m_editor->isNew() ? words.addProxyGroup() : words.editProxyGroup()),
                .onSubmit = [this] { reactive::spawn(handleSave(), "proxy group save"); },
                .actions = {{.glyph = features::form::quickEditGlyph(),
                             .onPressed = lumiq::sharedCallback([this] {
                                 reactive::spawn(handleQuickEdit(), "proxy group quick edit");
                             }),
                             .tooltip = text(words.quickEdit())}},
                .error = std::move(error),
                .loading = m_editor->isSaving(),
                .children = {ui::buildListSection(std::move(general), text(words.general()))},
                .sliver = profiles::proxyGroupMembersSliver(container(), component().profileId()),
                .trailing = std::move(sections)},
            toolkit::Key::value(static_cast<long long>(m_editor->viewGeneration())));
    }

protected:
    // The dialogs are read first because the editor takes its words from them. The callback tests
    // isMounted, as the editor may report a change when setState is not allowed.
    void initState() override
    {
        reactive::Container& scope = container();
        m_dialogs = scope.read(providers::dialogsProvider);
        m_editor = std::make_unique<profiles::ProxyGroupEditor>(scope, component().profileId(),
                                                                m_dialogs->words(), [this] {
                                                                    if (isMounted())
                                                                        setState();
                                                                });
    }
    // The editor is gone from here on, while pages and tasks started earlier may still call back.
    // They test the pointer, the mounting or the alive watch for that reason.
    void dispose() override { m_editor.reset(); }

private:
    // The group as it is now. Handlers start from this and not from the group that build drew;
    // otherwise changing one field could bring back an old value of another.
    [[nodiscard]] ProxyGroup edited() const
    {
        return container().read(providers::proxyGroupProvider);
    }
    // Only a group that differs replaces the edited one, so an unchanged choice notifies nobody.
    void update(const ProxyGroup& group)
    {
        if (group != edited())
            container().notifier(providers::proxyGroupProvider)->setState(group);
    }
    // Ties a field to the view generation: "name-0" becomes "name-1" when the number goes up, so
    // the field is replaced and takes its initial value from the group again. While the number
    // stands, the field keeps its key and with it the text and the cursor.
    [[nodiscard]] toolkit::Key fieldKey(const std::string& name) const
    {
        return toolkit::Key::value(name + "-" + std::to_string(m_editor->viewGeneration()));
    }

    toolkit::ComponentPtr nameRow(const Words& words, const ProxyGroup& group,
                                  const std::vector<models::CustomIssue>& issues)
    {
        features::form::FormRowTextFieldOptions field;
        field.initialValue = text(group.name);
        field.hintText = text(words.inputProxyGroupName());
        field.inputFormatters =
            features::form::policyNameFormatters(GroupEditorView::kNameMaxLength);
        // Runs on each change of the text, so the group is up to date by the time a save reads it.
        field.onChanged = [this](const QString& entered) {
            ProxyGroup next = edited();
            next.name = entered.toStdString();
            update(next);
        };
        // Submitting from the keyboard saves just as the page's own button does.
        field.onSubmitted = [this](const QString&) {
            reactive::spawn(handleSave(), "proxy group save");
        };
        return std::make_shared<features::form::FormRow>(
            text(words.name()), features::form::FormRowOptions{
                                    .trailing = std::make_shared<features::form::FormRowTextField>(
                                        std::move(field), fieldKey("name")),
                                    .invalid = profiles::marksName(issues)});
    }

    // Shows the name of whatever type the group has. A relay is therefore shown as such, although
    // the sheet behind the row does not list it.
    toolkit::ComponentPtr typeRow(const Words& words, const ProxyGroup& group)
    {
        return profiles::proxyPickerRow([this] { chooseType(); }, text(words.proxyType()),
                                        text(models::groupTypeName(group.type)), false);
    }

    // A missing icon and an empty one are drawn alike, as a picker row with the word for optional.
    // Otherwise the icon itself is shown in a fixed square.
    toolkit::ComponentPtr iconRow(toolkit::BuildContext& context, const ProxyGroup& group)
    {
        const Words& words = Words::of(context);
        const std::string icon = group.icon.value_or(std::string());
        if (icon.empty())
            return profiles::proxyPickerRow([this] { spawnPickIcon(); }, text(words.icon()),
                                            text(words.optional()), true);
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        // This row is not made by proxyPickerRow, so the chevron that tells it can be opened is
        // added by hand.
        toolkit::ComponentPtr trailing = toolkit::Flex::row(
            {std::make_shared<toolkit::IconThemeScope>(
                 toolkit::IconThemeData{.size = kIconSide},
                 toolkit::ConstrainedBox::sized(
                     kIconSide, kIconSide,
                     std::make_shared<widgets::CommonTargetIcon>(QString::fromStdString(icon)))),
             toolkit::ConstrainedBox::sized(4, std::nullopt),
             std::make_shared<lumiq::GlyphIcon>(lumiq::chevronForwardGlyph())},
            row);
        return std::make_shared<features::form::FormRow>(
            text(words.icon()),
            features::form::FormRowOptions{.trailing = std::move(trailing),
                                           .onPressed = [this] { spawnPickIcon(); }});
    }

    // Draws the options that the editor lists for the group, and below them the row that adds
    // another.
    toolkit::ComponentPtr optionRows(toolkit::BuildContext& context, const Words& words,
                                     const ProxyGroup& live,
                                     const std::vector<models::CustomIssue>& issues)
    {
        profiles::GroupOptionRows& options = m_editor->options();
        std::vector<toolkit::ComponentPtr> rows;
        for (const GroupOption option : options.rows(live)) {
            // setState comes on top of update because the rows also depend on the editor's option
            // rows. Removing an option that was added but never filled in may leave the group
            // equal to before, and update then notifies nobody.
            auto remove = std::make_shared<features::form::EntryButton>(
                [this, option] {
                    update(m_editor->options().remove(option, edited()));
                    setState();
                },
                false);
            // The key is the option, so when a row above goes away the rest keep their own fields.
            // The row is drawn from what valueFor gives for the option, while its edits go to the
            // edited group.
            rows.push_back(std::make_shared<lumiq::KeyedSubtree>(
                toolkit::Key::value(static_cast<long long>(option)),
                optionRow(words, option, options.valueFor(option, live), std::move(remove),
                          issues)));
        }
        // Left out once nothing remains to be added, so the sheet behind it does not open on an
        // empty list.
        if (!options.addable(live).empty()) {
            toolkit::TextStyle accent;
            accent.color = toolkit::Color(lumiq::colorSchemeOf(context).primary);
            const auto open = [this] { openAddSetting(); };
            rows.push_back(std::make_shared<features::form::FormRow>(
                text(words.addSettingEntry()),
                features::form::FormRowOptions{
                    .titleStyle = accent,
                    .leading = std::make_shared<features::form::EntryButton>(open, true),
                    .onPressed = open},
                toolkit::Key::value(std::string("add"))));
        }
        return features::form::optionSection(std::move(rows), text(words.options()));
    }

    // Picks the kind of row for an option and passes the remove button on to it. Text and number
    // options go to shared builders; toggles and pickers are made here.
    toolkit::ComponentPtr optionRow(const Words& words, GroupOption option, const ProxyGroup& group,
                                    std::shared_ptr<const features::form::EntryButton> remove,
                                    const std::vector<models::CustomIssue>& issues)
    {
        const QString title = text(profiles::optionLabel(words, option));
        // Has no default branch, so a compiler that warns about unhandled enumerators points here
        // when an option is added. Until it has a case, such an option gets a null row.
        switch (option) {
        case GroupOption::EmptyFallback: {
            auto row = profiles::proxyPickerRow([this] { chooseEmptyFallback(); }, title,
                                                text(models::emptyFallbackOf(group)), false,
                                                std::move(remove));
            if (!hasIssue(issues, CustomIssueKind::InvalidEmptyFallback))
                return row;
            // The cast holds only as long as proxyPickerRow returns a FormRow. Remove has already
            // been moved into that row, so the marked one is made from a copy of its options and
            // not from the parts.
            const auto& plain = static_cast<const features::form::FormRow&>(*row);
            features::form::FormRowOptions marked = plain.options();
            marked.invalid = true;
            return std::make_shared<features::form::FormRow>(plain.title(), std::move(marked));
        }
        case GroupOption::Url:
        case GroupOption::ExpectedStatus:
            return textRow(words, option, title, group, std::move(remove));
        case GroupOption::Interval:
        case GroupOption::Timeout:
        case GroupOption::MaxFailedTimes:
        case GroupOption::Tolerance:
            return numberRow(words, option, title, group, std::move(remove));
        // An unset value counts as on. The handler stores the opposite of what was drawn: with
        // lazy unset, shown is true and the first tap stores false.
        case GroupOption::Lazy: {
            const bool shown = group.lazy.value_or(true);
            return features::form::FormRow::toggle(
                title, shown,
                [this, shown](bool) {
                    ProxyGroup next = edited();
                    next.lazy = !shown;
                    update(next);
                },
                std::move(remove));
        }
        // Both a missing and an empty name are shown as the word for default.
        case GroupOption::DefaultSelected: {
            const std::string value = group.defaultSelected.value_or(std::string());
            return profiles::proxyPickerRow([this] { chooseDefaultSelected(); }, title,
                                            text(value.empty() ? words.defaultText() : value),
                                            false, std::move(remove));
        }
        // Drawn by its wire name, which is also the text that the sheet offers and reads back.
        case GroupOption::Strategy:
            return profiles::proxyPickerRow([this] { chooseStrategy(); }, title,
                                            text(records::toWire(strategyOf(group))), false,
                                            std::move(remove));
        // On only when the key is exactly the one for the inbound user. A missing or different key
        // is drawn as off, and switching on replaces it; switching off stores an empty text and
        // not a missing value.
        case GroupOption::HashKey:
            return features::form::FormRow::toggle(
                title, group.hashKey == std::string(kHashByInboundUser),
                [this](bool on) {
                    ProxyGroup next = edited();
                    next.hashKey = on ? std::string(kHashByInboundUser) : std::string();
                    update(next);
                },
                std::move(remove));
        // Unset is drawn as off. Once touched, the field holds an explicit value, so on and then
        // off again leaves false and not unset.
        case GroupOption::Hidden:
        case GroupOption::DisableUdp: {
            const auto field = flagField(option);
            return features::form::FormRow::toggle(
                title, (group.*field).value_or(false),
                [this, field](bool on) {
                    ProxyGroup next = edited();
                    next.*field = on;
                    update(next);
                },
                std::move(remove));
        }
        }
        return nullptr;
    }

    // Serves the URL and the expected status. Clearing the field stores an empty text, unlike
    // numberRow, where clearing drops the value.
    toolkit::ComponentPtr textRow(const Words& words, GroupOption option, QString title,
                                  const ProxyGroup& group,
                                  std::shared_ptr<const features::form::EntryButton> remove)
    {
        const auto field = textField(option);
        features::form::FormRowTextFieldOptions input;
        input.initialValue = text((group.*field).value_or(std::string()));
        input.hintText = text(words.optional());
        // Only a hint to the input method; it does not check that the text is a URL.
        if (option == GroupOption::Url)
            input.keyboardType = Qt::ImhUrlCharactersOnly;
        input.inputFormatters = features::form::maxLengthFormatters(kTextMaxLength);
        input.autocorrect = false;
        input.onChanged = [this, field](const QString& entered) {
            ProxyGroup next = edited();
            next.*field = entered.toStdString();
            update(next);
        };
        // The option's number is part of the key, so the text rows cannot be taken for one
        // another: number 1 at generation 3 gives "option-1-3".
        return std::make_shared<features::form::FormRow>(
            std::move(title),
            features::form::FormRowOptions{
                .leading = std::move(remove),
                .trailing = std::make_shared<features::form::FormRowTextField>(
                    std::move(input),
                    fieldKey("option-" + std::to_string(static_cast<int>(option))))});
    }

    toolkit::ComponentPtr numberRow(const Words& words, GroupOption option, QString title,
                                    const ProxyGroup& group,
                                    std::shared_ptr<const features::form::EntryButton> remove)
    {
        const auto field = numberField(option);
        features::form::FormRowTextFieldOptions input;
        // Unset gives an empty field and not a 0, so the two can be told apart.
        const std::optional<std::int64_t> value = group.*field;
        input.initialValue = value ? QString::number(*value) : QString();
        input.hintText = text(words.optional());
        input.keyboardType = Qt::ImhDigitsOnly;
        input.inputFormatters = features::form::digitsFormatters(kNumberMaxLength);
        // An empty field drops the value, while a typed 0 is kept: "" gives no value, "0" gives 0
        // and "300" gives 300. The conversion has no error branch, because the formatter is there
        // to admit digits only and the length limit stays well inside 64 bits.
        input.onChanged = [this, field](const QString& entered) {
            ProxyGroup next = edited();
            next.*field = entered.isEmpty() ? std::nullopt
                                            : std::optional<std::int64_t>(entered.toLongLong());
            update(next);
        };
        toolkit::ComponentPtr trailing = std::make_shared<features::form::FormRowTextField>(
            std::move(input), fieldKey("option-" + std::to_string(static_cast<int>(option))));
        // With a unit, the field takes the width that is left and the unit follows at its end.
        // Without one the field remains the whole trailing part.
        if (const QString unit = unitOf(option); !unit.isEmpty()) {
            toolkit::FlexOptions line;
            line.mainAxisSize = toolkit::MainAxisSize::Max;
            trailing = toolkit::Flex::row({toolkit::Flexible::expanded(std::move(trailing)),
                                           toolkit::ConstrainedBox::sized(kUnitGap, std::nullopt),
                                           std::make_shared<toolkit::Text>(unit)},
                                          line);
        }
        return std::make_shared<features::form::FormRow>(
            std::move(title), features::form::FormRowOptions{.leading = std::move(remove),
                                                             .trailing = std::move(trailing)});
    }

    // Opens the sheet of options still to be added, as worked out for the group at this moment.
    void openAddSetting()
    {
        const Words& words = m_dialogs->words();
        features::form::SelectionSheetOptions<GroupOption> options;
        options.title = text(words.addSettingEntry());
        for (profiles::OptionSection& section :
             profiles::addOptionSections(words, m_editor->options().addable(edited())))
            options.sections.emplace_back(text(section.title), std::move(section.options));
        // Called later, when the sheet draws its entries, so it fetches the words again and does
        // not hold the local reference.
        options.labelOf = [this](const GroupOption& option) {
            return text(profiles::optionLabel(m_dialogs->words(), option));
        };
        // The sheet is a page of its own and may answer when this state or its editor is gone.
        options.onSelect = [this](const GroupOption& option) {
            if (!isMounted() || !m_editor)
                return;
            // Followed by setState for the same reason as removing: an option without a value may
            // leave the group equal, and its row still has to appear.
            update(m_editor->options().add(option, edited()));
            setState();
        };
        options.consuming = true;
        // The builder keeps its own copy of the options, as it runs after this function has
        // returned and may run more than once.
        pushPage([options](toolkit::BuildContext&) {
            return std::make_shared<features::form::SelectionSheet<GroupOption>>(options);
        });
    }

    // A sheet of one choice among texts, in sections; the group changes once it closes with one.
    void showChoices(QString title, std::vector<features::form::SelectionSection<QString>> sections,
                     std::function<QString(const QString&)> labelOf, QString current,
                     std::function<void(ProxyGroup&, const QString&)> apply)
    {
        features::form::SelectionSheetOptions<QString> options;
        options.title = std::move(title);
        options.sections = std::move(sections);
        options.labelOf = std::move(labelOf);
        // The value marked as current is the one from when the sheet was opened.
        options.currentValueOf = [current] { return std::optional(current); };
        options.onSelect = [this, apply = std::move(apply)](const QString& choice) {
            if (!isMounted())
                return;
            // The choice is applied to a fresh copy of the group, so whatever changed while the
            // sheet was open is kept. If the choice equals the present value, update stays silent.
            ProxyGroup next = edited();
            apply(next, choice);
            update(next);
        };
        pushPage([options](toolkit::BuildContext&) {
            return std::make_shared<features::form::SelectionSheet<QString>>(options);
        });
    }
    // For lists whose entries are shown just as they are stored.
    static QString sameText(const QString& value) { return value; }

    // The types travel through the sheet as names and are turned back into types on the way out.
    void chooseType()
    {
        std::vector<QString> types;
        for (const GroupType type : kOfferedTypes)
            types.push_back(text(models::groupTypeName(type)));
        std::vector<features::form::SelectionSection<QString>> sections;
        sections.emplace_back(std::nullopt, std::move(types));
        showChoices(text(m_dialogs->words().proxyType()), std::move(sections), sameText,
                    text(models::groupTypeName(edited().type)),
                    [](ProxyGroup& group, const QString& choice) {
                        // A name that matches no type leaves the group as it was. Only the type is
                        // set, so the values of the other options stay in the group.
                        if (const auto type = models::groupTypeOfName(choice.toStdString()))
                            group.type = *type;
                    });
    }

    // Offers the core's policies first and then the profile's proxies. Without profile data, or
    // with no proxies in it, the second section is left out, so no heading stands over nothing.
    void chooseEmptyFallback()
    {
        const Words& words = m_dialogs->words();
        std::vector<QString> basic;
        for (const char* name : kBasicStrategies)
            basic.push_back(QString::fromLatin1(name));
        std::vector<QString> proxies;
        const std::optional<models::CustomProfileData> data =
            container().read(providers::customProfileDataProvider(component().profileId()));
        if (data)
            for (const std::string& name : models::proxyNames(*data))
                proxies.push_back(QString::fromStdString(name));
        std::vector<features::form::SelectionSection<QString>> sections;
        sections.emplace_back(text(words.basicStrategy()), std::move(basic));
        if (!proxies.empty())
            sections.emplace_back(text(words.proxies()), std::move(proxies));
        showChoices(text(words.emptyFallback()), std::move(sections), sameText,
                    text(models::emptyFallbackOf(edited())),
                    [](ProxyGroup& group, const QString& choice) {
                        group.emptyFallback = choice.toStdString();
                    });
    }

    // The wire names are shown and parsed back. For an unset strategy consistent hashing is marked
    // as current, and picking it stores it explicitly.
    void chooseStrategy()
    {
        std::vector<QString> strategies;
        for (const LoadBalanceStrategy strategy : kStrategies)
            strategies.push_back(text(records::toWire(strategy)));
        std::vector<features::form::SelectionSection<QString>> sections;
        sections.emplace_back(std::nullopt, std::move(strategies));
        showChoices(text(m_dialogs->words().strategy()), std::move(sections), sameText,
                    text(records::toWire(strategyOf(edited()))),
                    [](ProxyGroup& group, const QString& choice) {
                        if (const auto strategy =
                                records::tryFromWire<LoadBalanceStrategy>(choice.toStdString()))
                            group.strategy = *strategy;
                    });
    }

    // Offers the members named in the group itself, not all proxies of the profile.
    void chooseDefaultSelected()
    {
        const Words& words = m_dialogs->words();
        const ProxyGroup group = edited();
        std::vector<QString> members;
        for (const std::string& name : group.proxies.value_or(std::vector<std::string>()))
            members.push_back(QString::fromStdString(name));
        std::vector<features::form::SelectionSection<QString>> sections;
        // The empty text stands for no particular member. It has a section to itself, so the
        // choice is there even for a group without members.
        sections.emplace_back(std::nullopt, std::vector<QString>{QString()});
        if (!members.empty())
            sections.emplace_back(text(words.proxies()), std::move(members));
        showChoices(
            text(words.defaultSelected()), std::move(sections),
            [shown = text(words.defaultText())](const QString& value) {
                return value.isEmpty() ? shown : value;
            },
            text(group.defaultSelected.value_or(std::string())),
            [](ProxyGroup& next, const QString& choice) {
                next.defaultSelected = choice.toStdString();
            });
    }

    void spawnPickIcon() { reactive::spawn(pickIcon(), "proxy group icon"); }
    // Opens the icon picker and stores what comes back.
    QCoro::Task<void> pickIcon()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& scope = container();
        const ProxyGroup group = edited();
        // Qualified because this member has the same name and would otherwise be found first.
        auto picking = profiles::pickIcon(context(), scope,
                                          *scope.read(providers::databaseAccessProvider).executor,
                                          group.icon, group.name);
        // Three results are possible: no value leaves the group alone, an empty text removes the
        // icon, and any other text becomes the icon.
        const std::optional<std::string> picked = co_await picking;
        if (!picked || !alive.isAlive() || !isMounted())
            co_return;
        // Read again after the wait; the copy from before it could undo edits made in the
        // meantime.
        ProxyGroup next = edited();
        next.icon = picked->empty() ? std::nullopt : picked;
        update(next);
    }

    // Pushes a page onto the navigator found from this context. When there is none, nothing opens.
    void pushPage(toolkit::PageBuilder builder)
    {
        toolkit::NavigatorState* navigator = toolkit::Navigator::of(context());
        if (!navigator)
            return;
        auto route = std::make_shared<lumiq::PagedSheetRoute>(std::move(builder));
        reactive::spawn(discardResult(navigator->push(route)), "proxy group sheet");
    }
    // Turns a task with a result into one without, as spawning needs here. Nothing is lost, since
    // the sheets report their choice through onSelect.
    static QCoro::Task<void> discardResult(QCoro::Task<toolkit::RouteResult> shown)
    {
        co_await shown;
    }

    // The save handler, the page's submit and the name field all lead here. A stored group closes
    // the sheet; a refused one leaves it open and lists the reasons, so the edits can be put
    // right.
    QCoro::Task<void> handleSave()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        auto saving = m_editor->save();
        const std::optional<profiles::GroupSaveOutcome> outcome = co_await saving;
        // No outcome means there is nothing to report, so the sheet stays as it is. The alive
        // watch is asked before isMounted, because the latter reads a state that may be gone.
        if (!outcome || !alive.isAlive() || !isMounted())
            co_return;
        if (outcome->stored) {
            features::form::closeNestedFormSheet(context());
            co_return;
        }
        auto told = features::form::showCannotSaveDialog(
            *m_dialogs, profile_build::customIssuesText(m_dialogs->words(), outcome->refusal));
        co_await told;
    }

    // A text that reads replaces the edited group at once; nothing awaits.
    static QCoro::Task<void> applyQuickEdit(profiles::ProxyGroupEditor* editor,
                                            reactive::LifetimeToken::Watch alive, std::string text)
    {
        // The bare pointer cannot tell whether the editor still exists, so the watch is asked
        // first and the pointer used only after that.
        if (alive.isAlive() && editor)
            editor->applyQuickEdit(text);
        co_return;
    }

    // Opens the group as YAML text. The text is taken from the editor at this point, so edits not
    // yet saved are in it.
    QCoro::Task<void> handleQuickEdit()
    {
        const Words& words = m_dialogs->words();
        const ProxyGroup group = edited();
        // The apply callback captures the editor and a watch instead of this, since the quick edit
        // may call it after the state has gone.
        features::form::QuickEdit edit{
            .initialText = m_editor->quickEditText(),
            .apply =
                [editor = m_editor.get(), alive = this->alive()](std::string edited) {
                    return applyQuickEdit(editor, alive, std::move(edited));
                },
            .invalidMessage = words.definitionNotMap()};
        // A group without a name would leave the page untitled, so the word for quick edit stands
        // in.
        auto shown = features::form::showQuickEdit(
            context(), *m_dialogs, std::move(edit),
            {.title = text(group.name.empty() ? words.quickEdit() : group.name),
             .language = features::form::QuickEditLanguage::Yaml,
             .schema = features::editor::EditorSchema::ProxyGroup},
            component().quickEditor());
        co_await shown;
    }

    // Asks before removing the stored group, and closes the sheet once it is removed. Unsaved
    // edits are not written first.
    QCoro::Task<void> handleDelete()
    {
        const reactive::LifetimeToken::Watch alive = this->alive();
        reactive::Container& scope = container();
        const Words& words = m_dialogs->words();
        // Fixed before the waits, so the group removed is the one the question was about, whatever
        // is edited in between.
        const std::int64_t id = edited().id;
        auto questioning = profiles::groupDeletionMessage(scope, words, component().profileId(),
                                                          {id}, words.confirmDeleteProxyGroup());
        std::string question = co_await questioning;
        if (!alive.isAlive() || !isMounted())
            co_return;
        presentation::Confirmation asked;
        asked.message = std::move(question);
        asked.confirmText = words.delete_();
        asked.destructive = true;
        auto answering = m_dialogs->confirm(std::move(asked));
        const std::optional<bool> answer = co_await answering;
        // The comparison covers both ways of not agreeing: an explicit no and a dialog closed
        // without an answer, which gives no value.
        if (answer != true || !alive.isAlive() || !isMounted())
            co_return;
        scope.read(providers::proxyGroupsStoreProvider(component().profileId()))->remove({id});
        features::form::closeNestedFormSheet(context());
    }

    // Owned here and alive from initState to dispose; the quick edit borrows it as a bare pointer.
    std::unique_ptr<profiles::ProxyGroupEditor> m_editor;
    presentation::Dialogs* m_dialogs = nullptr;
};

} // namespace

std::unique_ptr<toolkit::State> GroupEditorView::createState() const
{
    return std::make_unique<GroupEditorViewState>();
}

} // namespace views::profiles
