#include "lumiq_ui/motion/spring_curve.h"
#include "lumiq_ui/motion/spring_presets.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumiq {
namespace {

using toolkit::SpringDescription;

// The open curve of the edit menu and its unfold curve.
const SpringDescription kOpen{1, 522.9, 38.87};
const SpringDescription kUnfold{1, 300, 30};

// The under-damped spring from rest at 0 towards 1, written out independently.
double springAt(const SpringDescription& s, double time)
{
    const double w = std::sqrt(4 * s.stiffness - s.damping * s.damping) / 2;
    return 1 - std::exp(-s.damping * time / 2) *
                   (std::cos(w * time) + s.damping / (2 * w) * std::sin(w * time));
}

TEST(SpringCurve, EndsExactlyOnZeroAndOne)
{
    struct Case {
        const char* name;
        SpringDescription spring;
        double span;
    };
    const Case cases[] = {
        {"open", kOpen, 0.405},
        {"unfold", kUnfold, 0.45},
        {"span far too short", kOpen, 0.01},
        {"critically damped", SpringDescription::withDurationAndBounce(0.275), 0.404},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpringCurve curve(c.spring, c.span);
        EXPECT_EQ(curve.transform(0.0), 0.0);
        EXPECT_EQ(curve.transform(1.0), 1.0);
        EXPECT_EQ(curve.transform(0.999999) <= 1.01, true);
    }
}

TEST(SpringCurve, FollowsTheSpringWithTheResidualSpreadLinearly)
{
    struct Case {
        const char* name;
        const SpringDescription& spring;
        double span;
        double t;
        double approximately;
    };
    const Case cases[] = {
        {"open 0.1", kOpen, 0.405, 0.1, 0.254},    {"open 0.25", kOpen, 0.405, 0.25, 0.740},
        {"open 0.5", kOpen, 0.405, 0.5, 0.994},    {"open 0.75", kOpen, 0.405, 0.75, 1.004},
        {"unfold 0.1", kUnfold, 0.45, 0.1, 0.194}, {"unfold 0.25", kUnfold, 0.45, 0.25, 0.631},
        {"unfold 0.5", kUnfold, 0.45, 0.5, 0.956}, {"unfold 0.75", kUnfold, 0.45, 0.75, 1.002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SpringCurve curve(c.spring, c.span);
        const double residual = 1 - springAt(c.spring, c.span);
        const double exact = springAt(c.spring, c.span * c.t) + residual * c.t;
        EXPECT_NEAR(curve.transform(c.t), exact, 1e-12);
        EXPECT_NEAR(curve.transform(c.t), c.approximately, 0.0015);
    }
}

TEST(SpringCurve, OpenCurvePeaksNearTwoThirds)
{
    const SpringCurve curve(kOpen, 0.405);
    double peak = 0;
    double at = 0;
    for (int i = 1; i < 1000; ++i) {
        const double value = curve.transform(i / 1000.0);
        if (value > peak) {
            peak = value;
            at = i / 1000.0;
        }
    }
    EXPECT_NEAR(peak, 1.006, 0.001);
    EXPECT_NEAR(at, 0.64, 0.03);
}

TEST(SpringCurve, ShortSpanCarriesTheRestOnTheResidual)
{
    const SpringCurve curve(kOpen, 0.01);
    const double residual = 1 - springAt(kOpen, 0.01);
    EXPECT_GT(residual, 0.9);
    EXPECT_NEAR(curve.transform(0.5), springAt(kOpen, 0.005) + residual * 0.5, 1e-12);
}

TEST(SpringCurve, AlertCurveIsShared)
{
    EXPECT_EQ(&springs::alertCurve(), &springs::alertCurve());
    EXPECT_EQ(springs::alertCurve().span(), 0.404);
}

} // namespace
} // namespace lumiq
