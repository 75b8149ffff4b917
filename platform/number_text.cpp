#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace torvanek {
namespace {

/// A magnitude as decimal digits, the point standing behind the first `point` of them.
struct Decimal {
    std::array<char, 32> digits{};
    int length = 0;
    int point = 0;

    bool empty() const { return length == 0; }

    /// Appends the digits from place `first` up to `last`, with zeros beyond either end.
    void append_between(std::string& text, int first, int last) const {
        for (int at = first; at < last;) {
            const bool inside = at >= 0 && at < length;
            const int next = inside ? std::min(length, last) : at < 0 ? std::min(0, last) : last;
            if (inside) {
                text.append(&digits[at], next - at);
            } else {
                text.append(next - at, '0');
            }
            at = next;
        }
    }
};

/// The digits of `text`, which to_chars wrote in scientific form, without trailing zeros.
Decimal from_scientific(std::string_view text) {
    Decimal number;
    const auto exponent = text.find('e');
    for (char digit : text.substr(0, exponent)) {
        if (digit != '.') number.digits[number.length++] = digit;
    }
    while (number.length > 0 && number.digits[number.length - 1] == '0') --number.length;
    const bool below_one = text[exponent + 1] == '-';
    int power = 0;
    std::from_chars(text.data() + exponent + 2, text.data() + text.size(), power);
    number.point = (below_one ? -power : power) + 1;
    return number;
}

/// `magnitude` to `digits` significant digits, in the scientific form of to_chars.
std::string_view scientific(std::array<char, 32>& buffer, double magnitude, int digits) {
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    return {buffer.data(), end};
}

/// Without trailing zeros; no digits at all for zero.
Decimal to_decimal(Figure figure) {
    if (figure.value == 0) return {};
    std::array<char, 32> buffer{};
    return from_scientific(scientific(buffer, std::abs(figure.value), figure.digits));
}

/// The digits of a whole number, the last `decimals` of them behind the point.
Decimal from_whole(std::uint64_t whole, int decimals) {
    Decimal number;
    if (whole == 0) return number;
    const char* end = std::to_chars(number.digits.begin(), number.digits.end(), whole).ptr;
    number.length = static_cast<int>(end - number.digits.begin());
    number.point = number.length - decimals;
    while (number.digits[number.length - 1] == '0') --number.length;
    return number;
}

constexpr std::array<double, 16> powers_of_ten = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

/// `to_decimal` of a whole number that its digits hold exactly; nothing for any other.
std::optional<Decimal> whole_decimal(Figure figure) {
    const double magnitude = std::abs(figure.value);
    if (figure.digits > std::ssize(powers_of_ten) || !(magnitude < powers_of_ten[figure.digits - 1]) ||
        magnitude != std::floor(magnitude))
        return std::nullopt;
    return from_whole(static_cast<std::uint64_t>(magnitude), 0);
}

/// `rounded(to_decimal(figure), decimals)` without writing out the digits of `figure`, where that is sure;
/// nothing elsewhere. The digits of `figure` are a rounding too, and the two roundings can only disagree
/// where the figure lies within a unit of its last digit from a half of the last decimal.
std::optional<Decimal> quickly_rounded(Figure figure, int decimals) {
    if (decimals >= std::ssize(powers_of_ten) || figure.digits > std::ssize(powers_of_ten))
        return std::nullopt;
    const double scaled = std::abs(figure.value) * powers_of_ten[decimals];
    // Below this, the last digit of the figure lies behind the last decimal.
    const double most = 0.99 * powers_of_ten[figure.digits - 1];
    if (!(scaled < most)) return std::nullopt;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    const double doubt = scaled / powers_of_ten[figure.digits - 1];
    if (std::abs(fraction - 0.5) <= doubt) return std::nullopt;
    return from_whole(static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0), decimals);
}

/// As `to_decimal`, except that a double that 15 digits identify shows no more: its sixteenth would turn
/// 9.3 into 9.300000000000001.
Decimal to_decimal_without_stray_digit(Figure figure) {
    constexpr int sure_digits = 15;
    if (const auto whole = whole_decimal(figure)) return *whole;
    if (figure.digits <= sure_digits || figure.value == 0) return to_decimal(figure);
    std::array<char, 32> buffer{};
    const std::string_view sure = scientific(buffer, std::abs(figure.value), sure_digits);
    double read_back = 0;
    std::from_chars(sure.data(), sure.data() + sure.size(), read_back);
    return read_back == std::abs(figure.value) ? from_scientific(sure) : to_decimal(figure);
}

Decimal rounded(const Decimal& number, int decimals) {
    const int kept = number.point + decimals;
    if (kept < 0) return {};
    if (kept >= number.length) return number;
    Decimal result = number;
    result.length = kept;
    if (number.digits[kept] < '5') return result.empty() ? Decimal{} : result;

    while (result.length > 0 && result.digits[result.length - 1] == '9') --result.length;
    if (result.empty()) return {.digits = {'1'}, .length = 1, .point = number.point + 1};
    ++result.digits[result.length - 1];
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

/// Appends the field filled with `figure`.
void fill(std::string& text, const PictureField& field, Figure figure) {
    if (!std::isfinite(figure.value)) {
        text += right(blanks(field.width) + "%", field.width);
        return;
    }
    const auto quick = quickly_rounded(figure, field.decimals);
    const Decimal number = quick ? *quick : rounded(to_decimal(figure), field.decimals);

    std::string filled = figure.value < 0 && !number.empty() ? "-" : "";
    if (field.floating_dollar) filled += '$';
    const int whole_at = length_of(filled);
    number.append_between(filled, 0, number.point);
    if (field.grouped) {
        for (int at = length_of(filled) - 3; at > whole_at; at -= 3) filled.insert(at, 1, ',');
    }
    if (length_of(filled) == whole_at && (!field.has_point || whole_at < field.whole_columns)) filled += '0';
    if (field.has_point) {
        filled += '.';
        number.append_between(filled, number.point, number.point + field.decimals);
    }
    if (length_of(filled) > field.width) {
        text += '%';
    } else {
        text.append(field.width - length_of(filled), ' ');
    }
    text += filled;
}

int limited(double whole) {
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -1e9, 1e9));
}

}  // namespace

std::string picture(std::string_view pattern, std::initializer_list<Figure> figures) {
    std::string text;
    text.reserve(pattern.size());
    const Figure* figure = figures.begin();
    while (!pattern.empty()) {
        const auto field = figure == figures.end() ? std::nullopt : leading_field(pattern);
        if (field) {
            fill(text, *field, *figure++);
        } else {
            text += pattern.front();
        }
        pattern.remove_prefix(field ? field->width : 1);
    }
    return text;
}

std::string number_text(Figure figure) {
    if (!std::isfinite(figure.value)) return " %";
    const Decimal number = to_decimal_without_stray_digit(figure);
    if (number.empty()) return " 0";
    std::string text(1, figure.value < 0 ? '-' : ' ');
    number.append_between(text, 0, number.point);
    if (number.point < number.length) {
        text += '.';
        number.append_between(text, number.point, number.length);
    }
    return text;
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
