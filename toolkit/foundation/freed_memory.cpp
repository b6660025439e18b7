/*
 * Trims the heap under glibc; with other C libraries it does nothing.
 */
#include "toolkit/foundation/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace toolkit {

void giveFreedMemoryBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace toolkit
