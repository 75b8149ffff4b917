/*
 * Rounds by scaling the magnitude, adding slightly more than a half, truncating and scaling back.
 * Singles stay in single precision while the scaled value is small enough and go through double
 * beyond that. The sign is put back last, so negative values mirror positive ones.
 */
#include "library/common/rounding.h"

#include <cmath>

namespace torvanek {
namespace {

// A single, like `half_up`, also where the arithmetic is double.
constexpr float negligible = 1E-6F;

int field_decimals(int decimals) {
    return decimals < 1 || decimals > 5 ? 5 : decimals;
}

// The excess in `addend` makes up for binary fractions that fall just short of a half: 2.675 to 2
// decimals scales to 267.49999999999994, and still becomes 2.68.
template <class Real>
Real round_to(Real x, int decimals, float addend = half_up) {
    Real scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const Real magnitude = std::abs(x) < negligible ? 0 : std::trunc(std::abs(x) * scale + addend) / scale;
    // A negative value that rounds to nothing returns plain 0, not -0.
    return x < 0 && magnitude != 0 ? -magnitude : magnitude;
}

}  // namespace

float round_single(float x, int decimals, float addend) {
    // Beyond this a single cannot hold the half that is added, and 1001 would round to 1001.0001.
    constexpr double largest_scaled = 1 << 22;
    // 1001 to 4 decimals scales to 10010000, above 4194304, and so takes the double path.
    if (std::abs(x) * std::pow(10, decimals) < largest_scaled) return round_to(x, decimals, addend);
    return static_cast<float>(round_to<double>(x, decimals, addend));
}

double FNROUND(double x, int decimals) {
    return round_to(x, decimals);
}

float FNROUND4(float x) {
    return round_single(x, 4);
}

float FNROUNDWHOLE(float x) {
    return round_single(x, 0);
}

double FNROUNDCVD(double field, int decimals) {
    return round_to(field, field_decimals(decimals));
}

float FNROUNDCVS(float field, int decimals) {
    return round_single(field, field_decimals(decimals));
}

double FNMAX(double a, double b) {
    return a > b ? a : b;
}

double FNMIN(double a, double b) {
    return a < b ? a : b;
}

bool FNINRANGE(double x, double low, double high) {
    return low <= x && x < high;
}

// 20 gives 17, as 20 / 6 truncates to 3.
int FNFIVESIXTHS(int value) {
    return value - value / 6;
}

}  // namespace torvanek
