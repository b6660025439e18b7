#pragma once

#include "app/common/input_entries.h"
#include "app/features/form/map_entry_form.h"

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <optional>
#include <string>
#include <vector>

namespace toolkit {
class BuildContext;
}

namespace features::form {

struct MapEntryFormViewOptions {
    // None when adding.
    std::optional<common::KeyValue> editing = {};
    std::vector<std::string> presentKeys = {};
    int keyMaxLength = 512;
    int valueMaxLength = 2048;
    IgnoreKeyCase ignoreKeyCase = IgnoreKeyCase::No;
};

// The key and value form of a map editor: Enter in the key moves to the value, Enter there
// submits, and a valid submit closes the sheet with the trimmed entry.
class MapEntryFormView final : public toolkit::StatefulComponent {
public:
    explicit MapEntryFormView(MapEntryFormViewOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const MapEntryFormViewOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    MapEntryFormViewOptions m_options;
};

// Shows the form as a form sheet; none when it closes without an entry.
QCoro::Task<std::optional<common::KeyValue>> showMapEntryForm(toolkit::BuildContext& context,
                                                              MapEntryFormViewOptions options);

} // namespace features::form
