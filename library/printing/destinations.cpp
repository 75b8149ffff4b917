#include "library/printing/destinations.h"

#include <algorithm>
#include <utility>

#include "library/printing/printer_models.h"
#include "library/printing/printer_setup.h"
#include "library/printing/setup_variant.h"
#include "library/screen/field_editor.h"
#include "library/screen/messages.h"
#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"
#include "library/windows/option_window.h"
#include "platform/printing/report_file.h"

namespace torvanek {
namespace {

constexpr std::array<std::string_view, 4> port_names = {"LPT1", "LPT2", "COM1", "COM2"};
constexpr int endless_form = 32000;

constexpr Position file_prompt_at = {17, 7};
constexpr int file_prompt_width = 68;
constexpr Field file_name_field = {.at = {17, 45}, .length = 30};

void tell(Station& station, std::string_view message) {
    const SavedScreen covered(station.screen, whole_row(Screen::rows));
    station.screen.color(normal_colors(station.shared));
    blank_row(station, Screen::rows);
    show_message(station, message, Screen::rows);
}

/// False when the batch file was not run, since it is not one to trust or cannot be read.
bool run_spool_file(Station& station, const std::string& script) {
    const ScriptRun run = station.shell.run_script(station.folders.working / script, {});
    if (!run.trusted) return false;
    // One that cannot be started has failed too.
    if (run.status != 0) tell(station, "The spool command in " + script + " failed.");
    return true;
}

void run_spool_command(Station& station, std::string_view spool_name) {
    station.running.spool_name = spool_name;
    const std::string script = upper_case(spool_name) + ".BAT";
    if (setup_variant(station.running).announces_spool) {
        tell(station, "Will execute network spool command in " + script + ".");
    }
    if (!has_working_file(station, script) || run_spool_file(station, script)) return;

    tell(station, not_run(station, script));
    // Without it the port leads to another printer, so jobs wait until the file can be run.
    station.printer.hold_ports([&station, script]() -> std::optional<std::string> {
        if (!has_working_file(station, script) || run_spool_file(station, script)) return std::nullopt;
        return script + " not run";
    });
}

bool lead_to_file(Station& station, const std::filesystem::path& file, const std::string& name) {
    // A job in hand that fails is a matter for the trap, and no fault of this file.
    station.printer.deliver();
    try {
        station.printer.use_file(file);
        return true;
    } catch (const Fault&) {
        tell(station, "File '" + name + "' cannot be created.");
        return false;
    }
}

/// Other programs find the last report by the name in `REPORT.RND`. Each clerk of the folder writes it
/// anew, so that the one before cannot shut out the next.
void record_file_name(Station& station, const std::string& name) {
    station.running.report_file_name = name;
    with_retries(station.trap, [&] {
        write_anew(station.folders.working / "REPORT.RND", name + "\r\n", Caller::current());
    });
}

void blank_file_prompt(Station& station) {
    show_in(station, normal_colors(station.shared), file_prompt_at, blanks(file_prompt_width));
}

bool may_replace(Station& station, const std::string& name) {
    blank_file_prompt(station);
    return SPYESNO(station, "File '" + name + "' exists, delete it",
                   {.row = file_prompt_at.row, .column = file_prompt_at.column, .cannot_be_undone = true});
}

/// A name keeps its case, and one that is not absolute is in the company folder.
std::filesystem::path report_file_path(const Station& station, std::string name) {
    std::ranges::replace(name, '\\', '/');
    return station.folders.data / name;
}

/// A report never takes the place of the books, nor of what a station is working on.
bool may_take_report(Station& station, const std::filesystem::path& file, const std::string& name) {
    switch (report_file_use(station.folders.data, file)) {
        case ReportFileUse::allowed: return true;
        case ReportFileUse::company_file:
            tell(station, "File '" + name + "' is one of the company's files.");
            return false;
        case ReportFileUse::open_at_a_station:
            tell(station, "File '" + name + "' is open at a station.");
            return false;
    }
    return false;
}

/// A link, a pipe and a socket are asked about whatever they lead to, since a new report takes their place.
bool holds_something(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::symlink_status(file, error).type();
    if (type == std::filesystem::file_type::symlink || type == std::filesystem::file_type::fifo ||
        type == std::filesystem::file_type::socket) {
        return true;
    }
    const auto size = std::filesystem::file_size(file, error);
    return !error && size > 0;
}

void lead_to_named_file(Station& station) {
    // The station's last report is not in use by another, and its name may be chosen again.
    station.printer.close_file();
    const SavedScreen covered(station.screen, whole_row(file_prompt_at.row));
    while (true) {
        blank_file_prompt(station);
        station.screen.print(file_prompt_at, "File name (e.g. D:\\123\\INCOME91.WK1):");
        const std::string name =
            trim_right(SPINPUT(station, file_name_field, station.running.report_file_name).text);
        record_file_name(station, name);
        if (name.empty()) continue;

        const std::filesystem::path file = report_file_path(station, name);
        if (!may_take_report(station, file, name)) continue;
        if (holds_something(file) && !may_replace(station, name)) continue;
        if (lead_to_file(station, file, name)) return;
    }
}

}  // namespace

void lead_to_port(Station& station) {
    const auto* port = std::ranges::find(port_names, station.shared.printer_port);
    station.printer.use_port(port == port_names.end() ? port_names.front() : *port);
}

void switch_port(Station& station) {
    const SetupVariant& variant = setup_variant(station.running);
    OptionWindow window = {.title = "Printer Ports", .style = OptionStyle::lettered};
    for (const PortChoice& port : variant.ports) window.options.emplace_back(port.entry);

    const int choice = SPOPTWIN(station, window).choice;
    const PortChoice chosen =
        choice > 0 ? variant.ports[choice - 1] : PortChoice{.port = variant.default_port};
    // A new choice ends the hold of a batch file that was not run.
    if (!chosen.port.empty() || !chosen.spool_name.empty()) station.printer.hold_ports({});
    if (!chosen.port.empty()) station.shared.printer_port = chosen.port;
    if (!chosen.spool_name.empty()) run_spool_command(station, chosen.spool_name);
}

bool print_to_file(Station& station) {
    if (setup_variant(station.running).names_report_file) {
        lead_to_named_file(station);
    } else if (const auto file = screen_report_path(station); !lead_to_file(station, file, file.filename())) {
        return false;
    }
    SHAREDBLOCK& shared = station.shared;
    shared.strings_set_aside = std::exchange<ControlStrings>(shared, {});
    shared.form_length = endless_form;
    shared.print_to_screen = true;
    return true;
}

void return_from_file(Station& station) {
    SHAREDBLOCK& shared = station.shared;
    if (!shared.print_to_screen) return;
    shared.print_to_screen = false;
    shared.form_length = shared.port_settings.form_length;
    static_cast<ControlStrings&>(shared) = shared.strings_set_aside;
}

}  // namespace torvanek
