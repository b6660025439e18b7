#include "app/core/native/pipe_folder.h"

namespace core {

// A named pipe has no folder; its server's access list (this account only) guards it.
void preparePipeFolder(const QString&) {}

// A named pipe ends with the last handle to it.
int removeAbandonedPipes(const QString&)
{
    return 0;
}

} // namespace core
