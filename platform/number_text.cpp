#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "platform/text.h"

namespace torvanek {
namespace {

/// A magnitude as decimal digits, the point standing behind the first `point` of them.
struct Decimal {
    std::string digits;
    int point = 0;

    /// The digits from place `first` up to `last`, with zeros beyond either end.
    std::string between(int first, int last) const {
        std::string text;
        for (int i = first; i < last; ++i) text += i >= 0 && i < length_of(digits) ? digits[i] : '0';
        return text;
    }
};

/// Without trailing zeros; no digits at all for zero.
Decimal to_decimal(Figure figure) {
    if (figure.value == 0) return {};
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(figure.value),
                                    std::chars_format::scientific, figure.digits - 1)
                          .ptr;
    const std::string text(buffer.cbegin(), end);
    const auto exponent = text.find('e');
    std::string digits = text[0] + text.substr(2, exponent - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(text.substr(exponent + 1)) + 1};
}

/// A double that 15 digits identify shows no more: its sixteenth would turn 9.3 into 9.300000000000001.
Figure without_stray_digit(Figure figure) {
    constexpr int sure_digits = 15;
    std::array<char, 32> buffer{};
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), figure.value, std::chars_format::general, sure_digits)
            .ptr;
    double read_back = 0;
    std::from_chars(buffer.data(), end, read_back);
    if (read_back == figure.value) figure.digits = std::min(figure.digits, sure_digits);
    return figure;
}

Decimal rounded(const Decimal& number, int decimals) {
    const int kept = number.point + decimals;
    if (kept < 0) return {};
    if (kept >= length_of(number.digits)) return number;
    Decimal result{number.digits.substr(0, kept), number.point};
    if (number.digits[kept] < '5') return result.digits.empty() ? Decimal{} : result;

    result.digits.erase(result.digits.find_last_not_of('9') + 1);
    if (result.digits.empty()) return {"1", number.point + 1};
    ++result.digits.back();
    return result;
}

struct PictureField {
    int width = 0;
    int whole_columns = 0;
    int decimals = 0;
    bool has_point = false;
    bool grouped = false;
    bool floating_dollar = false;
};

/// The field with which `pattern` begins. A comma or point that no digit follows is punctuation.
std::optional<PictureField> leading_field(std::string_view pattern) {
    PictureField field{.floating_dollar = pattern.starts_with("$$")};
    if (!field.floating_dollar && !pattern.starts_with('#') && !pattern.starts_with(".#")) return {};

    int at = field.floating_dollar ? 2 : 0;
    const auto next_is = [&](std::string_view text) { return pattern.substr(at).starts_with(text); };
    for (; next_is("#") || next_is(",#") || next_is(",.#"); ++at) field.grouped |= next_is(",");
    field.whole_columns = at;
    field.has_point = next_is(".#");
    if (field.has_point) {
        for (++at; next_is("#"); ++at) ++field.decimals;
    }
    field.width = at;
    return field;
}

std::string fill(const PictureField& field, Figure figure) {
    if (!std::isfinite(figure.value)) return right(blanks(field.width) + "%", field.width);
    const Decimal number = rounded(to_decimal(figure), field.decimals);

    std::string whole = number.between(0, number.point);
    if (field.grouped) {
        for (int at = length_of(whole) - 3; at > 0; at -= 3) whole.insert(at, 1, ',');
    }
    std::string text = figure.value < 0 && !number.digits.empty() ? "-" : "";
    if (field.floating_dollar) text += '$';
    if (whole.empty() && (!field.has_point || length_of(text) < field.whole_columns)) whole = "0";
    text += whole;
    if (field.has_point) text += '.' + number.between(number.point, number.point + field.decimals);
    return length_of(text) > field.width ? '%' + text : blanks(field.width - length_of(text)) + text;
}

int limited(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -1e9, 1e9));
}

}  // namespace

std::string picture(std::string_view pattern, std::initializer_list<Figure> figures) {
    std::string text;
    const Figure* figure = figures.begin();
    while (!pattern.empty()) {
        const auto field = figure == figures.end() ? std::nullopt : leading_field(pattern);
        text += field ? fill(*field, *figure++) : std::string(1, pattern.front());
        pattern.remove_prefix(field ? field->width : 1);
    }
    return text;
}

std::string number_text(Figure figure) {
    if (!std::isfinite(figure.value)) return " %";
    const Decimal number = to_decimal(without_stray_digit(figure));
    if (number.digits.empty()) return " 0";
    const std::string fraction = number.between(number.point, length_of(number.digits));
    return (figure.value < 0 ? '-' : ' ') + number.between(0, number.point) +
           (fraction.empty() ? "" : '.' + fraction);
}

double value_of(std::string_view text) {
    std::string number(text);
    std::erase(number, ' ');
    if (number.starts_with('+') && !number.starts_with("+-")) number.erase(0, 1);
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    return std::isfinite(value) && value != 0 ? value : 0;
}

int nearest_even(double value) {
    return limited(std::nearbyint(value));
}

int whole_part(double value) {
    return limited(std::floor(value));
}

}  // namespace torvanek
