/*
 * Copies the Core executable into an anonymous memory file while hashing it, seals the copy and
 * compares its SHA-256 with the expected one. What is later started through executableDescriptor
 * is that copy, so changes to the file on disk after the read no longer matter. Construction
 * either ends with a verified descriptor in m_handle or throws CoreLaunchException, with the
 * descriptors closed.
 */
#include "app/core/verified_core_file.h"

#include "app/core/core_codes.h"
#include "app/core/core_launch_exception.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace core {

namespace {

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Two lower-case digits for each byte, high half first: 0xaf becomes "af". The expected digest is
// compared as text, so it must be lower case too.
std::string hex(const unsigned char* bytes, unsigned int size)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0xf];
    }
    return text;
}

// Takes the error number as an argument because a close before the call may overwrite errno.
[[noreturn]] void unreadable(const std::string& path, int error)
{
    throw CoreLaunchException(core::codes::kCoreUnreadable, "Cannot read the Core executable " +
                                                                path + ": " + std::strerror(error));
}

// write may accept fewer bytes than asked, so the loop advances by what was taken until nothing is
// left. An interrupted call is repeated.
bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

VerifiedCoreFile::VerifiedCoreFile(const std::string& path, const std::string& expectedSha256)
{
    const int source = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        unreadable(path, errno);
    // Without MFD_ALLOW_SEALING the memory file would refuse the seals added below.
    const int copy = ::memfd_create("OmbrelCore", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (copy < 0) {
        const int error = errno;
        ::close(source);
        unreadable(path, error);
    }
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    char buffer[64 * 1024];
    int error = 0;
    for (;;) {
        const ssize_t count = ::read(source, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            error = errno;
            break;
        }
        if (count == 0)
            break;
        // The same buffer goes to the hash and to the copy, so the digest describes the copied
        // bytes even if the source changes during the loop.
        EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(count));
        if (!writeAll(copy, buffer, count)) {
            error = errno;
            break;
        }
    }
    ::close(source);
    // Sealed, the copy can no longer change between the check and the start.
    if (error == 0 &&
        ::fcntl(copy, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        error = errno;
    // Read, write and sealing errors all end here, where the copy is closed once.
    if (error != 0) {
        ::close(copy);
        unreadable(path, error);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_DigestFinal_ex(context.get(), digest, &size);
    // SHA-256 fills 32 bytes of the digest buffer, which gives 64 characters to compare.
    if (hex(digest, size) != expectedSha256) {
        ::close(copy);
        throw CoreLaunchException(core::codes::kCoreDigestMismatch,
                                  "The Core executable " + path +
                                      " does not match the digest in manifest.json");
    }
    // Stored last: the destructor does not run when a constructor throws, so the failing paths
    // above close the copy themselves.
    m_handle = copy;
}

VerifiedCoreFile::~VerifiedCoreFile()
{
    if (m_handle >= 0)
        ::close(static_cast<int>(m_handle));
}

// The descriptor stays owned by this object and is closed with it, so callers must neither close
// it nor keep it longer.
int VerifiedCoreFile::executableDescriptor() const
{
    return static_cast<int>(m_handle);
}

} // namespace core
