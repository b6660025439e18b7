#include "toolkit/widgets/ticker_mode_relay.h"

namespace toolkit {

void TickerModeRelay::follow(std::shared_ptr<TickerEnabled> source)
{
    if (source == m_source)
        return;
    m_source = std::move(source);
    m_subscription =
        m_source
            ? ListenerSubscription(*m_source, [this] { m_notifier->setValue(m_source->value()); })
            : ListenerSubscription();
    m_notifier->setValue(!m_source || m_source->value());
}

} // namespace toolkit
