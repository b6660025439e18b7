/*
 * Lays out a group of override entries for a settings page and keeps it in step with the target's
 * stored keys. The component only carries the container and parts; its state builds the rows. A
 * build takes the stored key set, keeps the offered keys that are on, and makes a row for each,
 * with the leading rows before and the add row after. Editing and removing are left to each row's
 * own callbacks, while adding goes through the sheet, which gets this state's life token.
 */
#pragma once

#include "app/features/form/form_row.h"
#include "app/features/form/override_key_edits.h"
#include "app/features/settings_rows/add_override_sheet.h"
#include "app/features/settings_rows/collection_editors.h"
#include "app/features/settings_rows/override_entry_row.h"
#include "app/features/settings_rows/override_selector.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/dialogs_provider.h"
#include "app/ui/keyed_entry.h"
#include "app/ui/list_section.h"
#include "app/ui/screen_state.h"

#include "lumiq_ui/theme/theme.h"

#include "toolkit/widgets/stateful_component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace features::settings_rows {

// What a page supplies for one section. `description` has no default and is called at each build,
// so it must be set.
template <typename Key>
struct OverrideSectionParts {
    QString title;
    providers::OverrideTarget target;
    // The keys the section lists and offers, in display order.
    std::vector<Key> offered;
    // Rows shown before the entries.
    std::vector<toolkit::ComponentPtr> leading;
    std::function<std::string(const l10n::AppLocalizations&)> description;
    // Left empty, the list and map editors opened from the section offer no quick edit.
    form::QuickEditorPage quickEditor = {};
};

// A section's override entries as one group of another settings page: the leading rows, a row
// per switched-on key, and an add row while a key is left to add; the footer says where the
// entries apply, then what the listed keys do. Entries unfold as they are added and fold away as
// they are removed.
template <typename Spec, typename Section>
class OverrideSection final : public toolkit::StatefulComponent {
public:
    using Key = typename Spec::Key;

    OverrideSection(reactive::Container& container, OverrideSectionParts<Key> parts)
        : m_container(container), m_parts(std::move(parts))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const OverrideSectionParts<Key>& parts() const { return m_parts; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    OverrideSectionParts<Key> m_parts;
};

// Builds the section from the key set alone; the values are selected by the rows themselves.
template <typename Spec, typename Section>
class OverrideSectionState final : public ui::ScreenState<OverrideSection<Spec, Section>> {
public:
    using Key = typename Spec::Key;
    using KeySet = models::OverrideKeySet<Key>;

    toolkit::ComponentPtr build(toolkit::BuildContext& context) override
    {
        const auto& section = this->component();
        const auto& parts = section.parts();
        const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
        const KeySet on = this->watch(keysSelector());
        // Keeps the order of `offered`, and a stored key that is not offered gets no row here.
        const std::vector<Key> shown = form::offeredKeys(parts.offered, on, form::KeyState::On);

        std::vector<toolkit::ComponentPtr> rows;
        // Leading rows are keyed by position as "leading 0", "leading 1" and so on, texts that
        // cannot clash with the numeric keys of the entries or with "add".
        for (std::size_t i = 0; i < parts.leading.size(); ++i)
            rows.push_back(std::make_shared<ui::KeyedEntry>(
                toolkit::Key::value("leading " + std::to_string(i)), parts.leading[i]));
        const CollectionEditors editors{&providers::dialogsOf(section.container()),
                                        parts.quickEditor};
        // Keying by the override key and not by position lets a row keep its identity when another
        // is added or removed above it. The `OverrideEntryRow` is a temporary; only the component
        // it builds is kept.
        for (const Key key : shown)
            rows.push_back(std::make_shared<ui::KeyedEntry>(
                toolkit::Key::value(static_cast<long long>(key)),
                OverrideEntryRow<Spec, Section>(section.container(), parts.target, key, editors)
                    .build(words)));
        if (form::overrideFlags(parts.offered, on).canAdd) {
            // Shared by the row and its leading button, so pressing either opens the same sheet.
            // It holds this state and the build context by reference and must not be called once
            // they are gone.
            const auto add = [this, &context] { openAddSheet(context); };
            toolkit::TextStyle primary;
            primary.color = toolkit::Color(lumiq::colorSchemeOf(context).primary);
            rows.push_back(std::make_shared<ui::KeyedEntry>(
                toolkit::Key::value(std::string("add")),
                std::make_shared<form::FormRow>(
                    QString::fromStdString(addEntryText(parts.target, words)),
                    form::FormRowOptions{.titleStyle = primary,
                                         .leading = std::make_shared<form::EntryButton>(add, true),
                                         .onPressed = add})));
        }

        // The line break is added only when the shown keys have a text of their own, so without
        // one the footer ends with the description.
        std::string footer = parts.description(words);
        if (const std::optional<std::string> keys = form::overrideKeysFooter<Spec>(shown, words))
            footer += "\n" + *keys;
        return ui::buildAnimatedListSection(std::move(rows), parts.title,
                                            QString::fromStdString(footer));
    }

private:
    form::ConfigSelector<KeySet> keysSelector() const
    {
        // Selects the keys and leaves out the values the entries also hold.
        return overrideSelector<Section, KeySet>(this->component().parts().target,
                                                 [](const auto& entries) { return entries.keys; });
    }
    void openAddSheet(toolkit::BuildContext& context)
    {
        // Reads the parts at the press. `alive()` lets the sheet, which may stay open longer than
        // this section, drop a late choice.
        const auto& section = this->component();
        showAddOverrideSheet<Spec, Section>(context, section.container(), section.parts().target,
                                            section.parts().offered, this->alive());
    }
};

template <typename Spec, typename Section>
std::unique_ptr<toolkit::State> OverrideSection<Spec, Section>::createState() const
{
    return std::make_unique<OverrideSectionState<Spec, Section>>();
}

} // namespace features::settings_rows
