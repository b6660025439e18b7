#pragma once

#include <cstdint>
#include <string>

namespace core {

// The core executable, opened once and checked against the manifest's digest, so that what
// runs is what was checked. The Unix form copies the bytes it hashes into a sealed in-memory
// file and runs that; the Windows form keeps its handle open, denying writes, until the
// process has started. Throws CoreLaunchException ("coreUnreadable", "coreDigestMismatch").
class VerifiedCoreFile final {
public:
    VerifiedCoreFile(const std::string& path, const std::string& expectedSha256);
    ~VerifiedCoreFile();
    VerifiedCoreFile(const VerifiedCoreFile&) = delete;
    VerifiedCoreFile& operator=(const VerifiedCoreFile&) = delete;

    // The descriptor to execute (Unix), -1 where the path itself is started.
    [[nodiscard]] int executableDescriptor() const;

private:
    std::intptr_t m_handle = -1;
};

} // namespace core
