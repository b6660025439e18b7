#include "app/common/system/held_file.h"

namespace common {

// A handle open on the target makes MoveFileExW refuse to replace it, so nothing is held.
HeldFile::HeldFile(const std::filesystem::path&) {}

HeldFile::~HeldFile() = default;

} // namespace common
