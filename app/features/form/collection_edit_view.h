#pragma once

#include "app/common/input_entries.h"
#include "app/features/form/list_entry_dialog.h"
#include "app/features/form/show_quick_edit.h"
#include "app/models/record/ordered_map.h"

#include "toolkit/widgets/stateful_component.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace presentation {
class Dialogs;
}

namespace features::form {

using EditedTextMap = records::OrderedMap<std::string, std::string>;

struct ListEditViewOptions {
    // The page's title and the noun of its delete question.
    QString title;
    // Under the empty state's text and under the list.
    std::optional<QString> description = {};
    std::vector<std::string> items = {};
    std::optional<int> itemMaxLength = {};
    ItemValidator itemValidator = {};
    // Asks the page's questions; it outlives the page.
    presentation::Dialogs* dialogs = nullptr;
    // None: the page offers no quick edit.
    QuickEditorPage quickEditor = {};
    // Fixes the empty state's random look.
    std::optional<std::uint32_t> illustrationSeed = {};
};

// A page that edits a list of texts on a working copy: add, edit, reorder, select and delete
// entries, or edit them all as text. Save closes it with the edited std::vector<std::string>;
// leaving with changes asks whether to save them.
class ListEditView final : public toolkit::StatefulComponent {
public:
    explicit ListEditView(ListEditViewOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const ListEditViewOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    ListEditViewOptions m_options;
};

struct MapEditViewOptions {
    QString title;
    std::optional<QString> description = {};
    std::vector<common::KeyValue> entries = {};
    int keyMaxLength = 512;
    int valueMaxLength = 2048;
    presentation::Dialogs* dialogs = nullptr;
    QuickEditorPage quickEditor = {};
    std::optional<std::uint32_t> illustrationSeed = {};
};

// The same page over a map's entries, in order, each known by its key; an entry is added or
// edited in the key and value form. Save closes it with the edited EditedTextMap.
class MapEditView final : public toolkit::StatefulComponent {
public:
    explicit MapEditView(MapEditViewOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const MapEditViewOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    MapEditViewOptions m_options;
};

} // namespace features::form
