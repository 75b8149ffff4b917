/*
 * Builds a station from test devices and offers shortcuts to run a program on it and look at its
 * screen. `run` hands the script to `play`, which checks that it was used up, and returns the code
 * of the program that would come next. The shell runs nothing: it records the request and answers
 * with a set status.
 */
#include "tests/support/test_station.h"

#include <algorithm>

#include "library/dates/fiscal_periods.h"
#include "library/screen/screen_memory.h"
#include "platform/text.h"

namespace torvanek {

ScriptRun RecordingShell::run_script(const std::filesystem::path& script, std::string_view greeting) {
    // A changeable script is refused before it is noted, so it appears neither in `ran` nor in
    // `last_greeting`.
    if (std::ranges::find(changeable, script.filename().string()) != changeable.end())
        return {.trusted = false};
    ran.push_back(script.filename());
    last_greeting = greeting;
    return {.status = exit_status};
}

TestStation::TestStation(const std::filesystem::path& data_folder)
    : station({terminal, disk, clock, ports, shell}, {data_folder, desk.path(), desk.path()}) {
    shared.company_name = "Test Company";
    shared.accounting_date = "960315";
    shared.current_period = 3;
    shared.fiscal_years = calendar_fiscal_years("9601");
}

std::string TestStation::run(std::string_view code, Program program, const Script& script) {
    return play(script, [&] { return run_program(station, code, program).program; });
}

std::string TestStation::row(int number) const {
    return trim_right(station.screen.row_text(number));
}

std::string TestStation::text_at(Position at, int length) const {
    return middle(station.screen.row_text(at.row), at.column, length);
}

std::vector<Cell> TestStation::cells() const {
    return ASMSAVERECT(station.screen, whole_screen).cells;
}

}  // namespace torvanek
