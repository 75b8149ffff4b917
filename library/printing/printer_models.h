#pragma once

#include <array>
#include <string_view>

#include "library/station.h"

namespace torvanek {

// A printer's type is its place in the list, from 1.

constexpr int screen_printer = 15;
constexpr int user_defined_printer = 16;
/// How `printer_type` holds the user-defined printer.
constexpr int stored_user_defined_printer = 99;

/// The control strings of a printer, each pair switching on and off.
struct PrinterCodes {
    struct Switch {
        std::string_view on;
        std::string_view off;
    };

    Switch condensed;
    Switch title;
    Switch condensed_title;
    Switch double_strike;
    /// On is 12 characters per inch, off is 10.
    Switch narrow_pitch;
};

struct PrinterModel {
    std::string_view list_entry;
    PrinterCodes codes;
    /// Empty when the list entry is short enough.
    std::string_view short_name;
    int default_form_length = 66;
    std::string_view end_of_job;

    /// As the ready line names it.
    std::string name() const { return std::string(short_name.empty() ? list_entry : short_name); }
};

using PrinterList = std::array<PrinterModel, user_defined_printer>;

/// The running program's list. Duty rebates has its own, in which some types are other printers.
const PrinterList& printer_list(const ProgramRun& running);

/// The type that `printer_type` stands for, whatever its sign; 0 when no printer is set up.
int current_type(const SHAREDBLOCK& shared);

/// The printer that is set up; one without a name or control strings when there is none.
PrinterModel current_printer(const Station& station);

/// Those of the user-defined printer are the installation's, and stay as they are.
void set_control_strings(SHAREDBLOCK& shared, const PrinterList& printers);

}  // namespace torvanek
