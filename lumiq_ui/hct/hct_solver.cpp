/*
 * Turns a hue, chroma and tone into an sRGB colour, working in linear RGB on a 0 to 100 scale. The
 * tone fixes the luminance Y, and solveToInt first lets findResultByJ look for a colour with the
 * requested hue and chroma. If that fails, bisectToLimit searches the outline of the RGB cube's
 * cross-section at Y: bisectToSegment picks the stretch of outline that spans the hue, and the
 * stretch is then halved at channel boundaries. Both ways share the matrices in tables(), built on
 * first use from the viewing conditions.
 */
#include "lumiq_ui/hct/hct_solver.h"

#include "lumiq_ui/hct/color_math.h"
#include "lumiq_ui/hct/viewing_conditions.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace lumiq::hct_solver {
namespace {

using color_math::Vector3;
using Matrix3 = std::array<Vector3, 3>;

// The weights sum to 1, so linear white (100, 100, 100) has Y 100. They must equal the middle row
// of xyzFromLinrgb in tables().
constexpr Vector3 kYFromLinrgb = {0.2126, 0.7152, 0.0722};
constexpr double kPi = std::numbers::pi;

Vector3 multiply(const Vector3& row, const Matrix3& matrix)
{
    Vector3 out{};
    for (int i = 0; i < 3; ++i)
        out[i] = row[0] * matrix[i][0] + row[1] * matrix[i][1] + row[2] * matrix[i][2];
    return out;
}

// The matrix must be invertible, since each cofactor is divided by the determinant.
Matrix3 inverse(const Matrix3& m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix3 r{};
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    r[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    r[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    r[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    r[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return r;
}

// The solver works in "scaled discount" space: linear RGB taken through XYZ and the CAT16
// cone matrix, discounted by the viewing conditions and scaled by FL / 100, so that the
// chromatic adaptation is a plain power of each component.
struct Tables {
    Matrix3 scaledDiscountFromLinrgb;
    Matrix3 linrgbFromScaledDiscount;
    // Linear values at which a delinearized channel crosses from one integer to the next.
    std::array<double, 255> criticalPlanes;
};

const Tables& tables()
{
    static const Tables instance = [] {
        const ViewingConditions& vc = ViewingConditions::sRgb();
        const Matrix3 xyzFromLinrgb = {{{0.41233895, 0.35762064, 0.18051042},
                                        {0.2126, 0.7152, 0.0722},
                                        {0.01932141, 0.11916382, 0.95034478}}};
        const Matrix3 cat16 = {{{0.401288, 0.650173, -0.051461},
                                {-0.250268, 1.204414, 0.045854},
                                {-0.002079, 0.048952, 0.953127}}};
        Tables t{};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += cat16[row][k] * xyzFromLinrgb[k][col];
                t.scaledDiscountFromLinrgb[row][col] = sum * vc.rgbD[row] * vc.fl / 100.0;
            }
        }
        t.linrgbFromScaledDiscount = inverse(t.scaledDiscountFromLinrgb);
        for (int i = 0; i < 255; ++i) {
            const double normalized = (i + 0.5) / 255.0;
            // The inverse sRGB transfer curve at the half step between i and i + 1. Plane 0 sits
            // at 0.5 / 255 = 0.00196 and gives 0.0152 on the linear branch; plane 10, at 0.0412,
            // is the first on the power branch.
            t.criticalPlanes[i] = normalized <= 0.040449936
                                      ? normalized / 12.92 * 100.0
                                      : std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
        }
        return t;
    }();
    return instance;
}

double sanitizeRadians(double angle)
{
    // fmod keeps the sign of its first argument, so the added four turns bring angles down to -8π
    // into the range 0 to 2π: -π/2 becomes 3π/2.
    return std::fmod(angle + kPi * 8, kPi * 2);
}

double signum(double value)
{
    return value < 0 ? -1.0 : value == 0 ? 0.0 : 1.0;
}

// Compresses the magnitude towards 400 and puts the sign back afterwards, since pow with exponent
// 0.42 has no real result for a negative base. An input of 1 gives 400 / 28.13 = 14.22.
double chromaticAdaptation(double component)
{
    const double af = std::pow(std::abs(component), 0.42);
    return signum(component) * 400.0 * af / (af + 27.13);
}

double inverseChromaticAdaptation(double adapted)
{
    const double adaptedAbs = std::abs(adapted);
    // Solves 400·af / (af + 27.13) for af, so 14.22 gives back 1. A magnitude above 400 would make
    // the quotient negative and pow return NaN; max() turns that case into 0.
    const double base = std::max(0.0, 27.13 * adaptedAbs / (400.0 - adaptedAbs));
    return signum(adapted) * std::pow(base, 1.0 / 0.42);
}

double hueOf(const Vector3& linrgb)
{
    const Vector3 scaled = multiply(linrgb, tables().scaledDiscountFromLinrgb);
    const double rA = chromaticAdaptation(scaled[0]);
    const double gA = chromaticAdaptation(scaled[1]);
    const double bA = chromaticAdaptation(scaled[2]);
    const double a = (11.0 * rA - 12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    return std::atan2(b, a);
}

// True when turning from a towards larger angles meets b before c. With a = 6.0, b = 0.1 and c =
// 1.0 the offsets are 0.38 and 1.28, so the order holds across the zero angle. If a equals c the
// answer is false.
bool areInCyclicOrder(double a, double b, double c)
{
    return sanitizeRadians(b - a) < sanitizeRadians(c - a);
}

bool isBounded(double x)
{
    return 0.0 <= x && x <= 100.0;
}

// The n-th of the (up to) 12 points where the plane of constant Y meets an edge of the linear
// RGB cube.
std::optional<Vector3> nthVertex(double y, int n)
{
    // Each group of four solves one channel while the other two are held at 0 or 100. At Y 50, n =
    // 4 gives G = 50 / 0.7152 = 69.9 with R and B at 0, whereas n = 0 would need R = 235 and
    // yields no point.
    const double kR = kYFromLinrgb[0];
    const double kG = kYFromLinrgb[1];
    const double kB = kYFromLinrgb[2];
    const double coordA = n % 4 <= 1 ? 0.0 : 100.0;
    const double coordB = n % 2 == 0 ? 0.0 : 100.0;
    if (n < 4) {
        const double r = (y - coordA * kG - coordB * kB) / kR;
        return isBounded(r) ? std::optional(Vector3{r, coordA, coordB}) : std::nullopt;
    }
    if (n < 8) {
        const double g = (y - coordB * kR - coordA * kB) / kG;
        return isBounded(g) ? std::optional(Vector3{coordB, g, coordA}) : std::nullopt;
    }
    const double b = (y - coordA * kR - coordB * kG) / kB;
    return isBounded(b) ? std::optional(Vector3{coordA, coordB, b}) : std::nullopt;
}

// Narrows the outline to two vertices whose hues enclose the target, with hue increasing from left
// to right. The first vertex serves as both ends, so the arc is still the full circle; the second
// must cut it without the order test, which is false for equal ends.
std::array<Vector3, 2> bisectToSegment(double y, double targetHue)
{
    Vector3 left{};
    Vector3 right{};
    double leftHue = 0.0;
    double rightHue = 0.0;
    bool initialized = false;
    bool uncut = true;
    for (int n = 0; n < 12; ++n) {
        const std::optional<Vector3> mid = nthVertex(y, n);
        if (!mid)
            continue;
        const double midHue = hueOf(*mid);
        if (!initialized) {
            left = right = *mid;
            leftHue = rightHue = midHue;
            initialized = true;
            continue;
        }
        if (uncut || areInCyclicOrder(leftHue, midHue, rightHue)) {
            uncut = false;
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = *mid;
                rightHue = midHue;
            } else {
                left = *mid;
                leftHue = midHue;
            }
        }
    }
    return {left, right};
}

// Finds the point on the line through source and target where `axis` equals `coordinate`. The two
// must differ on that axis, or t divides by zero.
Vector3 setCoordinate(const Vector3& source, double coordinate, const Vector3& target, int axis)
{
    const double t = (coordinate - source[axis]) / (target[axis] - source[axis]);
    return {source[0] + (target[0] - source[0]) * t, source[1] + (target[1] - source[1]) * t,
            source[2] + (target[2] - source[2]) * t};
}

// Y is linear in RGB, so each point taken between the two ends keeps the requested luminance while
// the hue is narrowed, one axis after another.
Vector3 bisectToLimit(double y, double targetHue)
{
    auto [left, right] = bisectToSegment(y, targetHue);
    double leftHue = hueOf(left);
    for (int axis = 0; axis < 3; ++axis) {
        if (left[axis] == right[axis])
            continue;
        int lPlane;
        int rPlane;
        if (left[axis] < right[axis]) {
            // Rounds outwards so that the planes enclose both ends. Plane i lies at channel value
            // i + 0.5, so a left value of 10.2 gives plane 9 and a right value of 20.7 gives plane
            // 21.
            lPlane = int(std::floor(color_math::trueDelinearized(left[axis]) - 0.5));
            rPlane = int(std::ceil(color_math::trueDelinearized(right[axis]) - 0.5));
        } else {
            lPlane = int(std::ceil(color_math::trueDelinearized(left[axis]) - 0.5));
            rPlane = int(std::floor(color_math::trueDelinearized(right[axis]) - 0.5));
        }
        // Channel values 0 and 255 give planes -1 and 255, which are 256 apart, and eight halvings
        // bring that down to 1. A gap above 1 puts mPlane strictly between the two, so the table
        // index stays within 0 to 254.
        for (int i = 0; i < 8 && std::abs(rPlane - lPlane) > 1; ++i) {
            const int mPlane = int(std::floor((lPlane + rPlane) / 2.0));
            const Vector3 mid = setCoordinate(left, tables().criticalPlanes[mPlane], right, axis);
            const double midHue = hueOf(mid);
            if (areInCyclicOrder(leftHue, targetHue, midHue)) {
                right = mid;
                rPlane = mPlane;
            } else {
                left = mid;
                leftHue = midHue;
                lPlane = mPlane;
            }
        }
    }
    return {(left[0] + right[0]) / 2, (left[1] + right[1]) / 2, (left[2] + right[2]) / 2};
}

std::optional<Argb> findResultByJ(double hueRadians, double chroma, double y)
{
    const ViewingConditions& vc = ViewingConditions::sRgb();
    double j = std::sqrt(y) * 11.0;
    const double tInnerCoeff = 1 / std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    const double eHue = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    for (int round = 0; round < 5; ++round) {
        const double jNormalized = j / 100.0;
        const double alpha = chroma == 0.0 || j == 0.0 ? 0.0 : chroma / std::sqrt(jNormalized);
        const double t = std::pow(alpha * tInnerCoeff, 1.0 / 0.9);
        const double ac = vc.aw * std::pow(jNormalized, 1.0 / vc.c / vc.z);
        const double p2 = ac / vc.nbb;
        const double gamma =
            23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
        const double a = gamma * hCos;
        const double b = gamma * hSin;
        // Inverts the a and b sums of hueOf. With a and b both 0 the three responses are equal,
        // which is a grey.
        const double rA = (460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0;
        const double gA = (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0;
        const double bA = (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0;
        const Vector3 scaled = {inverseChromaticAdaptation(rA), inverseChromaticAdaptation(gA),
                                inverseChromaticAdaptation(bA)};
        const Vector3 linrgb = multiply(scaled, tables().linrgbFromScaledDiscount);
        if (linrgb[0] < 0 || linrgb[1] < 0 || linrgb[2] < 0)
            return std::nullopt;
        const double fnj =
            kYFromLinrgb[0] * linrgb[0] + kYFromLinrgb[1] * linrgb[1] + kYFromLinrgb[2] * linrgb[2];
        if (fnj <= 0)
            return std::nullopt;
        // The fifth round is taken whatever error in Y is left, and an overshoot of up to 0.01 in
        // a channel is let through.
        if (round == 4 || std::abs(fnj - y) < 0.002) {
            if (linrgb[0] > 100.01 || linrgb[1] > 100.01 || linrgb[2] > 100.01)
                return std::nullopt;
            return color_math::argbFromLinrgb(linrgb);
        }
        // Newton step, with 2·fn(j)/j standing in for the derivative.
        j = j - (fnj - y) * j / (2 * fnj);
    }
    return std::nullopt;
}

} // namespace

Argb solveToInt(double hueDegrees, double chroma, double lstar)
{
    // Near black or white the cube's cross-section shrinks to a corner, and without chroma the hue
    // has no effect, so the tone alone decides.
    if (chroma < 0.0001 || lstar < 0.0001 || lstar > 99.9999)
        return color_math::argbFromLstar(lstar);
    hueDegrees = color_math::sanitizeDegrees(hueDegrees);
    const double hueRadians = hueDegrees / 180.0 * kPi;
    // L* 50 gives a Y of about 18.4. The guard above keeps Y strictly between 0 and 100, where the
    // cross-section has vertices to bisect.
    const double y = color_math::yFromLstar(lstar);
    if (const std::optional<Argb> exact = findResultByJ(hueRadians, chroma, y))
        return *exact;
    return color_math::argbFromLinrgb(bisectToLimit(y, hueRadians));
}

} // namespace lumiq::hct_solver
