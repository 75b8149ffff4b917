#include "library/common/rounding.h"

#include <cmath>

namespace torvanek {
namespace {

// These are singles, also where the arithmetic is double: stored amounts were rounded with them.
constexpr float negligible = 1E-6F;
constexpr float half_up = 0.500001F;

double round_to(double x, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const double magnitude = std::abs(x) < negligible ? 0 : std::trunc(std::abs(x) * scale + half_up) / scale;
    return x < 0 && magnitude != 0 ? -magnitude : magnitude;
}

int field_decimals(int decimals) {
    return decimals < 1 || decimals > 5 ? 5 : decimals;
}

/// A single is scaled as a double, so that a value which needs no rounding comes back unchanged.
float round_single(float x, int decimals) {
    return static_cast<float>(round_to(x, decimals));
}

}  // namespace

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

int FNFIVESIXTHS(int value) {
    return value - value / 6;
}

}  // namespace torvanek
