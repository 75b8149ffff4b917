/*
 * Judges from environment variables what a terminal can show, and turns a cell's attribute into an
 * escape sequence that suits it. The palette that display_for picks decides which of three
 * builders pen_sequence calls. Each builder returns just the middle of the sequence, led by a
 * semicolon unless it is empty, to fit between the reset and the closing m.
 */
#include "platform/console/display.h"

#include "platform/console/screen.h"
#include "platform/text.h"

namespace torvanek {
namespace {

constexpr int black = 0;
constexpr int blue = 1;
constexpr int bright = 8;
constexpr int blinking = 16;

/// A terminal's numbers for the PC's colours.
constexpr int basic_colors[] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int exact_colors[] = {16, 19, 34, 37, 124, 127, 130, 248, 240, 63, 83, 87, 203, 207, 227, 231};

Palette palette_of(const std::string& terminal) {
    // Tested first, so that linux-256color gets exact colours and not the basic ones of the linux
    // prefix below.
    if (contains(terminal, "256color")) return Palette::exact;
    if (terminal.starts_with("vt") || terminal == "dumb") return Palette::monochrome;
    if (terminal.starts_with("linux") || terminal == "ansi" || terminal == "rxvt") return Palette::basic;
    return Palette::exact;
}

std::string monochrome_codes(int foreground, int background) {
    // Blue is as dark as black; any other background marks its text out.
    if (background > blue || (background == blue && foreground == black)) return ";7";
    // Foreground 8 stays plain, and 9 to 15 turn bold.
    return foreground > bright ? ";1" : "";
}

std::string basic_codes(int foreground, int background) {
    // Foreground 12 on background 1 gives ;1;31;44, since 12 % 8 is 4, which the table turns into
    // 1.
    return (foreground >= bright ? ";1;3" : ";3") + std::to_string(basic_colors[foreground % bright]) + ";4" +
           std::to_string(basic_colors[background]);
}

std::string exact_codes(int foreground, int background) {
    return ";38;5;" + std::to_string(exact_colors[foreground]) + ";48;5;" +
           std::to_string(exact_colors[background]);
}

}  // namespace

Display display_for(const std::function<std::string(const char* name)>& variable) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        // The first variable that is not empty wins, in the order of precedence that POSIX gives
        // them.
        if (locale.empty()) locale = upper_case(variable(name));
    }
    return {.palette = variable("NO_COLOR").empty() ? palette_of(variable("TERM")) : Palette::monochrome,
            .unicode = contains(locale, "UTF-8") || contains(locale, "UTF8")};
}

std::string pen_sequence(std::uint8_t attribute, Palette palette) {
    const auto [foreground, background] = colors_of(attribute);
    const auto codes = palette == Palette::exact   ? exact_codes
                       : palette == Palette::basic ? basic_codes
                                                   : monochrome_codes;
    // The leading 0 clears bold and blinking left by the pen before. Foreground 20 is drawn as 4,
    // with ;5 added for the blinking.
    return "\x1b[0" + codes(foreground % blinking, background) + (foreground >= blinking ? ";5m" : "m");
}

}  // namespace torvanek
