/*
 * Builds the sheet listing the override keys still switched off and adds the one the user picks. A
 * single read of the stored key set decides what is listed; the sections and labels are worked out
 * from that list. A choice runs through two handlers: the inner one writes the key to the target,
 * the outer one closes the sheet. The write goes through `updateOverride`, so it works on the
 * entries it is handed then and not on those read at opening.
 */
#pragma once

#include "app/features/form/override_key_edits.h"
#include "app/features/form/selection_sheet.h"
#include "app/features/settings_rows/override_selector.h"
#include "app/l10n/app_localizations.h"
#include "app/providers/override_target.h"

#include "lumiq_ui/sheet/sheet_presentation.h"

#include "reactive/lifetime_token.h"
#include "reactive/spawn.h"
#include "toolkit/widgets/navigator.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace features::settings_rows {

// The add action's text: the overlay adds override entries, a profile adds settings.
[[nodiscard]] inline std::string addEntryText(const providers::OverrideTarget& target,
                                              const l10n::AppLocalizations& words)
{
    return std::holds_alternative<providers::PatchOverrideTarget>(target) ? words.addOverrideEntry()
                                                                          : words.addSettingEntry();
}

// Offers the keys not yet switched on, read once as the sheet opens, grouped as the page
// groups them. A key chosen after the opening page has gone (`alive` no longer alive) is ignored;
// otherwise it is added at its default.
template <typename Spec, typename Section>
void showAddOverrideSheet(toolkit::BuildContext& context, reactive::Container& container,
                          const providers::OverrideTarget& target,
                          const std::vector<typename Spec::Key>& offered,
                          reactive::LifetimeToken::Watch alive)
{
    using Key = typename Spec::Key;
    const l10n::AppLocalizations& words = l10n::AppLocalizations::of(context);
    const auto stored =
        overrideSelector<Section, models::OverrideKeySet<Key>>(target, [](const auto& entries) {
            return entries.keys;
        }).read(container);
    // With A, B and C offered and B already stored, A and C are left to choose from.
    const std::vector<Key> available = form::offeredKeys(offered, stored, form::KeyState::Off);

    form::SelectionSheetOptions<Key> options;
    options.title = QString::fromStdString(addEntryText(target, words));
    for (auto& group : form::groupOverrideKeys<Spec>(available, words)) {
        options.sections.emplace_back(
            QString::fromStdString(group.title), std::move(group.keys),
            [](toolkit::BuildContext& row, const Key& key) -> std::optional<QString> {
                // Looked up through the row's own context, because this runs after the opening
                // call has returned and must not hold its `words` reference.
                const auto description = Spec::descriptionOf(key, l10n::AppLocalizations::of(row));
                if (!description)
                    return std::nullopt;
                return QString::fromStdString(*description);
            });
    }
    // Labels are turned into text once, at opening, and the map is copied into the callback. `at`
    // throws for a key outside `available`, so sections may hold only keys from that list.
    std::map<Key, QString> labels;
    for (const Key key : available)
        labels.emplace(key, QString::fromStdString(Spec::labelOf(key, words)));
    options.labelOf = [labels](const Key& key) { return labels.at(key); };
    options.onSelect = [&container, target, alive](const Key& key) {
        // Tested before `container` is touched, since the handler keeps only a reference to it.
        if (!alive.isAlive())
            return;
        providers::updateOverride<Section>(container, target,
                                           [key](const form::EntriesOf<Spec>& entries) {
                                               return form::addOverrideKey<Spec>(entries, key);
                                           });
    };
    reactive::spawn(lumiq::showSheet(
                        [options](toolkit::BuildContext& sheet) -> toolkit::ComponentPtr {
                            // One key per opening: the sheet closes with the choice.
                            form::SelectionSheetOptions<Key> closing = options;
                            // Wraps the handler taken from `options`, which stays unchanged, so
                            // building the sheet again still wraps it just once. The key is stored
                            // before the pop, and the sheet closes even when the store was skipped
                            // because the opening page has gone.
                            closing.onSelect = [add = options.onSelect, &sheet](const Key& key) {
                                add(key);
                                if (toolkit::NavigatorState* navigator =
                                        toolkit::Navigator::of(sheet))
                                    navigator->pop();
                            };
                            return std::make_shared<form::SelectionSheet<Key>>(closing);
                        },
                        context),
                    "add override entry sheet");
}

} // namespace features::settings_rows
