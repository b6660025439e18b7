#pragma once

#include "app/models/common/date_time.h"
#include "app/models/common/tracker_info.h"
#include "app/widgets/records/record_cells.h"

#include "toolkit/widgets/stateless_component.h"

#include <QString>

#include <cstdint>

namespace features::connection {

// The target cell: host or address, the port muted after ":", and "MITM" when intercepted.
class TrackerTargetText final : public toolkit::StatelessComponent {
public:
    explicit TrackerTargetText(const models::TrackerInfo& info, toolkit::Key key = {});
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_target;
    QString m_port;
    bool m_mitm;
};

// The rule cell: the rule type muted, then its payload in the plain colour.
class TrackerRuleText final : public toolkit::StatelessComponent {
public:
    explicit TrackerRuleText(const models::TrackerInfo& info, toolkit::Key key = {});
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_rule;
    QString m_payload;
};

// The exit cell: the exit proxy as a chip whose tap filters the view by that proxy, "—" when
// the connection has no chain.
class ExitChip final : public toolkit::StatelessComponent {
public:
    explicit ExitChip(QString name, toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_name(std::move(name))
    {}
    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    QString m_name;
};

// A byte count or rate cell: "1.5KB", or "1.5KB/s" per second; a rate of 0 is muted.
[[nodiscard]] toolkit::ComponentPtr trafficCell(std::int64_t bytes, bool perSecond = false);

// The cells of every column trackerInfoColumns can give, by column id. Durations are counted
// up to `now`.
[[nodiscard]] widgets::RecordCellBuilders<models::TrackerInfo>
trackerCellBuilders(models::DateTime now);

} // namespace features::connection
