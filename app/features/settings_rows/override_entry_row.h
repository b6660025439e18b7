/*
 * Turns one override key into the list row that edits it. `build` asks the Spec for the key's
 * field description and visits it, which picks the `row` overload for that kind of field. The
 * overloads put their items together from `parts`, which selects the value and adds the title and
 * remove button, and `writer`, which stores a change. The row object itself may be a temporary:
 * the callbacks left in the components hold copies of the target and key, and only the container
 * by reference, so the container must outlive them.
 */
#pragma once

#include "app/features/form/config_list_edit_item.h"
#include "app/features/form/config_options_item.h"
#include "app/features/form/config_text_item.h"
#include "app/features/form/config_toggle_item.h"
#include "app/features/form/form_row.h"
#include "app/features/form/number_row_entry.h"
#include "app/features/form/override_key_edits.h"
#include "app/features/settings_rows/collection_editors.h"
#include "app/features/settings_rows/override_selector.h"
#include "app/features/settings_rows/policy_item.h"
#include "app/features/settings_rows/sniff_item.h"

#include "toolkit/widgets/layout_components.h"

#include <QString>

#include <memory>
#include <string>

namespace features::settings_rows {

// The row of one switched-on key: its editor over the stored value, with a button in front
// that removes the key at once. Every write applies to what the target holds when it runs.
// In a profile an emptied value removes the entry; the overlay stores it, but refuses an
// empty number.
template <typename Spec, typename Section>
class OverrideEntryRow final {
public:
    using Key = typename Spec::Key;
    using Model = typename Spec::Model;
    using Entries = form::EntriesOf<Spec>;

    // `m_model` is worked out from the member `m_target`, as the parameter has been moved from by
    // then. This relies on `m_target` being declared before `m_model`.
    OverrideEntryRow(reactive::Container& container, providers::OverrideTarget target, Key key,
                     CollectionEditors editors)
        : m_container(container), m_target(std::move(target)), m_key(key),
          m_editors(std::move(editors)),
          m_model(std::holds_alternative<providers::ProfileOverrideTarget>(m_target)
                      ? form::EntryModel::Listed
                      : form::EntryModel::Target)
    {}

    // The overload is chosen at compile time for each alternative, so a new kind of field needs a
    // `row` of its own before this compiles.
    [[nodiscard]] toolkit::ComponentPtr build(const l10n::AppLocalizations& words) const
    {
        return std::visit([&](const auto& field) { return row(field, words); },
                          Spec::fieldOf(m_key));
    }

private:
    // Callers name T themselves, because a lambda argument gives the compiler nothing to deduce it
    // from through `std::function`. The selector narrows the entries to this one value, and the
    // remove button goes in as the leading part; rows that want it elsewhere, or not at all, clear
    // that part afterwards.
    template <typename T>
    form::ConfigItemParts<T>
    parts(std::function<T(const Model&)> get,
          std::function<void(reactive::Container&, const T&)> onChanged) const
    {
        return {overrideSelector<Section, T>(
                    m_target, [get](const Entries& entries) { return get(entries.model); }),
                [key = m_key](const l10n::AppLocalizations& words) {
                    return Spec::labelOf(key, words);
                },
                std::move(onChanged), removeButton()};
    }

    // Removes just this key from the entries found at the press. The `false` marks the button as
    // the removing kind; the section's add row passes `true`.
    [[nodiscard]] toolkit::ComponentPtr removeButton() const
    {
        return std::make_shared<form::EntryButton>(
            [&container = m_container, target = m_target, key = m_key] {
                providers::updateOverride<Section>(
                    container, target, [key](const Entries& entries) {
                        return form::removeOverrideKeys<Spec>(entries, {key});
                    });
            },
            false);
    }

    // Stores set(value) into the stored section, or removes the entry for an emptied value
    // of a profile.
    template <typename T>
    std::function<void(reactive::Container&, const T&)>
    writer(std::function<Model(Model, T)> set, std::function<bool(const T&)> isEmpty) const
    {
        // Everything needed later is captured by copy, `this` not among it, so the function stays
        // valid once the row object is gone.
        return [target = m_target, key = m_key, model = m_model, set,
                isEmpty](reactive::Container& container, const T& value) {
            // Emptiness is judged here by the caller's test, but what it leads to depends on
            // `model`, which is handed on with it: with a `Listed` target an emptied list drops
            // the entry, with `Target` it is stored as an empty list.
            const form::Emptied emptied = isEmpty(value) ? form::Emptied::Yes : form::Emptied::No;
            providers::updateOverride<Section>(container, target, [&](const Entries& entries) {
                // `set` runs even for an emptied value, so each setter has to cope with one. The
                // surrounding lambda borrows `value` and `emptied`, and so must run before this
                // call ends.
                return form::writeOverrideValue<Spec>(entries, key, set(entries.model, value),
                                                      emptied, model);
            });
        };
    }

