#include "toolkit/animation/curve.h"

#include <cassert>

namespace toolkit {

double Curve::transform(double t) const
{
    assert(t >= 0.0 && t <= 1.0);
    if (t == 0.0 || t == 1.0)
        return t;
    return transformInternal(t);
}

} // namespace toolkit
