#pragma once

#include "app/models/common/log.h"

#include "toolkit/widgets/stateless_component.h"

namespace views::logs {

// One log line as a record item: its time and level over the parsed text. A routing or
// dial-error line of the core reads destination, rule → proxy, then tag · source · process.
// Tapping the level adds it to the page's filters.
class LogItem final : public toolkit::StatelessComponent {
public:
    explicit LogItem(models::LogPtr log, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_log(std::move(log))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    models::LogPtr m_log;
};

} // namespace views::logs
