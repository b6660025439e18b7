/*
 * Draws the override entries of one settings section. Spec supplies the keys, titles and text
 * form, and Section names the stored part to work on. OverrideView only carries the container and
 * the parts; its state watches the stored key set and builds either an empty state or a list of
 * groups from it. The rows, the add sheet and the quick edit are each given the target to work on,
 * so their edits do not pass through the state, and the page follows when the key set changes.
 */
#pragma once

#include "app/features/form/collection_glyphs.h"
#include "app/features/form/custom_issue_views.h"
#include "app/features/form/override_key_edits.h"
#include "app/features/form/override_quick_edit.h"
#include "app/features/form/show_quick_edit.h"
#include "app/features/settings_rows/add_override_sheet.h"
#include "app/features/settings_rows/collection_editors.h"
#include "app/features/settings_rows/override_entry_row.h"
#include "app/features/settings_rows/override_selector.h"
#include "app/features/settings_rows/settings_list_page.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/keyed_entry.h"
#include "app/ui/list_section.h"
#include "app/ui/null_status_illustration.h"
#include "app/ui/scaffold/scaffold.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/indicators/null_status.h"
#include "lumiq_ui/lists/animated_entries.h"

#include "reactive/spawn.h"
#include "toolkit/widgets/stateful_component.h"
#include "toolkit/widgets/text_components.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace features::config_pages {

// Specs whose entries can also be edited as one YAML text.
template <typename Spec>
concept QuickEditableSpec = requires(const typename Spec::Model& model,
                                     const models::OverrideKeySet<typename Spec::Key>& keys)
{
    // These expressions only have to compile; they are never run, and their result types are not
    // checked.
    Spec::toText(model, keys);
    Spec::parseText(model, std::string_view());
    Spec::kSchema;
};

// What an override page is given besides its spec and section.
template <typename Key>
struct OverridePageParts {
    // Says whose entries are read and written. It also decides the page's wording and whether a
    // quick edit can be offered.
    providers::OverrideTarget target;
    // The keys the page lists and offers, in display order.
    std::vector<Key> offered;
    ui::NullStatusIllustration illustration = ui::NullStatusIllustration::Data;
    // Under the entries; none gives a profile's own description.
    std::function<std::string(const l10n::AppLocalizations&)> description = {};
    // When empty, the page has no quick edit button, even for a profile.
    form::QuickEditorPage quickEditor = {};
    // Drawn on the empty state's button as well as on the add action in the header.
    lumiq::GlyphPtr addGlyph;
    // Fixes the empty state's artwork, for scenes.
    std::optional<std::uint32_t> illustrationSeed = {};
    // The profile's problems with this section, shown above the entries.
    std::optional<form::ConfigSelector<std::vector<models::CustomIssue>>> issues = {};
};

// The page of one section's override entries: its switched-on keys grouped under their titles
// with each group's descriptions as footer, or an empty state that offers the first entry. It
// watches only the stored key set; each row watches its own value. Entries and groups unfold
// as they are added and fold away as they are removed.
template <typename Spec, typename Section>
class OverrideView final : public toolkit::StatefulComponent {
public:
    using Key = typename Spec::Key;
    using KeySet = models::OverrideKeySet<Key>;

    OverrideView(reactive::Container& container, OverridePageParts<Key> parts)
        : m_container(container), m_parts(std::move(parts))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const OverridePageParts<Key>& parts() const { return m_parts; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    // Held by reference, so the container must outlive this component and also a quick edit that
    // is still open.
    reactive::Container& m_container;
    OverridePageParts<Key> m_parts;
};

// Holds no data of its own: each build works from the component's parts and the watched key set.
template <typename Spec, typename Section>
class OverrideViewState final : public ui::ScreenState<OverrideView<Spec, Section>> {
public:
    using Key = typename Spec::Key;
    using KeySet = models::OverrideKeySet<Key>;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const auto& page = this->component();
        const auto& parts = page.parts();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const KeySet on = this->watch(keysSelector());
        const form::OverrideFlags flags = form::overrideFlags(parts.offered, on);
        const QString title = QString::fromStdString(Spec::title(words));
        const QString addText =
            QString::fromStdString(settings_rows::addEntryText(parts.target, words));
        // The callback keeps a reference to the build context, which therefore has to live as long
        // as the button that holds the callback.
        const auto add = [this, &context] { openAddSheet(context); };

