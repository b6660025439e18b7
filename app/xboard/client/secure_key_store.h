#pragma once

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace xbpanel::client {

// The operating system's store for small secrets, one text per item name. Every operation may
// fail by throwing, and a slow store may never answer: callers bound their waits.
class SecureKeyStore {
public:
    virtual ~SecureKeyStore() = default;
    // None when the item does not exist.
    virtual QCoro::Task<std::optional<std::string>> read(std::string name) = 0;
    virtual QCoro::Task<void> write(std::string name, std::string value) = 0;
    // Removing a missing item succeeds.
    virtual QCoro::Task<void> remove(std::string name) = 0;
};

// The platform's store: one file per item, readable only by the user (0600), in a folder
// only the user may enter (0700).
[[nodiscard]] std::unique_ptr<SecureKeyStore> createSecureKeyStore(const QString& folder);

} // namespace xbpanel::client
