#pragma once

#include "app/providers/actions/profile_files_port.h"

namespace reactive {
class Container;
}

namespace providers {

// Makes a fetched or picked profile file one the core runs, or says why it cannot:
// - an age-encrypted file is decrypted by the core with the profile's key over itself (without
//   a key: presentation::AgeSecretKeyRequiredException);
// - a file the core refuses whose content the core reads as proxies (a subscription that
//   answers with share links) is rewritten as a configuration that only lists them, and
//   judged again.
// The core's refusal, whose reason the log keeps, reads as one sentence in the user's language;
// a conversion that fails or finds nothing leaves it standing.
class ProfileFileResolver final : public ProfileFilesPort {
public:
    explicit ProfileFileResolver(reactive::Container& container) : m_container(container) {}

    QCoro::Task<std::optional<std::string>> resolveProfileFile(QString path,
                                                               std::string ageSecretKey) override;

private:
    [[nodiscard]] std::string shownRejection(const std::string& coreReason) const;

    reactive::Container& m_container;
};

// Whether the file starts with the armor line of an age-encrypted file.
[[nodiscard]] bool isAgeEncryptedFile(const QString& path);

} // namespace providers
