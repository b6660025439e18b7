#pragma once

#ifdef _WIN32

#include <windows.h>

#include <utility>

namespace helper {

// Closes a kernel handle when it goes out of scope.
class HandleGuard final {
public:
    explicit HandleGuard(HANDLE handle = nullptr) : m_handle(handle) {}
    HandleGuard(HandleGuard&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    HandleGuard& operator=(HandleGuard&&) = delete;
    ~HandleGuard() { reset(); }

    [[nodiscard]] HANDLE get() const noexcept { return m_handle; }
    [[nodiscard]] HANDLE release() noexcept { return std::exchange(m_handle, nullptr); }
    void reset() noexcept
    {
        if (m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(std::exchange(m_handle, nullptr));
    }

private:
    HANDLE m_handle;
};

} // namespace helper

#endif