        if (flags.isEmpty) {
            // The quick edit stays available here, so a profile without entries can get its first
            // ones as text.
            ui::ScaffoldOptions frame;
            frame.title = title;
            frame.actions = quickEditActions(context, words);
            frame.body = std::make_shared<lumiq::NullStatus>(
                ui::nullStatusIllustration(parts.illustration),
                lumiq::NullStatusOptions{
                    .label = QString::fromStdString(words.nullTip(entriesNoun(words))),
                    .message = QString::fromStdString(description(words)),
                    .action = std::make_shared<lumiq::FilledButton>(
                        lumiq::LabelButtonOptions{
                            .icon = std::make_shared<lumiq::GlyphIcon>(parts.addGlyph),
                            .onPressed = add},
                        std::make_shared<toolkit::Text>(addText)),
                    .illustrationSeed = parts.illustrationSeed});
            return std::make_shared<ui::Scaffold>(std::move(frame));
        }

        // Every row gets the same dialogs and quick editor, for the entries that are edited as
        // collections.
        const settings_rows::CollectionEditors editors{&providers::dialogsOf(page.container()),
                                                       parts.quickEditor};
        std::vector<toolkit::ComponentPtr> sections;
        if (parts.issues)
            sections.push_back(std::make_shared<ui::KeyedEntry>(
                toolkit::Key::value(std::string("issues")),
                std::make_shared<form::CustomIssuesBanner>(this->watch(*parts.issues))));
        // Going through the offered keys gives the rows their display order, whatever order the
        // entries were switched on in.
        const std::vector<Key> shown = form::offeredKeys(parts.offered, on, form::KeyState::On);
        for (const auto& group : form::groupOverrideKeys<Spec>(shown, words)) {
            std::vector<toolkit::ComponentPtr> rows;
            // The key's enum value identifies its row, so a row stays the same one when neighbours
            // are added or removed, and only the changed row animates.
            for (const Key key : group.keys)
                rows.push_back(std::make_shared<ui::KeyedEntry>(
                    toolkit::Key::value(static_cast<long long>(key)),
                    settings_rows::OverrideEntryRow<Spec, Section>(page.container(), parts.target,
                                                                   key, editors)
                        .build(words)));
            // Made from the group's switched-on keys only, so the footer does not describe entries
            // that are not shown.
            const std::optional<std::string> footer =
                form::overrideKeysFooter<Spec>(group.keys, words);
            // The prefix keeps group keys apart from the fixed ones: a group titled issues gets
            // the key "group issues" and cannot clash with the banner. Titles have to differ
            // between groups, since nothing else tells them apart.
            sections.push_back(std::make_shared<ui::KeyedEntry>(
                toolkit::Key::value("group " + group.title),
                ui::buildAnimatedListSection(std::move(rows), QString::fromStdString(group.title),
                                             footer ? std::optional(QString::fromStdString(*footer))
                                                    : std::nullopt)));
        }
        // Keyed like the groups, so the text remains the same entry while groups above it come and
        // go.
        sections.push_back(std::make_shared<ui::KeyedEntry>(
            toolkit::Key::value(std::string("description")),
            std::make_shared<toolkit::Padding>(
                toolkit::EdgeInsets{16, 8, 16, 0},
                std::make_shared<toolkit::Text>(QString::fromStdString(description(words))))));