    // Off is a value like any other: switching the toggle off stores false and leaves the entry in
    // place, so the emptiness test is constantly false.
    toolkit::ComponentPtr row(const form::ToggleOverrideField<Model>& field,
                              const l10n::AppLocalizations&) const
    {
        return std::make_shared<form::ConfigToggleItem>(
            m_container,
            parts<bool>(field.access.get,
                        writer<bool>(field.access.set, [](const bool&) { return false; })),
            toolkit::Key::value(static_cast<long long>(m_key)));
    }

    // The text is trimmed by the normaliser, so input of nothing but spaces comes down to the
    // empty text that the writer's test looks for.
    toolkit::ComponentPtr row(const form::TextOverrideField<Model>& field,
                              const l10n::AppLocalizations&) const
    {
        return std::make_shared<form::ConfigTextItem>(
            m_container,
            parts<std::string>(field.access.get, writer<std::string>(field.access.set,
                                                                     [](const std::string& text) {
                                                                         return text.empty();
                                                                     })),
            form::ConfigTextOptions{.maxLength = field.maxLength,
                                    .validator = field.validator,
                                    .normaliser = trimmed,
                                    .allowEmpty = field.allowEmpty},
            toolkit::Key::value(static_cast<long long>(m_key)));
    }

    // Edits a number as text: a stored 1500 is shown as "1500", and an entered "1400" is parsed
    // back to 1400 before it is set. The emptiness test therefore works on the text, as a number
    // has no empty state.
    toolkit::ComponentPtr row(const form::NumberOverrideField<Model>& field,
                              const l10n::AppLocalizations& words) const
    {
        // One flag feeds both the validator's entry and `allowEmpty` below, so the two cannot
        // disagree on whether the field may be left blank.
        const form::Clearable clearable =
            m_model == form::EntryModel::Listed ? form::Clearable::Yes : form::Clearable::No;
        const form::NumberRowEntry entry{Spec::labelOf(m_key, words), field.min, field.max,
                                         clearable};
        // The accessors are copied out so that the callbacks do not refer to `field`, which is
        // only borrowed for this call.
        const auto get = field.access.get;
        const auto set = field.access.set;
        return std::make_shared<form::ConfigTextItem>(
            m_container,
            parts<std::string>([get](const Model& model) { return std::to_string(get(model)); },
                               writer<std::string>(
                                   [set](Model model, const std::string& text) {
                                       // An emptied entry removes the key, so no value is set for
                                       // it.
                                       if (const auto number = form::parseRowInteger(text))
                                           return set(std::move(model), *number);
                                       // Text that does not parse leaves the model as it was
                                       // instead of storing a made-up number.
                                       return model;
                                   },
                                   [](const std::string& text) { return text.empty(); })),
            form::ConfigTextOptions{
                .maxLength = field.maxLength,
                .keyboardType = Qt::ImhFormattedNumbersOnly,
                .validator =
                    [entry](const std::string& text, const l10n::AppLocalizations& messages) {
                        return entry.issue(text, messages);
                    },
                .normaliser = trimmed,
                .allowEmpty = clearable == form::Clearable::Yes ? form::AllowEmpty::Yes
                                                                : form::AllowEmpty::No},
            toolkit::Key::value(static_cast<long long>(m_key)));
    }

    // Each option is shown as its stored text, without translation. A choice never counts as
    // emptied, so picking even an empty option keeps the entry.
    toolkit::ComponentPtr row(const form::OptionsOverrideField<Model>& field,
                              const l10n::AppLocalizations&) const
    {
        return std::make_shared<form::ConfigOptionsItem<std::string>>(
            m_container,
            parts<std::string>(
                field.access.get,
                writer<std::string>(field.access.set, [](const std::string&) { return false; })),
            field.options,
            [](const std::string& option, const l10n::AppLocalizations&) {
                return QString::fromStdString(option);
            },
            toolkit::Key::value(static_cast<long long>(m_key)));
    }

