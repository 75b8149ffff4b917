#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/files.h"

namespace torvanek {

/// One pair of division and profit centre, as `SYSPARAM` stores it.
struct DivisionRecord {
    Text<2> division;
    Text<29> division_name;
    Single tax1_rate;
    Single tax2_rate;
    Text<2> profit_center;
    Text<29> profit_center_name;
    /// "Y": one tax is charged on the amount plus the other tax.
    Text<1> tax_on_tax;
    Reserved<2> reserved;

    /// Only "Y" says so: a blank flag charges each tax on the amount alone, on every screen and form.
    bool charges_tax_on_tax() const { return tax_on_tax == "Y"; }
};
static_assert(sizeof(DivisionRecord) == 73);

constexpr int periods_per_year = 12;
constexpr int open_fiscal_years = 3;

struct FiscalYear {
    /// YYMMDD; empty for a period that is not open.
    std::array<std::string, periods_per_year> period_end_dates;
    /// Two characters that name the year's files.
    std::string year_code;
};

struct ControlStrings {
    std::string printer_condensed_on;
    std::string printer_condensed_off;
    std::string printer_title_on;
    std::string printer_title_off;
    std::string printer_condensed_title_on;
    std::string printer_condensed_title_off;
    /// Double strike on and off.
    std::string printer_code_7;
    std::string printer_code_8;
    std::string printer_12cpi;
    std::string printer_10cpi;
};

/// The saved answers of the printer set-up.
struct PortSettings {
    int form_length = 66;
    bool condensed = false;
    /// Forms print at 12 characters per inch unless their layout says 10.
    bool forms_pitch = false;
};

// What the numbers and texts that programs hand to each other mean.

/// In `job_record`, from posting and invoice printing: print the posted document without asking.
inline constexpr RecordNumber print_at_once = -1;

// The `run_mode`s.
inline constexpr std::string_view credit_note_run = "CN";
inline constexpr std::string_view order_run = "IV";
/// The module menu returns to the master menu.
inline constexpr std::string_view master_menu_run = "ROOTMENU";
/// The utilities run the removal of printed documents at once.
inline constexpr std::string_view removal_run = "1";

/// The state of the user's work, which survives every hand-over but the one to the master program.
struct SHAREDBLOCK : ControlStrings {
    std::string program_suffix;
    /// "C", "U" or "B": wording, the home currency and the tax-on-tax rule.
    std::string country_code = "C";
    std::string company_name;
    /// One digit, "9" being the highest.
    std::string user_level = "9";
    std::string scramble_key = "TRVK";
    std::string data_drive;
    std::string data_directory;
    /// The value of the foreign currency.
    float exchange_rate = 1;
    int gl_account_length = 6;
    // "Y" or "N": read them through `has_job_costing`, `keeps_one_location` and
    // `writes_inventory_transactions`. Every program that looks an item up reads `single_location`.
    std::string job_costing = "N";
    std::string single_location = "Y";
    std::string inventory_transactions = "Y";
    /// How long a file in use is retried before the user is asked; 0 means 20.
    int lock_wait_seconds = 0;

    std::string accounting_date;
    /// 1 to 36.
    int current_period = 0;
    /// The period of the date that `SPDATE` accepted last; 0 when it lies in none.
    int date_period = 0;
    std::array<FiscalYear, open_fiscal_years> fiscal_years;

    std::vector<DivisionRecord> division_records;
    std::string current_division;
    std::string current_division_name;
    std::string current_profit_center;
    float division_tax1_rate = 0;
    float division_tax2_rate = 0;

    std::string calling_program;
    /// `credit_note_run`, `order_run`, `master_menu_run` or `removal_run`.
    std::string run_mode;
    RecordNumber billto_record = 0;
    RecordNumber customer_record = 0;
    RecordNumber order_record = 0;
    RecordNumber body_record = 0;
    /// The job that job costing started order entry for, or `print_at_once`.
    RecordNumber job_record = 0;
    bool existing_order = false;
    bool confirmation_request = false;
    double customer_balance = 0;
    std::string work_file_stamp;

    /// The place in the printer list; negative while a program may print to the screen.
    int printer_type = 6;
    std::string printer_port = "LPT1";
    PortSettings port_settings;
    bool condensed_reports = false;
    bool print_to_screen = false;
    /// The printer's control strings while `print_to_screen` keeps them out of a report file.
    ControlStrings strings_set_aside;
    int form_length = 66;

    bool color_display = true;
    int color_background = 1;
    /// The border is not drawn; the serial grid writes its figures in this colour.
    int color_border = 1;
    int color_frame = 11;
    int color_window_fore = 1;
    int color_window_back = 7;
    int color_normal = 7;
    int color_highlight = 14;
    int color_input = 15;
    int color_message = 14;

    // Double lines, for the frames of screens.
    char box_top_left = '\xC9', box_top_right = '\xBB', box_bottom_left = '\xC8', box_bottom_right = '\xBC';
    char box_tee_top = '\xCB', box_tee_right = '\xB9', box_tee_bottom = '\xCA', box_tee_left = '\xCC';
    char box_vertical = '\xBA', box_horizontal = '\xCD', box_cross = '\xCE';
    // Single lines, for windows and the columns of grids.
    char line_top_left = '\xDA', line_top_right = '\xBF', line_bottom_left = '\xC0',
         line_bottom_right = '\xD9';
    char line_tee_top = '\xC2', line_tee_right = '\xB4', line_tee_bottom = '\xC1', line_tee_left = '\xC3';
    char line_vertical = '\xB3', line_horizontal = '\xC4', line_cross = '\xC5';
    // Where a single line meets a double one.
    char joint_tee_top = '\xD1', joint_tee_right = '\xB6', joint_tee_bottom = '\xCF', joint_tee_left = '\xC7';
    char joint_cross = '\xD8';

    int division_count() const { return static_cast<int>(division_records.size()); }
    bool credit_note_mode() const { return run_mode == credit_note_run; }

    bool has_job_costing() const { return job_costing == "Y"; }
    /// Whether every item has one stock location, so that items are keyed by their code alone.
    bool keeps_one_location() const { return single_location == "Y"; }
    /// For this program and those after it.
    void key_items_by_location() { single_location = "N"; }
    bool writes_inventory_transactions() const { return inventory_transactions == "Y"; }

    /// `code` with the program suffix.
    std::string program_name(std::string_view code) const { return std::string(code) + program_suffix; }
    bool called_by(std::string_view code) const { return calling_program == program_name(code); }
    bool called_by_job_costing() const { return calling_program.starts_with("JB"); }
    void set_calling_program(std::string_view code) { calling_program = program_name(code); }

    /// Sets `color_display` and the colours for a terminal without colour.
    void use_monochrome();
};

}  // namespace torvanek
