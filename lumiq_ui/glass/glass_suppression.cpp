/*
 * Holds the single counter that the header's suppression helpers raise and lower.
 */
#include "lumiq_ui/glass/glass_suppression.h"

namespace lumiq {

int& glassSuppressionDepth()
{
    static int depth = 0;
    return depth;
}

} // namespace lumiq
