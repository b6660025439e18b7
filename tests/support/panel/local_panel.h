#pragma once

#include "tests/support/panel/test_panel.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace xboard::testing {

// The test panel as a whole panel on this machine, answering every route a page of the panel
// edition calls with one consistent account: "/config.json" serves a bootstrap sealed with the
// given key that names this panel for the API and the subscriptions, the subscription is sealed
// with the same key and holds nodes and groups (one of them hidden) that the stand-in core
// serves, an order saved can be read, listed, paid and cancelled, the tutorials and notices
// list and open, and the invitation and commission figures agree with the account's balance.
// Any e-mail and password sign in.
class LocalPanel final {
public:
    using Key = std::array<std::uint8_t, 32>;

    // Port 0 takes any free port.
    explicit LocalPanel(const Key& key, int port = 0);
    ~LocalPanel();
    LocalPanel(const LocalPanel&) = delete;
    LocalPanel& operator=(const LocalPanel&) = delete;

    [[nodiscard]] TestPanel& panel() { return m_panel; }
    [[nodiscard]] std::string baseUrl() const { return m_panel.baseUrl(); }
    [[nodiscard]] std::string bootstrapUrl() const { return baseUrl() + "/config.json"; }

    // The subscription's groups, as the core lists them.
    static constexpr char kSelectGroup[] = "节点选择";
    static constexpr char kHiddenGroup[] = "自动选择";

private:
    struct Orders;

    void answerOrders();
    void answerContent();

    TestPanel m_panel;
    std::shared_ptr<Orders> m_orders;
};

} // namespace xboard::testing
