#pragma once

#include "app/presentation/clipboard.h"
#include "app/presentation/manual_download.h"

#include "toolkit/widgets/stateful_component.h"

#include <string>

namespace reactive {
class Container;
}

namespace xbpanel {

// What the order pages hand to the system; tests record instead.
struct XbOrderPageHooks {
    presentation::LinkOpener openLink = presentation::openInBrowser;
    presentation::ClipboardWriter writeClipboard = presentation::setClipboardText;
};

// One panel order by its trade number: its status, product and amounts, the payment methods
// while it is unpaid, and pay, cancel and check. The state lives in XbOrderPaymentModel; this
// page draws it and feeds it the login, the service and the application's foreground state.
class OrderPaymentPage final : public toolkit::StatefulComponent {
public:
    static constexpr double kWideFrom = 840;

    OrderPaymentPage(reactive::Container& container, std::string tradeNo,
                     XbOrderPageHooks hooks = {})
        : m_container(container), m_tradeNo(std::move(tradeNo)), m_hooks(std::move(hooks))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::string& tradeNo() const { return m_tradeNo; }
    [[nodiscard]] const XbOrderPageHooks& hooks() const { return m_hooks; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    std::string m_tradeNo;
    XbOrderPageHooks m_hooks;
};

} // namespace xbpanel
