#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace torvanek {

/// A number with the digits that its type is good for: 7 for a single, 16 otherwise.
struct Figure {
    Figure(float single) : value(single), digits(7) {}
    Figure(double number) : value(number), digits(16) {}
    Figure(int number) : value(number), digits(16) {}

    double value;
    int digits;
};

/// Literal text with its fields filled by `figures`, in order.
///
/// In a field `#` is a digit, `.` the point, a `,` before the point groups thousands, and a leading `$$`
/// is a dollar sign that floats; each takes one column. Halves round away from zero, a value that rounds
/// to zero has no sign, and one that does not fit is printed whole behind a `%`.
std::string picture(std::string_view pattern, std::initializer_list<Figure> figures);

/// The fewest digits that show the number, behind a blank or a minus sign: " 12.5", "-.5", " 0".
std::string number_text(Figure figure);

template <class... Numbers>
std::string picture(std::string_view pattern, const Numbers&... numbers) {
    return picture(pattern, {Figure(+numbers)...});
}

template <class Number>
std::string number_text(const Number& number) {
    return number_text(Figure(+number));
}

/// The longest leading number of a typed text, blanks ignored; 0 when there is none. Always finite.
double value_of(std::string_view text);

// Whole numbers stop at a thousand million either way, so that damaged data cannot overflow an int.

/// The nearest whole number, halves going to the even one.
int nearest_even(double value);

/// The largest whole number that is not above `value`.
int whole_part(double value);

}  // namespace torvanek
