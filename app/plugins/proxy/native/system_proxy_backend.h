#pragma once

#include <QCoroTask>
#include <QStringList>

namespace plugins {

// How one operating system points its proxy setting at the core and puts it back. Failures are
// PlatformException with codes::kStartProxyFailed or codes::kStopProxyFailed; a failed enable
// leaves the settings as they were before the application first changed them.
class SystemProxyBackend {
public:
    virtual ~SystemProxyBackend();

    // Points the system proxy at 127.0.0.1:port, bypassing the normalised bypass list. The
    // settings found before the first enable are saved until disable restores them.
    [[nodiscard]] virtual QCoro::Task<void> enable(int port, QStringList bypassList) = 0;
    // Restores the saved settings; does nothing when none are saved.
    [[nodiscard]] virtual QCoro::Task<void> disable() = 0;
};

} // namespace plugins
