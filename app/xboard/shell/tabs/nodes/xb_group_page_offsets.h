#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace xbpanel {

// Where each group page of the paged Nodes tab was scrolled to, so that swiping back finds a
// page as it was left. Keyed by the sign-in revision and the group's name: the tab replaces
// the whole bucket when the sign-in changes, and a page of another account never inherits one.
class XbGroupPageOffsets final {
public:
    using PageKey = std::pair<long long, std::string>;

    [[nodiscard]] std::optional<double> offsetOf(const PageKey& page) const;
    void remember(const PageKey& page, double offset) { m_offsets[page] = offset; }

private:
    std::map<PageKey, double> m_offsets;
};

} // namespace xbpanel
