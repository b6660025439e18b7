/*
 * Keeps one flag for the whole program; `exchangeSteadyGeometry` returns the old value, so a
 * nested measurement restores `true` and not `false`.
 */
#include "lumiq_ui/navigation/steady_geometry.h"

#include <utility>

namespace lumiq {

namespace {

bool steadyGeometry = false;

} // namespace

bool isMeasuringSteadyGeometry()
{
    return steadyGeometry;
}

bool detail::exchangeSteadyGeometry(bool steady)
{
    return std::exchange(steadyGeometry, steady);
}

} // namespace lumiq
