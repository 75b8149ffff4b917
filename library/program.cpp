#include "library/program.h"

#include <algorithm>
#include <array>

#include "library/screen/messages.h"
#include "library/screen/screen_text.h"

namespace torvanek {
namespace {

struct Rights {
    std::string_view program;
    std::string_view levels;
};

constexpr auto rights_table = std::to_array<Rights>({
    {"OEOS", "987654321"},
    {"OEBG", "987654321"},
    {"OEPB", "9876543"},
    {"OELN", "987654321"},
    {"OEQR", "987654321"},
    {"OEKR", "987654321"},
    {"OEBK", "987654321"},
    {"OEDC", "98765432"},
    {"OEPS", "9876543"},
    {"OESL", "987654321"},
    {"OECT", "9876543"},
    {"OEFM", "98"},
    {"OEIT", "9876543"},
    {"OEHD", "987654321"},
    {"OEMN", "98"},
});

}  // namespace

Handover run_program(Station& station, std::string_view code, const Program& program) {
    station.running = {.code = std::string(code)};
    station.printer.reset();
    try {
        station.files.recover();
        Handover next = program(station);
        SPCLOSE(station);
        return next;
    } catch (const Leave& leave) {
        // The user may have just declined to wait for the log, so it is left to the next hand-over.
        station.printer.deliver();
        return leave.to;
    }
}

void SPCLOSE(Station& station) {
    // The shared block carries record numbers of the order files to the next program, so they stay open:
    // the removal of printed documents, which renumbers them, cannot slip in between the two programs.
    static constexpr std::array<std::string_view, 2> order_files = {"IVTOP.RND", "IVBODY.RND"};
    station.printer.deliver();
    station.printer.reset();
    station.files.empty_log();
    station.files.close_all_but(order_files);
}

bool SPIVPASS(Station& station, std::string_view code) {
    const auto* rights = std::ranges::find(rights_table, code, &Rights::program);
    if (rights == rights_table.end()) return false;

    const std::string& level = station.shared.user_level;
    if (level.size() == 1 && contains(rights->levels, level)) return true;

    clear_screen(station);
    station.screen.bell();
    show_message(station, "User is not authorized to use this routine.", 12);
    return false;
}

}  // namespace torvanek
