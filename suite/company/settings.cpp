/*
 * Builds the Settings that a station starts with out of one table, in which each setting has its
 * name, field, default and check. read_settings stores the defaults, applies the lines of the
 * settings file and then the overrides, and last derives the calendar, the folder and the
 * printer's control strings. The derived values depend on several settings at once, so they wait
 * until all lines are in. starting_division comes later still, as it needs the company's division
 * table.
 */
#include "suite/company/settings.h"

#include <algorithm>
#include <variant>

#include "library/dates/dates.h"
#include "library/dates/fiscal_periods.h"
#include "library/printing/printer_models.h"
#include "library/printing/printer_setup.h"
#include "suite/bad_input.h"
#include "suite/company/values.h"

namespace torvanek::suite {
namespace {

struct Setting {
    std::string name;
    // The type of the member decides which store overload converts the value, so a setting of a
    // new type needs an alternative here and an overload to match.
    std::variant<std::string Settings::*, int Settings::*, float Settings::*, bool Settings::*> field;
    std::string default_value;
    Check check;
    /// Paths and commands are for the operating system, and stay in its encoding.
    bool verbatim = false;
    /// Turns a value written for people into what is stored.
    std::string (*stored_as)(std::string_view value) = nullptr;
};

/// A printer of the company's own, whose control strings are settings: `printer_type = 16`.
Check printer() {
    return {"a whole number from 1 to 14, or 16 for the printer of the control strings",
            [listed = whole_number(1, 14).accepts](std::string_view value) {
                // The listed types are tested as a number and the user-defined one as text: 14 and
                // 16 pass, 15 does not.
                return listed(value) || value == std::to_string(user_defined_printer);
            }};
}

// value() throws when the notation is malformed. The check of these settings runs the same
// conversion beforehand, and the empty default converts to no bytes.
std::string control_bytes_of(std::string_view value) {
    return control_bytes(value).value();
}

// The member belongs to a base of Settings, and the cast makes it a member of Settings, which is
// what the variant holds.
Setting control_string(const std::string& name, std::string ControlStrings::*field) {
    return {name,
            static_cast<std::string Settings::*>(field),
            "",
            {"character codes and \"texts\" between blanks",
             [](std::string_view value) { return control_bytes(value).has_value(); }},
            true,
            control_bytes_of};
}

Check month() {
    // A month is valid when its first day is: 9602 is tested as 960201, and 9613 fails as 961301.
    return {"a month, as YYMM",
            [](std::string_view value) { return is_valid_date(std::string(value) + "01"); }};
}

Setting port(const std::string& name, std::string Settings::*field) {
    // A lone | is refused, because no command follows it.
    const auto leads_somewhere = [](std::string_view value) { return !value.empty() && value != "|"; };
    return {name, field, "printed", {"a folder, or | and a command", leads_somewhere}, true};
}

/// An empty default is worked out from the other settings or from the data files.
std::vector<Setting> all_settings() {
    return {
        {"company_name", &Settings::company_name, "Torvanek", text(1, 50)},
        {"country_code", &Settings::country_code, "C", one_of({"C", "U", "B"})},
        {"user_level", &Settings::user_level, "9", one_of({"1", "2", "3", "4", "5", "6", "7", "8", "9"})},
        {"first_period", &Settings::first_period, "9601", month()},
        {"accounting_date", &Settings::accounting_date, "", date()},
        {"current_division", &Settings::current_division, "", text(1, 2)},
        {"current_profit_center", &Settings::current_profit_center, "", text(1, 2)},
        {"exchange_rate", &Settings::exchange_rate, "1", number(0, 9999)},
        {"gl_account_length", &Settings::gl_account_length, "6", whole_number(1, 6)},
        {"job_costing", &Settings::job_costing, "N", yes_or_no()},
        {"single_location", &Settings::single_location, "Y", yes_or_no()},
        {"inventory_transactions", &Settings::inventory_transactions, "Y", yes_or_no()},
        {"lock_wait_seconds", &Settings::lock_wait_seconds, "20", whole_number(0, 3600)},
        {"printer_type", &Settings::printer_type, "6", printer()},
        control_string("printer_condensed_on", &ControlStrings::printer_condensed_on),
        control_string("printer_condensed_off", &ControlStrings::printer_condensed_off),
        control_string("printer_title_on", &ControlStrings::printer_title_on),
        control_string("printer_title_off", &ControlStrings::printer_title_off),
        control_string("printer_condensed_title_on", &ControlStrings::printer_condensed_title_on),
        control_string("printer_condensed_title_off", &ControlStrings::printer_condensed_title_off),
        control_string("printer_double_strike_on", &ControlStrings::printer_code_7),
        control_string("printer_double_strike_off", &ControlStrings::printer_code_8),
        control_string("printer_12cpi", &ControlStrings::printer_12cpi),
        control_string("printer_10cpi", &ControlStrings::printer_10cpi),
        {"form_length", &Settings::form_length, "66", whole_number(3, 99)},
        {"condensed_reports", &Settings::condensed_reports, "N", yes_or_no()},
        {"forms_pitch", &Settings::forms_pitch, "N", yes_or_no()},
        port("lpt1", &Settings::lpt1),
        port("lpt2", &Settings::lpt2),
        port("com1", &Settings::com1),
        port("com2", &Settings::com2),
        {"scramble_key", &Settings::scramble_key, SHAREDBLOCK().scramble_key, text(4, 4)},
        {"run_mode", &Settings::run_mode, "IV", one_of({"IV", "CN", "1"})},
        {"calling_program", &Settings::calling_program, "MENU", text(4, 4)},
    };
}

void store(std::string& field, const std::string& value) {
    field = value;
}

// Without this overload a bool would go to the number template below, which throws for Y and N.
void store(bool& field, const std::string& value) {
    field = value == "Y";
}

// value() throws for a text that is no number. Assigned values have passed their check by now, but
// defaults are stored unchecked, so a numeric default in the table has to be a number.
template <class Number>
void store(Number& field, const std::string& value) {
    field = static_cast<Number>(number_in(value).value());
}

void store(Settings& settings, const Setting& setting, const std::string& value) {
    // A conversion of the setting's own comes first, then the verbatim mark; what has neither is
    // converted to the code page.
    const std::string stored = setting.stored_as  ? setting.stored_as(value)
                               : setting.verbatim ? value
                                                  : in_code_page(value);
    std::visit([&](auto field) { store(settings.*field, stored); }, setting.field);
}

/// Returns the name of the setting. An empty value brings back the default.
std::string assign(Settings& settings, const std::vector<Setting>& table, const TextLine& line) {
    // The first equals sign divides the line, so a value may contain more of them: "lpt1 = | lpr
    // -o a=b" gives lpt1 the value "| lpr -o a=b".
    const auto equals = line.text.find('=');
    if (equals == std::string::npos) throw BadInput(line.place, "a setting is written as name = value");
    std::string name = trim(line.text.substr(0, equals));
    const std::string value = trim(line.text.substr(equals + 1));
    const auto setting =
        std::find_if(table.begin(), table.end(), [&](const Setting& known) { return known.name == name; });
    if (setting == table.end()) throw BadInput(line.place, "there is no setting '" + name + "'");
    // An empty value skips the check, since many checks would refuse it although it stands for the
    // default.
    if (!value.empty()) setting->check.apply(line.place, name, value);
    store(settings, *setting, value.empty() ? setting->default_value : value);
    return name;
}

// Puts the overrides behind the lines of the file. A later assignment replaces an earlier one, so
// this order is what lets an override win.
std::vector<TextLine> assignments(const CompanyTexts& texts, const std::vector<std::string>& overrides) {
    std::vector<TextLine> lines;
    // For example, "company_name = Store #4 # main" is cut to "company_name = Store #4".
    for (const auto& [place, text] : texts.lines_of(settings_file)) {
        // Behind a value, only a # between blanks begins a comment: "Store #4" is a name.
        if (!trim(text).starts_with('#')) lines.push_back({place, text.substr(0, text.find(" # "))});
    }
    // Overrides are not searched for comments, so a # between blanks is part of the value here.
    for (const std::string& text : overrides) lines.push_back({"--set " + text, text});
    return lines;
}

// Works in a fixed order: the date is tested against the fiscal years, and its period is looked up
// once it has passed. With first_period 9601 and no accounting_date, the date becomes 960101.
void open_calendar(Settings& settings, const std::string& date_place) {
    settings.fiscal_years = calendar_fiscal_years(settings.first_period);
    if (settings.accounting_date.empty()) settings.accounting_date = settings.first_period + "01";
    if (!within_fiscal_years(settings, settings.accounting_date)) {
        throw BadInput(date_place, "accounting_date " + settings.accounting_date +
                                       " is outside the three fiscal years from first_period " +
                                       settings.first_period);
    }
    settings.current_period = fiscal_period(settings, settings.accounting_date);
}

}  // namespace

Settings read_settings(const CompanyTexts& texts, const std::vector<std::string>& overrides) {
    const std::vector<Setting> table = all_settings();
    Settings settings;
    // Defaults go in first, so that a setting which no line mentions still has its value.
    for (const Setting& setting : table) store(settings, setting, setting.default_value);

    std::string date_place;
    for (const TextLine& line : assignments(texts, overrides)) {
        // A wrong date or division shows only after all lines are read, so the place of the last
        // line that set it is kept for the message. Division and profit centre share one place.
        const std::string name = assign(settings, table, line);
        if (name == "accounting_date") date_place = line.place;
        if (name == "current_division" || name == "current_profit_center")
            settings.division_place = line.place;
    }

    open_calendar(settings, date_place);
    // An absolute path stays right when the working directory changes.
    settings.data_directory = std::filesystem::absolute(texts.folder);
    settings.port_settings = {settings.form_length, settings.condensed_reports, settings.forms_pitch};
    // The printer of the control strings keeps them; every other type has its own.
    if (settings.printer_type == user_defined_printer) settings.printer_type = stored_user_defined_printer;
    // Comes after printer_type has its final value, because the control strings depend on it.
    set_control_strings(settings);
    return settings;
}

// The result points into the given vector and is valid as long as that is left unchanged. With
// division 02 set and no profit centre, the first record of division 02 is taken, whatever its
// centre; with neither set, the first record of all.
const DivisionRecord* starting_division(const Settings& settings,
                                        const std::vector<DivisionRecord>& divisions) {
    const std::string& division = settings.current_division;
    const std::string& centre = settings.current_profit_center;
    for (const DivisionRecord& record : divisions) {
        if ((division.empty() || record.division == division) &&
            (centre.empty() || record.profit_center == centre)) {
            return &record;
        }
    }
    // A company without divisions is no error here, even when a division is set.
    if (divisions.empty()) return nullptr;
    throw BadInput(settings.division_place,
                   "the company has no division" + (division.empty() ? "" : " '" + division + "'") +
                       (centre.empty() ? "" : " with profit centre '" + centre + "'"));
}

std::vector<std::pair<std::string, std::string>> setting_summaries() {
    std::vector<std::pair<std::string, std::string>> summaries;
    for (const Setting& setting : all_settings()) {
        const std::string& usual = setting.default_value;
        // form_length, for one, reads "a whole number from 3 to 99 (66)". An empty default adds no
        // brackets.
        summaries.emplace_back(setting.name,
                               setting.check.wanted + (usual.empty() ? "" : " (" + usual + ")"));
    }
    return summaries;
}

}  // namespace torvanek::suite