    // Edits a list on a page of its own, handing over the dialogs and quick editor that page
    // needs. Clearing the list counts as emptying the entry.
    toolkit::ComponentPtr row(const form::ListOverrideField<Model>& field,
                              const l10n::AppLocalizations&) const
    {
        form::ConfigItemParts<form::TextList> listParts = parts<form::TextList>(
            field.access.get,
            writer<form::TextList>(field.access.set,
                                   [](const form::TextList& list) { return list.empty(); }));
        // The list item takes its remove button through its own parts below, so the common leading
        // one is dropped to avoid having two.
        listParts.leading = nullptr;
        return std::make_shared<form::ConfigListEditItem>(
            m_container, std::move(listParts),
            form::ConfigListEditParts{.itemMaxLength = field.itemMaxLength,
                                      .itemValidator = field.itemValidator,
                                      .description = field.description,
                                      .removeButton = removeButton(),
                                      .dialogs = m_editors.dialogs,
                                      .quickEditor = m_editors.quickEditor},
            toolkit::Key::value(static_cast<long long>(m_key)));
    }

    // A map with no pairs left counts as emptied, so in a profile clearing the map takes the key
    // away as well.
    toolkit::ComponentPtr row(const form::MapOverrideField<Model>& field,
                              const l10n::AppLocalizations& words) const
    {
        return std::make_shared<PolicyItem>(
            m_container,
            parts<TextMap>(
                field.access.get,
                writer<TextMap>(field.access.set, [](const TextMap& map) { return map.empty(); })),
            QString::fromStdString(field.description(words)), m_editors.mapEditor());
    }

    // A protocol's entry stays while its ports are emptied, and each of its page's rows writes
    // its part into the protocol's stored configuration.
    toolkit::ComponentPtr row(const form::SniffOverrideField<Model>& field,
                              const l10n::AppLocalizations&) const
    {
        using form::SniffDestination;
        using Ports = std::vector<std::string>;
        // Copies again, since the nested callbacks run long after `field` has gone out of reach.
        const auto get = field.access.get;
        const auto set = field.access.set;
        // One generic test serves the three value types written below: ports, destination and the
        // whole configuration.
        const auto kept = [](const auto&) { return false; };
        SniffRows rows{parts<Ports>([get](const Model& model) { return get(model).ports; },
                                    writer<Ports>(
                                        [get, set](Model model, Ports ports) {
                                            // Reads the configuration from the model being written
                                            // and changes only the ports: with ports 80 and a
                                            // destination setting stored, entering 80 and 443
                                            // leaves the destination setting alone. The read must
                                            // come before `model` is moved into `set`.
                                            models::SnifferConfig config = get(model);
                                            config.ports = std::move(ports);
                                            return set(std::move(model), std::move(config));
                                        },
                                        kept)),
                       parts<SniffDestination>(
                           [get](const Model& model) {
                               // The row works with a `SniffDestination`, while the configuration
                               // stores `overrideDest`; this converts for display and
                               // `overrideDestOf` converts back on writing.
                               return form::sniffDestinationOf(get(model).overrideDest);
                           },
                           writer<SniffDestination>(
                               [get, set](Model model, SniffDestination destination) {
                                   models::SnifferConfig config = get(model);
                                   config.overrideDest = form::overrideDestOf(destination);
                                   return set(std::move(model), std::move(config));
                               },
                               kept)),
                       m_editors};
        // The rows inside the protocol's page edit parts of one entry, so they carry no remove
        // button; only the protocol's own row keeps it.
        rows.ports.leading = nullptr;
        // `parts` titled both inner rows with the key's label, which would give them the same name
        // as the protocol, so each gets its own title.
        rows.destination.title = [](const l10n::AppLocalizations& words) {
            return words.overrideDestination();
        };
        rows.destination.leading = nullptr;
        rows.ports.title = [](const l10n::AppLocalizations& words) { return words.ports(); };
        return std::make_shared<SniffItem>(
            m_container,
            parts<models::SnifferConfig>(get, writer<models::SnifferConfig>(set, kept)),
            std::move(rows), toolkit::Key::value(static_cast<long long>(m_key)));
    }

    // Unlisted keys have no row; nothing asks for one.
    toolkit::ComponentPtr row(const form::UnlistedOverrideField<Model>&,
                              const l10n::AppLocalizations&) const
    {
        // The visit needs a component for this alternative too, so it yields a box of zero size.
        return toolkit::ConstrainedBox::sized(0, 0);
    }

    // Strips whitespace at both ends only: " 1400 " becomes "1400", and inner spaces stay. It
    // returns a text in every case, the empty one included, and never an empty optional.
    static std::optional<std::string> trimmed(const std::string& text)
    {
        return QString::fromStdString(text).trimmed().toStdString();
    }

    // Held by reference and handed on to the items and their callbacks, so it is not owned here.
    reactive::Container& m_container;
    providers::OverrideTarget m_target;
    Key m_key;
    CollectionEditors m_editors;
    // Decides whether an emptied value removes the entry (`Listed`, for a profile) or is stored
    // (`Target`, for the overlay).
    form::EntryModel m_model;
};

} // namespace features::settings_rows
