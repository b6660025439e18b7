#include "app/plugins/connectivity/link_change_watch.h"

#include "app/plugins/connectivity/platform/win/ip_interface_notification.h"
#include "reactive/post.h"

#include <QObject>

#include <atomic>

namespace plugins {
namespace {

// Hands the system thread's notifications to the opening thread, one post for a burst.
class IpHelperLinkChangeWatch final : public LinkChangeWatch {
public:
    explicit IpHelperLinkChangeWatch(std::function<void()> changed) : m_changed(std::move(changed))
    {}
    ~IpHelperLinkChangeWatch() override
    {
        // Waits for a callback in progress, so none reaches the receiver after this.
        m_notification.reset();
    }

    bool start()
    {
        m_notification = win::IpInterfaceNotification::start([this] {
            if (m_posted.exchange(true))
                return;
            reactive::post(&m_receiver, [this] {
                m_posted = false;
                m_changed();
            });
        });
        return m_notification != nullptr;
    }

private:
    std::function<void()> m_changed;
    QObject m_receiver;
    std::atomic<bool> m_posted = false;
    std::unique_ptr<win::IpInterfaceNotification> m_notification;
};

} // namespace

std::unique_ptr<LinkChangeWatch> openSystemLinkChangeWatch(std::function<void()> changed)
{
    auto watch = std::make_unique<IpHelperLinkChangeWatch>(std::move(changed));
    if (!watch->start())
        return nullptr;
    return watch;
}

} // namespace plugins
