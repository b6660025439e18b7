#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>
#include <string>

namespace core {
class CoreHandlerInterface;
}

namespace providers {

// How a downloaded profile file is judged before it replaces the profile's file.
class ProfileFilesPort {
public:
    virtual ~ProfileFilesPort() = default;
    // None when the file at path is acceptable, else the message for the user. It may rewrite
    // the file (decrypt it, convert it).
    virtual QCoro::Task<std::optional<std::string>>
    resolveProfileFile(QString path, std::string ageSecretKey) = 0;
};

// Until the profiles action installs its own: the core's validation alone.
class CoreValidatedProfileFiles final : public ProfileFilesPort {
public:
    explicit CoreValidatedProfileFiles(core::CoreHandlerInterface& handler) : m_handler(handler) {}
    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString path,
                                                               std::string ageSecretKey) override;

private:
    core::CoreHandlerInterface& m_handler;
};

} // namespace providers
