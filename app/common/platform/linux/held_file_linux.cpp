#include "app/common/system/held_file.h"

#include <fcntl.h>
#include <unistd.h>

namespace common {

// Non-blocking, so that a name that turned out to be a pipe cannot stall the caller.
HeldFile::HeldFile(const std::filesystem::path& path)
    : m_descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
{}

HeldFile::~HeldFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

} // namespace common
