#pragma once

#include "reactive/container.h"
#include "toolkit/widgets/route.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace presentation {
class Dialogs;
}

namespace features::form {

// The editor's save action: it validates, stores and closes the sheet itself.
using SaveHandler = std::function<QCoro::Task<void>()>;

// Whether the edited value differs from the one the sheet opened with. Made once, in the
// sheet's own container, when the sheet starts; the value it compares against is read then.
using ChangeWatch = std::function<bool()>;
using ChangeWatchFactory = std::function<ChangeWatch(reactive::Container&)>;

// Compares what `current` reads now with what it read when the sheet started.
template <typename T>
[[nodiscard]] ChangeWatchFactory changesOf(std::function<T(reactive::Container&)> current)
{
    return [current = std::move(current)](reactive::Container& container) -> ChangeWatch {
        return [current, &container, origin = current(container)] {
            return !(origin == current(container));
        };
    };
}

struct NestedFormSheetOptions {
    // The container the sheet's own one is made under; it outlives the sheet.
    reactive::Container* container = nullptr;
    // Applied in the sheet's container (the item being edited, as a rule).
    std::vector<reactive::Override> overrides = {};
    std::function<toolkit::ComponentPtr(toolkit::BuildContext&, reactive::Container&)> rootPage;
    ChangeWatchFactory changes;
    // The editor's pages live in this profile.
    std::optional<int> profileId = {};
    // Asks the questions; it outlives the sheet.
    presentation::Dialogs* dialogs = nullptr;
};

// An editor's sheet of pages that remembers the edited value as it opened, and asks before it
// lets unsaved changes go: closed from its first page or dismissed from outside, it asks
// whether to save (running the handler the current editor registered), and with a sub-page
// open and nothing changed whether to leave at all.
class NestedFormSheet final : public toolkit::StatefulComponent {
public:
    explicit NestedFormSheet(NestedFormSheetOptions options, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_options(std::move(options))
    {}

    [[nodiscard]] const NestedFormSheetOptions& options() const { return m_options; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    NestedFormSheetOptions m_options;
};

// Shows the sheet as a form sheet (a bottom sheet resting at 0.5625 and 0.9 on the mobile
// layout) and completes when it closes.
QCoro::Task<toolkit::RouteResult> showNestedFormSheet(toolkit::BuildContext& context,
                                                      NestedFormSheetOptions options);

// Makes `handler` the save action of the nearest nested form sheet above; outside one nothing
// happens. A later registration replaces an earlier one.
void setSaveHandler(toolkit::BuildContext& context, SaveHandler handler);

// Closes the nearest nested form sheet above without asking: its editor stored or dropped the
// edits itself. Outside one nothing happens.
void closeNestedFormSheet(toolkit::BuildContext& context);

} // namespace features::form
