#pragma once

#include "toolkit/widgets/route.h"
#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace database {
class Executor;
}
namespace reactive {
class Container;
}

namespace views::profiles {

// The sheet in which a proxy group's icon is chosen: suggestions that resemble the group's
// name and the icons used before, then every icon set; a search over all of them; a typed
// address; and the current icon with a button that removes it. It closes with the address
// chosen, with "" to remove the icon, or with nothing when dismissed. The container and the
// executor outlive it.
class IconPickerView final : public toolkit::StatefulComponent {
public:
    IconPickerView(reactive::Container& container, database::Executor& executor,
                   std::optional<std::string> current, std::string target, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_executor(executor),
          m_current(std::move(current)), m_target(std::move(target))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] database::Executor& executor() const { return m_executor; }
    // "" when there is none.
    [[nodiscard]] std::string current() const { return m_current.value_or(std::string()); }
    [[nodiscard]] const std::string& target() const { return m_target; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    database::Executor& m_executor;
    std::optional<std::string> m_current;
    std::string m_target;
};

// What the picker closed with: the address, "" to remove the icon, none when dismissed.
[[nodiscard]] std::optional<std::string> pickedIcon(const toolkit::RouteResult& result);

// Opens the picker as a page of the sheet around `context` and waits for what it closes with.
[[nodiscard]] QCoro::Task<std::optional<std::string>>
pickIcon(toolkit::BuildContext& context, reactive::Container& container,
         database::Executor& executor, std::optional<std::string> current, std::string target);

} // namespace views::profiles
