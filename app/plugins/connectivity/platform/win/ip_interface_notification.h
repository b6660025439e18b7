#pragma once

#include <functional>
#include <memory>

namespace plugins::win {

// The IP helper's notification of changes to any IPv4 or IPv6 interface. The callback runs on a
// thread of the system's; destroying the registration waits for a callback in progress.
class IpInterfaceNotification final {
public:
    // Null when the system refused the registration.
    [[nodiscard]] static std::unique_ptr<IpInterfaceNotification>
    start(std::function<void()> changed);
    ~IpInterfaceNotification();
    IpInterfaceNotification(const IpInterfaceNotification&) = delete;
    IpInterfaceNotification& operator=(const IpInterfaceNotification&) = delete;

private:
    explicit IpInterfaceNotification(std::function<void()> changed);

    std::function<void()> m_changed;
    void* m_handle = nullptr;
};

} // namespace plugins::win
