#pragma once

#include "helper/src/platform/native_handle.h"

#include <cstddef>
#include <filesystem>

namespace helper {

// The core executable, opened once. It is hashed from this handle and run from it, so the bytes
// verified are the bytes that run; while it is open nobody may write it (Windows share mode,
// and on Linux only an administrator can write where a core is accepted from).
class CoreFile final {
public:
    // Throws OsError.
    [[nodiscard]] static CoreFile open(const std::filesystem::path& path);

    CoreFile(CoreFile&& other) noexcept;
    CoreFile& operator=(CoreFile&&) = delete;
    ~CoreFile();

    // Up to `size` bytes; 0 at the end of the file. Throws OsError.
    [[nodiscard]] std::size_t read(char* buffer, std::size_t size);

    // Throws std::runtime_error when an account other than the administrators could replace or
    // change the file or a folder above it.
    void ensureProtected(const std::filesystem::path& path) const;

    [[nodiscard]] NativeHandle handle() const noexcept { return m_handle; }

private:
    explicit CoreFile(NativeHandle handle) : m_handle(handle) {}

    NativeHandle m_handle;
};

} // namespace helper
