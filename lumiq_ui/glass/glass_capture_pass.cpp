/*
 * Keeps one process-wide counter that starts at zero; advancing returns the already incremented
 * number.
 */
#include "lumiq_ui/glass/glass_capture_pass.h"

namespace lumiq {

namespace {

int& capturePass()
{
    static int pass = 0;
    return pass;
}

} // namespace

int currentGlassCapturePass()
{
    return capturePass();
}

int advanceGlassCapturePass()
{
    return ++capturePass();
}

} // namespace lumiq
