#pragma once

#include <filesystem>

namespace common {

// A file kept open so that replacing or removing its name does not free its blocks there and
// then: the file system frees them with the last handle, when this is dropped. Holds nothing
// where there is no file, or where an open file would make replacing it fail (Windows). Plain
// C++ with no Qt, so that the Win32 form compiles on its own.
class HeldFile final {
public:
    explicit HeldFile(const std::filesystem::path& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    int m_descriptor = -1;
};

} // namespace common
