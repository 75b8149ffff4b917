#include "library/error_trap.h"

#include "library/program.h"
#include "library/screen/messages.h"
#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace torvanek {
namespace {

constexpr int trap_row = 25;
constexpr int device_retries = 3;
constexpr int default_lock_wait_seconds = 20;

bool user_will_wait(Station& station, const Fault& fault) {
    Screen& screen = station.screen;
    const SavedScreen saved(screen, whole_row(trap_row));
    screen.bell();
    screen.color(normal_colors(station.shared));
    blank_row(station, trap_row);
    screen.print({trap_row, 6},
                 "File is in use in program " + station.running.code + picture(" line #####. ", fault.line));
    screen.print(station.running.older_texts() ? "Do you wish to wait (Y/N)? " : "Do you wish to wait? ");
    screen.show_cursor(true);
    // Keys typed ahead while the station waited, such as the figures of a quantity, must not decide whether
    // the program is left: they are dropped, and only Y and N answer, not the 1 and 0 that `yes_or_no` takes.
    station.keyboard.forget_typed_ahead();
    for (;;) {
        const char answer = capital_of(station.keyboard.read());
        if (answer == 'Y' || answer == 'N') return answer == 'Y';
    }
}

/// A file in use is tried again until the station has waited `lock_wait_seconds`; then the user is asked
/// whether to go on waiting, and a no leaves for the master program.
void wait_for_file(Station& station, const Fault& fault) {
    int& patience = station.shared.lock_wait_seconds;
    if (patience == 0) patience = default_lock_wait_seconds;

    std::optional<double>& start = station.running.wait_start;
    const double now = station.clock.seconds_since_midnight();
    if (!start) start = now;
    const double waited = now < *start ? now + seconds_per_day - *start : now - *start;
    if (waited >= patience) {
        start.reset();
        if (!user_will_wait(station, fault)) throw Leave{master_program};
    }
    station.screen.refresh();
}

/// As many words of the text as `room` holds, or its start when its first word is too long.
std::string cut_to(std::string_view text, int room) {
    std::string words = cut_at_word(text, room);
    return words.empty() ? left(text, room) : words;
}

/// As much of the reason as a row has room for. How a command ended, in brackets at the end, is kept whole,
/// since it may be all that tells one failure from another.
std::string shortened(std::string_view reason) {
    const int room = screen_width - 1;
    const std::size_t bracket = reason.rfind(" (");
    if (length_of(reason) <= room || bracket == std::string_view::npos || !reason.ends_with(')')) {
        return cut_to(reason, room);
    }
    const std::string_view ending = reason.substr(bracket);
    const std::string words = cut_at_word(reason.substr(0, bracket), room - length_of(ending));
    if (words.empty()) return cut_to(ending.substr(2, ending.size() - 3), room);
    return words + std::string(ending);
}

void print_centred(Station& station, int row, std::string_view text) {
    station.screen.print({row, nearest_even((screen_width - length_of(text)) / 2.0) + 1}, text);
}

/// A job handed to a printer may have been printed in part, so only the user may have it tried again. The
/// printer's reason has the row above to itself, so that an offline printer and a command that is not there
/// can be told apart.
void wait_for_printer(Station& station, const Fault& fault) {
    Screen& screen = station.screen;
    const auto* not_ready = dynamic_cast<const PrinterNotReady*>(&fault);
    const int first_row = not_ready != nullptr ? trap_row - 1 : trap_row;
    const SavedScreen saved(screen, {{first_row, 1}, {trap_row, Screen::columns}});
    screen.color(normal_colors(station.shared));
    for (int row = first_row; row <= trap_row; ++row) blank_row(station, row);
    if (not_ready != nullptr) print_centred(station, first_row, shortened(not_ready->reason) + ".");
    print_centred(
        station, trap_row,
        std::string(station.running.older_texts() ? "Printer not ready. " : "Printer is not ready. ") +
            "<space> retries, <esc> gives up.");
    screen.show_cursor(true);
    Key key = station.keyboard.read();
    while (!is_one_of(key, ' ', key_enter, key_escape)) key = station.keyboard.read();
    screen.show_cursor(false);
    if (key == key_escape) throw GiveUpJob{};
}

}  // namespace

void ERRORTRAP(Station& station, const Fault& fault, int attempt) {
    switch (fault.code) {
        case ErrorCode::in_use:
        case ErrorCode::access_error: return wait_for_file(station, fault);
        case ErrorCode::printer_not_ready: return wait_for_printer(station, fault);
        case ErrorCode::device_fault:
            if (attempt > device_retries) throw fault;
            return;
        default: throw fault;
    }
}

std::string error_report(const Fault& fault) {
    return picture("Error code #### occured at line #####.", static_cast<int>(fault.code), fault.line);
}

}  // namespace torvanek
