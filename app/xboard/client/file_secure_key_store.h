#pragma once

#include "app/xboard/client/secure_key_store.h"

namespace xbpanel::client {

// Items as files named after them, written atomically with mode 0600 inside a 0700 folder.
// Names are checked so that none can leave the folder.
class FileSecureKeyStore final : public SecureKeyStore {
public:
    explicit FileSecureKeyStore(QString folder);

    QCoro::Task<std::optional<std::string>> read(std::string name) override;
    QCoro::Task<void> write(std::string name, std::string value) override;
    QCoro::Task<void> remove(std::string name) override;

    static constexpr qsizetype kMaxItemBytes = 64 * 1024;

private:
    [[nodiscard]] QString pathOf(const std::string& name) const;
    void ensureFolder() const;

    QString m_folder;
};

} // namespace xbpanel::client
