/*
 * Shows one month in a framed pop-up and lets the keyboard move a highlighted day through it. The
 * frame and the labels are drawn once; after each key that does not end the choice, the title and
 * all day cells are painted again from the chosen date. That date is the only state, and each move
 * turns a valid date into another valid one or leaves it alone. Years run from 0 to 99, and moves
 * stop at both ends.
 */
#include "library/dates/calendar.h"

#include "library/common/texts.h"
#include "library/dates/dates.h"
#include "library/screen/frames.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/console/color_names.h"

namespace torvanek {
namespace {

constexpr int days_per_week = 7;
constexpr int months_per_year = 12;
constexpr int last_year = 99;
// Weekdays are counted from this date, so it has to be a Sunday for column 0 to be right. 7
// January was a Sunday in 1900 but a Friday in 2000, so year 00 must be counted as 1900.
constexpr std::string_view a_sunday = "000107";

constexpr Rectangle frame = {{1, 49}, {21, 77}};
constexpr Rectangle frame_and_shadow = {{1, 49}, {22, 78}};
constexpr int inner_column = 50;
// Seven cells of 3 and the six lines between them make 27, which with both borders fills columns
// 49 to 77.
constexpr int inner_width = 27;
constexpr int cell_width = 3;
constexpr int weeks_shown = 6;

constexpr int title_row = 2;
constexpr int title_indent = 6;
constexpr int day_names_row = 4;
constexpr int first_week_row = 6;
constexpr int first_prompt_row = 18;

constexpr std::array day_names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// All names are nine characters wide, so the year in the title stays in place from month to month.
constexpr std::array month_names = {" January ", "February ", "  March  ", "  April  ",
                                    "   May   ", "  June   ", "  July   ", " August  ",
                                    "September", " October ", "November ", "December "};
constexpr std::array prompts = {"Select date \x18\x19\x1A\x1B", " Different month <PgUp/Dn>",
                                "  Press <Enter> to confirm"};

Colors frame_colors(const SHAREDBLOCK& shared) {
    return shared.color_display ? Colors{red, grey} : Colors{grey, black};
}

Colors chosen_day_colors(const SHAREDBLOCK& shared) {
    return shared.color_display ? Colors{white, blue} : Colors{black, grey};
}

Position cell_at(int row, int weekday) {
    // The added 1 is the line between two cells: weekday 2 starts at column 50 + 2 * 4 = 58.
    return {row, inner_column + weekday * (cell_width + 1)};
}

void draw_frame(Station& station) {
    const SHAREDBLOCK& shared = station.shared;
    Screen& screen = station.screen;
    const std::vector<int> cells(days_per_week, cell_width);
    int row = frame.top_left.row;
    // Each call prints one row and steps down, so the order of the calls below is the layout. It
    // has to agree with the row constants: day names on row 4, weeks on every second row from 6 to
    // 16, prompts from row 18.
    const auto draw = [&](FramePieces pieces) {
        screen.print({row++, frame.top_left.column}, frame_row(pieces, cells));
    };
    const char across = shared.box_horizontal;
    const FramePieces text = {shared.box_vertical, ' ', ' ', shared.box_vertical};
    const FramePieces days = {shared.box_vertical, ' ', shared.line_vertical, shared.box_vertical};

    screen.color(frame_colors(shared));
    draw({shared.box_top_left, across, across, shared.box_top_right});
    draw(text);
    draw({shared.box_tee_left, across, shared.joint_tee_top, shared.box_tee_right});
    draw(days);
    draw({shared.box_tee_left, across, shared.joint_cross, shared.box_tee_right});
    draw(days);
    for (int week = 1; week < weeks_shown; ++week) {
        draw({shared.joint_tee_left, shared.line_horizontal, shared.line_cross, shared.joint_tee_right});
        draw(days);
    }
    draw({shared.box_tee_left, across, shared.joint_tee_bottom, shared.box_tee_right});
    while (row < frame.bottom_right.row) draw(text);
    draw({shared.box_bottom_left, across, across, shared.box_bottom_right});
    draw_shadow(screen, frame, {shared.color_message, black});
}

void draw_labels(Station& station) {
    Screen& screen = station.screen;
    screen.color(window_colors(station.shared));
    for (int weekday = 0; weekday < days_per_week; ++weekday) {
        screen.print(cell_at(day_names_row, weekday), day_names[weekday]);
    }
    screen.color({station.shared.color_window_fore, grey});
    int row = first_prompt_row;
    for (const char* prompt : prompts) {
        // Centres the prompt: one of 16 characters starts at 49 + 28 / 2 - 8 = 55, and so gets 5
        // blanks before it.
        const int column = nearest_even(frame.top_left.column + (inner_width + 1 - length_of(prompt)) / 2.0);
        screen.print({row++, inner_column}, FNPADRIGHT(blanks(column - inner_column) + prompt, inner_width));
    }
}

void draw_month(Station& station, DateParts chosen) {
    Screen& screen = station.screen;
    const std::string title =
        blanks(title_indent) + month_names[chosen.month - 1] + " " + std::to_string(full_year(chosen.year));
    screen.color(window_colors(station.shared));
    screen.print({title_row, inner_column}, FNPADRIGHT(title, inner_width));

    // Only 1 January of year 00 lies before the reference Sunday, by 6 days: -6 + 7 gives 1, a
    // Monday. Without the added week the remainder would be negative and shift the whole grid.
    const int first_weekday =
        (SPDAYS(a_sunday, date_of({chosen.year, chosen.month, 1})) + days_per_week) % days_per_week;
    const int last_day = days_in_month(chosen.year, chosen.month);
    // All 42 cells are painted, blank ones too, which wipes the days of the month shown before.
    // They are always enough, since the longest month starting on a Saturday needs 6 + 31 = 37.
    for (int cell = 0; cell < weeks_shown * days_per_week; ++cell) {
        const int day = cell - first_weekday + 1;
        screen.color(day == chosen.day ? chosen_day_colors(station.shared) : frame_colors(station.shared));
        // Doubling the week skips the rule between two weeks: cell 15 is in week 2, so it lands on
        // row 10, in the Monday column.
        screen.print(cell_at(first_week_row + cell / days_per_week * 2, cell % days_per_week),
                     day >= 1 && day <= last_day ? picture("###", day) : blanks(cell_width));
    }
}

DateParts days_on(DateParts date, int days) {
    const int day = date.day + days;
    // A step that would leave the month is ignored, not carried over: from the 28th, a week down
    // stays on the 28th in any month.
    if (day >= 1 && day <= days_in_month(date.year, date.month)) date.day = day;
    return date;
}

DateParts start_of_next_month(DateParts date) {
    if (date.month < months_per_year) return {date.year, date.month + 1, 1};
    return date.year < last_year ? DateParts{date.year + 1, 1, 1} : date;
}

// Lands on the last day, where `start_of_next_month` lands on the first, so the two do not undo
// each other: from 15 March, Page Down gives 1 April, and Page Up then 31 March.
DateParts end_of_previous_month(DateParts date) {
    const auto end_of = [](int year, int month) {
        return DateParts{year, month, days_in_month(year, month)};
    };
    if (date.month > 1) return end_of(date.year, date.month - 1);
    return date.year > 0 ? end_of(date.year - 1, months_per_year) : date;
}

DateParts moved(DateParts date, Key key) {
    switch (key) {
        case key_right: return days_on(date, 1);
        case key_left: return days_on(date, -1);
        case key_down: return days_on(date, days_per_week);
        case key_up: return days_on(date, -days_per_week);
        case key_page_down: return start_of_next_month(date);
        case key_page_up: return end_of_previous_month(date);
        default: return date;
    }
}

DateParts opening_day(const SHAREDBLOCK& shared, std::string_view date) {
    if (is_valid_date(date)) return parts_of(date);
    // With no valid date to start on, the calendar opens on 1 January of year 99.
    return is_valid_date(shared.accounting_date) ? parts_of(shared.accounting_date)
                                                 : DateParts{last_year, 1, 1};
}

}  // namespace

Entry pick_from_calendar(Station& station, std::string_view date) {
    // Has to be taken before `draw_frame`, and over the shadow as well as the frame, to hold all
    // that the pop-up covers.
    const SavedScreen covered(station.screen, frame_and_shadow);
    draw_frame(station);
    draw_labels(station);
    DateParts chosen = opening_day(station.shared, date);
    while (true) {
        draw_month(station, chosen);
        station.screen.show_cursor(false);
        const Key key = station.keyboard.read();
        if (is_one_of(key, key_enter, key_escape)) return {date_of(chosen), key};
        // `moved` leaves the date alone for this key, so the loop simply draws the same month
        // again.
        if (key == key_shell) SPSHELL(station);
        chosen = moved(chosen, key);
    }
}

}  // namespace torvanek
