/*
 * Leads the user from the ready line through the printer menu and the settings window, and leaves
 * the printer directed to a port or a file. `SPREADY` either opens the set-up at once or loops in
 * `confirm_printer`, where one key confirms, one cancels and one enters `run_setup`. All steps
 * work on the shared block: the sign of `printer_type` permits the screen, its size names the
 * printer, and `print_to_screen` tells whether a port is still to be opened. Cancelling normally
 * leaves by throwing `Leave`, so code after `SPREADY` may not run.
 */
#include "library/printing/printer_setup.h"

#include "library/printing/destinations.h"
#include "library/printing/printer_models.h"
#include "library/printing/settings_window.h"
#include "library/printing/setup_variant.h"
#include "library/program.h"
#include "library/screen/messages.h"
#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"
#include "library/windows/option_window.h"
#include "platform/number_text.h"

namespace torvanek {
namespace {

// 17, the place of the entry that `offer_printers` adds below the sixteen printers. It is no index
// into a printer list.
constexpr int no_change = user_defined_printer + 1;
constexpr int cancelled_column = 22;

Position centred_on(int row, std::string_view text) {
    return {row, nearest_even((Screen::columns - length_of(text)) / 2.0)};
}

/// The sign, which permits the screen, stays as it is.
void set_printer_type(SHAREDBLOCK& shared, int type) {
    // The user-defined printer is stored as 99, not 16: choosing it while `printer_type` is -4
    // gives -99, and while it is 4 gives 99.
    const int stored = type == user_defined_printer ? stored_user_defined_printer : type;
    shared.printer_type = shared.printer_type < 0 ? -stored : stored;
}

/// The chosen entry of the printer menu, or `no_change`.
int offer_printers(Station& station, const ReadyLine& ready) {
    OptionWindow window = {.title = "P R I N T E R S", .style = OptionStyle::lettered};
    for (const PrinterModel& printer : printer_list(station.running))
        window.options.emplace_back(printer.list_entry);
    window.options.emplace_back(ready.access == SetupAccess::at_once ? "Return to previous menu"
                                                                     : "No change");
    const int type = current_type(station.shared);
    // A stored type that is not in the list highlights the last entry, while a `printer_type` of 0
    // passes 0 on. A choice of 0 from the window counts as no change.
    window.highlighted = type == 0 && station.shared.printer_type != 0 ? no_change : type;
    const int choice = SPOPTWIN(station, window).choice;
    return choice == 0 ? no_change : choice;
}

// The result is false in every case, so that a caller can refuse and return in one statement. Keys
// other than the space are read and dropped.
bool refuse(Station& station, int row, std::string_view reason) {
    const SavedScreen covered(station.screen, whole_row(row));
    show_in(station, {station.shared.color_message, station.shared.color_background}, centred_on(row, reason),
            reason);
    while (station.keyboard.read() != ' ') {
    }
    return false;
}

/// Whether the entry chosen in the printer menu stands. Tells the user when it is not on offer.
bool choice_stands(Station& station, const ReadyLine& ready, int choice) {
    const SetupVariant& variant = setup_variant(station.running);
    // The screen is on offer only while `printer_type` is negative, which the calling program
    // arranges beforehand.
    if (choice == screen_printer && station.shared.printer_type >= 0) {
        return refuse(station, ready.row, variant.screen_refused);
    }
    if (choice == user_defined_printer && ready.access != SetupAccess::at_once) {
        return refuse(station, ready.row, variant.user_defined_refused);
    }
    // Leaving the printer as it is counts as choosing it again: with a stored 99, "No change" is
    // refused here too, and the user has to pick another printer.
    if (ready.saves_unasked &&
        (choice == no_change ? current_type(station.shared) : choice) == user_defined_printer) {
        station.screen.bell();
        return false;
    }
    // This must come before the name is looked up below, because `no_change` would index one place
    // past the end of the list.
    if (choice == no_change || !variant.confirms_printer) return true;

    const SavedScreen covered(station.screen, whole_row(ready.row));
    const std::string name = printer_list(station.running)[choice - 1].name();
    return SPYESNO(station, "You have chosen " + name + ". Is this correct",
                   {.row = ready.row,
                    .column = nearest_even((40 - length_of(name)) / 2.0),
                    .color = station.shared.color_message});
}

/// Tries a printer with its settings. Nothing changes unless the user saves them.
void set_up_printer(Station& station, int type, bool saves_unasked) {
    // The new type and its strings go into the shared block before the questions are asked,
    // because the settings window and its test page read the printer from there. The copy taken
    // first puts the whole block back when the user does not save.
    SHAREDBLOCK& shared = station.shared;
    const SHAREDBLOCK before = shared;
    // The type comes first: `set_control_strings` looks up the strings by it.
    set_printer_type(shared, type);
    set_control_strings(shared, printer_list(station.running));
    if (const auto settings = ask_printer_settings(station, saves_unasked)) {
        shared.port_settings = *settings;
        shared.condensed_reports = settings->condensed;
        shared.form_length = settings->form_length;
    } else {
        shared = before;
    }
}

/// A report to a file is a choice for one run: it leaves `printer_type` as it is.
void run_setup(Station& station, const ReadyLine& ready) {
    // Each start drops an earlier choice of a file. The menu then comes back until a choice
    // stands, and also when `print_to_file` reports that no file was set up.
    return_from_file(station);
    while (true) {
        const int choice = offer_printers(station, ready);
        if (!choice_stands(station, ready, choice)) continue;
        if (choice == screen_printer) {
            if (print_to_file(station)) return;
            continue;
        }
        // "No change" keeps the printer but still opens the settings window for it. With no
        // printer set up there is nothing to ask, and the set-up ends.
        const int type = choice == no_change ? current_type(station.shared) : choice;
        if (type != 0) set_up_printer(station, type, ready.saves_unasked);
        return;
    }
}

std::string ready_text(const Station& station) {
    const std::string name = current_printer(station).name();
    if (station.shared.print_to_screen)
        return "Reset to '" + name + "' when finished. Press <space> to continue. ";
    const int type = current_type(station.shared);
    return type == 0 || type == screen_printer ? "" : "Ready " + name + ". Press <space> to continue. ";
}

/// Shows the ready line until the user confirms, cancels or asks for the set-up, and returns that key.
Key wait_on_ready_line(Station& station, const ReadyLine& ready) {
    Screen& screen = station.screen;
    const std::string text = ready_text(station);
    // The cells under the text are blanked before the row is saved, so the saved row no longer
    // holds the progress line. Saving first would bring that line back when the ready line goes.
    // Horizontal frame characters are skipped and so are kept in the saved row.
    const Position at = centred_on(ready.row, text);
    // A progress line that lies under the ready line goes for good; the frame of a screen comes back whole.
    screen.color(normal_colors(station.shared));
    for (Position cell = at; cell.column < at.column + length_of(text); ++cell.column) {
        if (screen.cell(cell).character != station.shared.box_horizontal) screen.print(cell, ' ');
    }
    const SavedScreen covered(screen, whole_row(ready.row));
    screen.print(at, text);
    screen.show_cursor(true);
    while (true) {
        const Key key = station.keyboard.read();
        if (is_one_of(key, ' ', key_enter, key_escape)) return key;
        // With `SetupAccess::none` the set-up key falls through and the loop waits for the next
        // key.
        if (key == key_extra_3 && ready.access == SetupAccess::on_key) return key;
    }
}

// Returns only for point of sale, in the variant that allows it; `confirm_printer` and `SPREADY`
// then carry on as after a confirmation. In all other cases it ends in the throw, after the
// message is shown and the printer is taken back from a file.
void cancel_printing(Station& station, int row) {
    SHAREDBLOCK& shared = station.shared;
    const SetupVariant& variant = setup_variant(station.running);
    if (variant.returns_to_point_of_sale && shared.called_by("PTSL")) return;

    show_in(station, {shared.color_message, shared.color_background}, {row, cancelled_column},
            variant.cancelled);
    station.screen.refresh();
    return_from_file(station);
    // The permission to print to the screen must not pass to the next program.
    shared.printer_type = std::abs(shared.printer_type);
    throw Leave{{"MENU"}};
}

// After the set-up the ready line is shown again, now with the new printer's name. A choice of the
// screen ends the wait at once, unless the user names the report file: then the line still
// appears, with the "Reset to" text.
void confirm_printer(Station& station, const ReadyLine& ready) {
    while (true) {
        const Key key = wait_on_ready_line(station, ready);
        if (key == key_escape) cancel_printing(station, ready.row);
        if (key != key_extra_3) return;
        run_setup(station, ready);
        if (station.shared.print_to_screen && !setup_variant(station.running).names_report_file) return;
    }
}

}  // namespace

void SPREADY(Station& station, const ReadyLine& ready) {
    return_from_file(station);
    if (ready.access == SetupAccess::at_once) {
        run_setup(station, ready);
    } else {
        confirm_printer(station, ready);
    }
    station.screen.color(normal_colors(station.shared));
    // After a choice of the screen the printer already leads to the file, and leading it to the
    // port would undo that.
    if (!station.shared.print_to_screen) lead_to_port(station);
}

// There is no station to ask here, so the list is the one `printer_list` gives for a default
// `ProgramRun`, whichever program is running.
void set_control_strings(SHAREDBLOCK& shared) {
    set_control_strings(shared, printer_list(ProgramRun{}));
}

std::filesystem::path screen_report_path(const Station& station) {
    return station.folders.own / "SCREEN.REP";
}

}  // namespace torvanek
