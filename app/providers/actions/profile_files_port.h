#pragma once

#include <QString>

#include <QCoroTask>

#include <optional>
#include <string>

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

} // namespace providers
