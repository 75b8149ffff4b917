#pragma once

namespace torvanek {

// Halves round away from zero, and a magnitude below a millionth is 0.

constexpr float half_up = 0.500001F;

/// In single precision, as far as that is exact enough to leave a whole number whole.
float round_single(float x, int decimals, float addend = half_up);

double FNROUND(double x, int decimals);

/// To the cent, in double precision: a single holds 1234.56 as 1234.56006.
inline double cents(double amount) {
    return FNROUND(amount, 2);
}

float FNROUND4(float x);
float FNROUNDWHOLE(float x);

/// For values out of a record: `decimals` outside 1 to 5 counts as 5.
double FNROUNDCVD(double field, int decimals);
float FNROUNDCVS(float field, int decimals);

double FNMAX(double a, double b);
double FNMIN(double a, double b);

/// `low` is inside the range, `high` is not.
bool FNINRANGE(double x, double low, double high);

/// `value` less its whole sixths.
int FNFIVESIXTHS(int value = 0);

}  // namespace torvanek