        // When nothing can be added the button stays in place with a null callback, so the header
        // keeps its layout.
        std::vector<lumiq::IconButtonData> actions{
            lumiq::IconButtonData{.glyph = parts.addGlyph,
                                  .onPressed = flags.canAdd ? lumiq::sharedCallback(add) : nullptr,
                                  .tooltip = addText}};
        // The loop keeps the returned vector alive, so its buttons can be moved out; an empty one
        // leaves add as the only action.
        for (lumiq::IconButtonData& action : quickEditActions(context, words))
            actions.push_back(std::move(action));
        return settings_rows::settingsListPage(
            context, title,
            {std::make_shared<lumiq::AnimatedEntries>(std::move(sections),
                                                      lumiq::AnimatedEntries::Positioned::No)},
            std::move(actions));
    }

private:
    // Reduces the section's entries to their key set. Changing the value of an entry that is
    // already on leaves this set equal.
    form::ConfigSelector<KeySet> keysSelector() const
    {
        return settings_rows::overrideSelector<Section, KeySet>(
            this->component().parts().target, [](const auto& entries) { return entries.keys; });
    }
    // The alive token goes along because the sheet may still be open when this state is gone.
    void openAddSheet(toolkit::BuildContext& context)
    {
        const auto& page = this->component();
        settings_rows::showAddOverrideSheet<Spec, Section>(
            context, page.container(), page.parts().target, page.parts().offered, this->alive());
    }
    // A profile's entries of a spec that has a text form can be edited as YAML; the overlay's
    // cannot.
    std::vector<lumiq::IconButtonData> quickEditActions(toolkit::BuildContext& context,
                                                        const l10n::AppLocalizations& words)
    {
        // Three things must hold for the button to appear: the spec has a text form, which is
        // settled at compile time, an editor page was given, and the target is a profile.
        const auto& parts = this->component().parts();
        if constexpr (QuickEditableSpec<Spec>) {
            if (parts.quickEditor &&
                std::holds_alternative<providers::ProfileOverrideTarget>(parts.target))
                return {lumiq::IconButtonData{
                    .glyph = form::quickEditGlyph(),
                    .onPressed =
                        lumiq::sharedCallback([this, &context] { openQuickEdit(context); }),
                    .tooltip = QString::fromStdString(words.quickEdit())}};
        }
        (void)context;
        (void)words;
        return {};
    }
    // The text is made once as the editor opens; leaving it merges the edit into what is stored
    // then, in one write that happens only when all of it succeeds.
    void openQuickEdit(toolkit::BuildContext& context)
    {
        // For a spec without a text form the body is discarded at compile time, so it need not
        // have kSchema or the text functions.
        if constexpr (QuickEditableSpec<Spec>) {
            const auto& page = this->component();
            reactive::Container& container = page.container();
            // Target and keys are copied because the save runs when the editor is left, and this
            // page may be gone by then.
            const providers::OverrideTarget target = page.parts().target;
            const std::vector<Key> offered = page.parts().offered;
            // Read once and not watched: a later change to the stored entries must not alter the
            // text under the user's hands. The same string is kept as the base the edit started
            // from.
            const std::string opening = form::overrideOpeningText<Spec>(
                settings_rows::overrideSelector<Section, form::EntriesOf<Spec>>(
                    target, [](const auto& entries) { return entries; })
                    .read(container),
                offered);
            form::QuickEdit edit{
                opening,
                [&container, target, opening, offered](std::string text) -> QCoro::Task<void> {
                    // The merge gets three inputs: the entries as stored at this moment, the text
                    // as it was opened and the text as it was left. The inner lambda captures by
                    // reference, so it has to be called before updateOverride returns.
                    providers::updateOverride<Section>(
                        container, target, [&](const form::EntriesOf<Spec>& stored) {
                            return form::mergeOverrideQuickEdit<Spec>(stored, opening, text,
                                                                      offered);
                        });
                    co_return;
                },
                std::nullopt};
            // Looked up at the tap and not captured in build, so the editor's title is in the
            // language current at that moment.
            const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
            // Nothing waits for the editor here; the task runs on its own under the given name.
            reactive::spawn(
                form::showQuickEdit(
                    context, providers::dialogsOf(container), std::move(edit),
                    form::QuickEditPlacement{QString::fromStdString(Spec::title(words)),
                                             form::QuickEditLanguage::Yaml, Spec::kSchema},
                    page.parts().quickEditor),
                "override quick edit");
        }
        (void)context;
    }
    // The overlay overrides settings that profiles bring along, while a custom profile's entries
    // are its own settings, hence the two nouns.
    std::string entriesNoun(const l10n::AppLocalizations& words) const
    {
        return std::holds_alternative<providers::PatchOverrideTarget>(
                   this->component().parts().target)
                   ? words.overrideEntries()
                   : words.settingEntries();
    }
    // The fallback text speaks of a profile, so parts for the overlay need a description of their
    // own, as dnsPageParts gives them.
    std::string description(const l10n::AppLocalizations& words) const
    {
        const auto& describe = this->component().parts().description;
        return describe ? describe(words) : words.profileSettingsDesc();
    }
};

// Defined down here because it needs the complete state class, which in turn names OverrideView in
// its base.
template <typename Spec, typename Section>
std::unique_ptr<toolkit::State> OverrideView<Spec, Section>::createState() const
{
    return std::make_unique<OverrideViewState<Spec, Section>>();
}

} // namespace features::config_pages
