/*
 * Two fixed tables give the names, control strings and page length of sixteen printer types.
 * `printer_list` picks the table for the running program, and `current_type` turns the stored
 * `printer_type` into a place in it, counted from 1, or into 0 for no printer.
 * `set_control_strings` copies the strings found at that place into the shared block, so
 * `printer_type` must be set before it is called.
 */
#include "library/printing/printer_models.h"

namespace torvanek {
namespace {

// Codes are written in octal, as three digits: \033 is the escape character.

constexpr PrinterCodes okidata = {
    {"\035", "\036"}, {"\037", "\036"}, {"\037", "\035"}, {"\033T", "\033I"}, {"\034", "\036"}};
constexpr PrinterCodes toshiba = {{"\033[", "\033]"},
                                  {"\033!", "\033\""},
                                  {"\033[\033!", "\033\""},
                                  {"\033K4", "\033M"},
                                  {"\033E10", "\033E12"}};
constexpr PrinterCodes epson = {
    {"\017", "\022"}, {"\016", "\024"}, {"\016", "\024"}, {"\033G", "\033H"}, {"\033M", "\033P"}};
constexpr PrinterCodes pro_printer = {
    {"\017", "\022"}, {"\016", "\024"}, {"\016", "\024"}, {"\033G", "\033H"}, {"\033:", "\022"}};
constexpr PrinterCodes c_itoh = {
    {"\033Q", "\033N"}, {"\016", "\017"}, {"\016", "\017"}, {"\033!", "\033\""}, {"\033E", "\033N"}};
// The last two pairs are left out and so are empty: choosing this printer clears the double strike
// and pitch strings in the shared block.
constexpr PrinterCodes citizen_idp = {{"\017", "\016"}, {"\016", "\017"}, {"\016", "\017"}};
constexpr PrinterCodes star_sp300 = {
    {"\033M", "\033P"}, {"\016", "\024"}, {"\016", "\024"}, {"\033E", "\033F"}, {"\033P", "\033P"}};
constexpr PrinterCodes star_sp600 = {{"\017", "\022"}, {"\033\016", "\024"}, {"\033\016", "\024"}};
constexpr PrinterCodes mannesmann = {{"[6w", "[4w"}, {"[0w", "[4w"}, {"[2w", "[6w"}};

// Switching off a condensed title sends the same string that switches condensed print on, so the
// text after such a title is condensed again, not normal. The title pair returns to normal print
// instead.
constexpr PrinterCodes laser_jet_4 = {.condensed = {"\033&k2S", "\033&k0S"},
                                      .title = {"\033(s\024H", "\033&k0S"},
                                      .condensed_title = {"\033(s\010H", "\033&k2S"},
                                      .narrow_pitch = {"\033&k4S", "\033&k0S"}};
constexpr PrinterCodes laser_jet_ii = {.condensed = {"\033&k2S\012", "\033&k0S"},
                                       .title = {"\033(s10h3B", "\033(s16h3B"},
                                       .condensed_title = {"\033(s10h3B", "\033(s16h3B"},
                                       .narrow_pitch = {"\033(s12H", "\033(s10H"}};
constexpr PrinterCodes laser_jet = {.condensed = laser_jet_ii.condensed,
                                    .title = laser_jet_ii.title,
                                    .condensed_title = laser_jet_ii.condensed_title,
                                    .narrow_pitch = {"\033&k2S", "\033&k0S"}};
constexpr PrinterCodes canon = {.condensed = {"\033('$2\033[?1666 K", "\033(%$2\033[0 K"},
                                .title = {"\033[100;200 B", "\033[100;100 B"},
                                .condensed_title = {"\033[100;200 B", "\033[100;100 B"},
                                .narrow_pitch = {"\033[1 K\033[2y", "\033(%$2\033[0 K"}};

// Replaces the 66 lines that `PrinterModel` assumes. The tables are filled by position, so an
// entry that gives a page length must give a short name before it.
constexpr int laser_page = 60;
constexpr std::string_view eject_page = "\033&l0H";

// The order is part of the data: `printer_type` holds the place, so moving an entry would turn a
// stored type into another printer. "Print to Screen" must stay fifteenth and "User Defined
// Printer" sixteenth, to match `screen_printer` and `user_defined_printer`. Entries without codes,
// such as the sixth, have empty control strings.
constexpr PrinterList usual_printers = {{
    {"Okidata Printer", okidata},
    {"Hewlett Packard Laser Jet 4 Printer", laser_jet_4, "HP Laser 4 Printer", laser_page},
    {"Toshiba Printer", toshiba},
    {"Epson compatible Printer", epson},
    {"Hewlett Packard Laser Jet II Printer", laser_jet_ii, "HP Laser II Printer", laser_page, eject_page},
    {"Word Processing Printer"},
    {"IBM Pro Printer", pro_printer},
    {"C. Itoh Printer", c_itoh},
    {"Citizen IDP-35XX Printer", citizen_idp},
    {"DH Technologies Printer", pro_printer},
    {"Star SP300 Printer", star_sp300},
    {"Star SP600 Printer", star_sp600},
    {"Star DP8340RC Printer", star_sp300},
    {"Canon LBP-8III Laser Beam Printer", canon, "Canon Laser Printer", laser_page},
    {"Print to Screen"},
    {"User Defined Printer"},
}};

// The same type can mean another printer here: 2 is the Mannesmann, but the Laser Jet 4 in the
// usual list. A type therefore has a meaning only together with the list of the running program.
constexpr PrinterList duty_rebates_printers = {{
    {"Okidata Printer", okidata},
    {"Mannesmann Tally Printer", mannesmann, "Mannesmann Printer"},
    {"Toshiba Printer", toshiba},
    {"Epson Printer", epson},
    {"Hewlett Packard Laser Jet Printer", laser_jet, "HP Laser Printer", laser_page},
    {"Word Processing Printer"},
    {"IBM Pro Printer", pro_printer},
    {"C. Itoh Printer", c_itoh},
    {"Roland Printer", epson},
    {"Panasonic Printer", epson},
    {"Fujitsu Printer", epson},
    {"Star Printer", epson},
    {"Citizen Printer", epson},
    {"Canon LBP-8III Laser Beam Printer", canon, "Canon Laser Printer", laser_page},
    {"Print to Screen"},
    {"User Defined Printer"},
}};

}  // namespace

const PrinterList& printer_list(const ProgramRun& running) {
    return running.second_build() ? duty_rebates_printers : usual_printers;
}

// For example, -4 gives 4, both 99 and -99 give 16, and 40, which has no place in the list, gives
// 0. Callers must rule out 0 before they index a list with the type minus one.
int current_type(const SHAREDBLOCK& shared) {
    const int type = std::abs(shared.printer_type);
    if (type == stored_user_defined_printer) return user_defined_printer;
    return type <= user_defined_printer ? type : 0;
}

// Without a printer the result still has the default form length of 66, so callers can use its
// name and length without a check of their own.
PrinterModel current_printer(const Station& station) {
    const int type = current_type(station.shared);
    return type == 0 ? PrinterModel{} : printer_list(station.running)[type - 1];
}

// The strings are overwritten even when the new printer has none for a mode, so no code of the
// printer before it stays behind. With type 0 or the user-defined printer nothing is touched.
void set_control_strings(SHAREDBLOCK& shared, const PrinterList& printers) {
    const int type = current_type(shared);
    if (type == 0 || type == user_defined_printer) return;
    const auto set = [](std::string& on, std::string& off, PrinterCodes::Switch codes) {
        on = codes.on;
        off = codes.off;
    };
    const PrinterCodes& codes = printers[type - 1].codes;
    set(shared.printer_condensed_on, shared.printer_condensed_off, codes.condensed);
    set(shared.printer_title_on, shared.printer_title_off, codes.title);
    set(shared.printer_condensed_title_on, shared.printer_condensed_title_off, codes.condensed_title);
    set(shared.printer_code_7, shared.printer_code_8, codes.double_strike);
    set(shared.printer_12cpi, shared.printer_10cpi, codes.narrow_pitch);
}

}  // namespace torvanek
