#pragma once

#include "app/models/common/date_time.h"

#include "toolkit/widgets/stateless_component.h"

namespace views::config {

// The end of a script's row: an activity indicator while the script downloads, else how long
// ago its text was written; one fades into the other.
class ScriptTrailing final : public toolkit::StatelessComponent {
public:
    static constexpr double kIndicatorSize = 24;

    ScriptTrailing(bool updating, models::DateTime lastUpdateTime, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_updating(updating), m_lastUpdateTime(lastUpdateTime)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    bool m_updating;
    models::DateTime m_lastUpdateTime;
};

} // namespace views::config
