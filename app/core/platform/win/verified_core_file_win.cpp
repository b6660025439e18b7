/*
 * Opens the Core executable, hashes it through that handle and keeps the handle open for the life
 * of the object if the digest matches. The open handle is what ties the check to the later start,
 * because it stops others from changing the file meanwhile. A file that cannot be opened and a
 * digest that differs throw CoreLaunchException with different codes.
 */
#include "app/core/verified_core_file.h"

#include "app/common/platform/win/wide_text.h"
#include "app/core/core_codes.h"
#include "app/core/core_launch_exception.h"

#include <windows.h>

#include <bcrypt.h>

#include <string>
#include <vector>

namespace core {

namespace {

// Gives lower-case digits, high half first (0x0b becomes "0b"), so the expected digest must be
// written in lower case to match.
std::string hex(const std::vector<unsigned char>& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

// Hashes from the handle's current position and leaves it at the end of what was read. When a
// hashing call fails the result is an empty string, which equals no 64-character digest, so the
// constructor reports a mismatch.
std::string sha256Of(HANDLE file)
{
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    // A SHA-256 digest has 32 bytes; BCryptFinishHash is given this size and fails if it is wrong.
    std::vector<unsigned char> digest(32);
    bool ok = BCRYPT_SUCCESS(
                  ::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) &&
              BCRYPT_SUCCESS(::BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0));
    std::vector<unsigned char> buffer(64 * 1024);
    DWORD count = 0;
    while (ok &&
           ::ReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr) &&
           count > 0)
        ok = BCRYPT_SUCCESS(::BCryptHashData(hash, buffer.data(), count, 0));
    // Once ok is false the remaining hashing calls are skipped, while the handles below are still
    // released if they were created.
    ok = ok && BCRYPT_SUCCESS(
                   ::BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0));
    if (hash != nullptr)
        ::BCryptDestroyHash(hash);
    if (algorithm != nullptr)
        ::BCryptCloseAlgorithmProvider(algorithm, 0);
    return ok ? hex(digest) : std::string();
}

} // namespace

VerifiedCoreFile::VerifiedCoreFile(const std::string& path, const std::string& expectedSha256)
{
    // Shared for reading only: nobody may write the file while this handle is open.
    HANDLE file = ::CreateFileW(common::wideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        throw CoreLaunchException(core::codes::kCoreUnreadable,
                                  "Cannot read the Core executable " + path + " (os error " +
                                      std::to_string(::GetLastError()) + ")");
    if (sha256Of(file) != expectedSha256) {
        ::CloseHandle(file);
        throw CoreLaunchException(core::codes::kCoreDigestMismatch,
                                  "The Core executable " + path +
                                      " does not match the digest in manifest.json");
    }
    // Kept open on purpose: closing it here would end the sharing restriction, which also keeps
    // the file from being deleted or renamed before the start.
    m_handle = reinterpret_cast<std::intptr_t>(file);
}

VerifiedCoreFile::~VerifiedCoreFile()
{
    ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

// There is no descriptor to start from on this platform; -1 says so.
int VerifiedCoreFile::executableDescriptor() const
{
    return -1;
}

} // namespace core
