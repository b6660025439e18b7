#pragma once

#include "toolkit/widgets/stateful_component.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace toolkit {
class BuildContext;
}

namespace views::dashboard {

// What both group cards are made of, so that one state shows either.
class ProxyGroupsCardBase : public toolkit::StatefulComponent {
public:
    explicit ProxyGroupsCardBase(reactive::Container& container) : m_container(container) {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }

private:
    reactive::Container& m_container;
};

// The groups the running core reports, each a tile with its icon, name and the node it uses,
// under a header counting them and the groups whose last test failed. A tile opens the proxies
// page in a sheet on its group; the header's open action on the current group. On a phone it
// is the summary card instead. Neither card changes a selection.
class ProxyGroupsCard final : public ProxyGroupsCardBase {
public:
    using ProxyGroupsCardBase::ProxyGroupsCardBase;

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// The compact card: the number of groups as a figure beside up to four of their icons, with a
// badge counting the rest. On a phone the whole card opens the proxies page in a sheet.
class ProxyGroupsSummaryCard final : public ProxyGroupsCardBase {
public:
    using ProxyGroupsCardBase::ProxyGroupsCardBase;

    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;
};

// Two columns of tiles once the width holds two of 172 at the scale and the gap between them.
[[nodiscard]] int proxyGroupTileColumns(double width, double scale, double spacing);

// The overlapping icons of `groups` groups at `size`: four at most, and a badge for the rest,
// each overlapping the one before by 8.
[[nodiscard]] double iconStackWidth(std::size_t groups, double size);

// Opens the proxies page in a sheet, on `group` when one is named (it becomes the profile's
// current group), with an empty search; the search the page had before comes back once the
// sheet closes. Ends when it has closed.
QCoro::Task<void> openProxiesSheet(toolkit::BuildContext& context, reactive::Container& container,
                                   std::optional<std::string> group);

} // namespace views::dashboard
