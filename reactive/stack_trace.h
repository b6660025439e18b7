#pragma once

#include <string>
#include <vector>

namespace reactive {

// The return addresses of the calling thread at one moment. Capturing is cheap; turning the
// addresses into text happens only when a failure is reported.
class StackTrace final {
public:
    [[nodiscard]] static StackTrace capture();

    // One frame per line; empty where the platform offers no stack walk.
    [[nodiscard]] std::string text() const;
    [[nodiscard]] bool isEmpty() const { return m_frames.empty(); }

private:
    std::vector<void*> m_frames;
};

} // namespace reactive
