/*
 * Explains the creation of the rebate files, asks for a range of dates and a confirmation, and
 * then creates the fiscal periods from that of the first date to that of the last. The dates are
 * stored in the caller's range as they are entered, so they remain for the next visit even if the
 * user then declines. While a period is being created, two lines on the screen follow the customer
 * and document at hand. A period with too many rebates ends the run with a message.
 */
#include "utilities/duty/creation_screen.h"

#include "library/dates/date_entry.h"
#include "library/dates/fiscal_periods.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/text.h"
#include "utilities/duty/creation.h"
#include "utilities/duty/held_dates.h"
#include "utilities/notice.h"

namespace torvanek::utilities {
namespace {

constexpr Position start_at = {7, 42};
constexpr Position end_at = {7, 53};
constexpr int customer_row = 19;
constexpr int document_row = 20;
constexpr int message_row = 24;

// The window shown is that of the period passed in, as the dates have not been asked for yet.
void explain_creation(Station& station, const TextRange& window) {
    const std::string between = "which have duty between the dates " + FNDATEDOTS(window.first) + " - " +
                                FNDATEDOTS(window.last) + ".";
    show_notice(station, {.title_column = 26,
                          .title = "Create duty rebates data base",
                          .text_at = {6, 8},
                          .text = {
                              "This routine goes through the invoice files and collect all products",
                              between,
                              "",
                              "If you already have data base created for this month, it will be",
                              "written over.",
                              "",
                              "Other users could be locked out for a considerable amount of time.",
                              "It is recommended they do not use the system while this program",
                              "is running.",
                          }});
}

/// Esc does not end it: the way out is the question that follows the dates. The start waits for its Enter,
/// which would otherwise take the end date as offered.
std::string ask_date(Station& station, Position at, const std::string& offered, bool start = false) {
    const DateField field = {.at = at, .mode = DateMode::fiscal, .exit_keys = true, .waits_for_enter = start};
    Entry date{offered};
    // Esc brings the field back with the text it returned, rather than with the date first
    // offered.
    do {
        date = SPDATE(station, field, date.text);
    } while (date.key == key_escape);
    return date.text;
}

void ask_dates(Station& station, TextRange& dates) {
    dates.first = ask_date(station, start_at, offered_start(station.shared, dates), true);
    // An end date from an earlier visit is offered again, otherwise the last day of the starting
    // month: a start of 10 April offers 30 April.
    std::string last =
        ask_date(station, end_at, dates.last.empty() ? last_of_month(dates.first) : dates.last);
    // Needed because a held end may lie before a new start: with 31 March held and 10 April
    // entered, accepting the offer is refused. The dates are compared as text, so their text order
    // has to be their date order.
    while (last < dates.first) {
        station.screen.bell();
        show_message(station, end_before_start, message_row);
        last = ask_date(station, end_at, last);
    }
    // Stored only once it is valid, so the range never holds an end that lies before its start.
    dates.last = last;
}

// The functions returned keep a reference to `screen`, which must outlive them. Their columns are
// the insides of the brackets printed here: "invoice [" starts at column 22, so the number goes to
// 31.
CreationProgress show_progress_lines(Screen& screen) {
    screen.print({customer_row, 11}, "Working on customer [       -                               ]");
    screen.print({document_row, 22}, "invoice [      ] date [        ]");
    screen.refresh();
    return {.customer =
                [&screen](std::string_view code, std::string_view name) {
                    screen.print({customer_row, 32}, code);
                    screen.print({customer_row, 41}, name);
                },
            .document =
                [&screen](const DocumentHeader& document, bool earns) {
                    // A document without rebates blanks both fields, so the number of an earlier
                    // one does not linger. The widths 6 and 8 fill the brackets exactly.
                    screen.print({document_row, 31}, earns ? document.invoice_number.str() : blanks(6));
                    screen.print({document_row, 45}, earns ? FNDATEDOTS(document.invoice_date) : blanks(8));
                }};
}

}  // namespace

void offer_creation(Station& station, TextRange& dates, int& period_shown) {
    explain_creation(station, period_window(station.shared, period_shown));
    ask_dates(station, dates);
    // A yes writes over the data base of each month between the dates.
    if (!SPYESNO(station, "Are you sure you want to continue",
                 {.clear_after = false, .cannot_be_undone = true}))
        return;

    const CreationProgress progress = show_progress_lines(station.screen);
    const int last = fiscal_period(station.shared, dates.last);
    try {
        // The dates choose the periods but do not trim them. Where periods are calendar months, 20
        // March to 5 May creates March, April and May in full.
        for (int period = fiscal_period(station.shared, dates.first); period <= last; ++period) {
            // Set before the work starts, so after `FileFull` it names the period that did not
            // fit.
            period_shown = period;
            create_period(station, period, progress);
        }
    } catch (const FileFull& full) {
        // `create_period` commits period by period, so those finished before the full one keep
        // their new files.
        blank_row(station, message_row);
        show_message(station, full.what(), message_row);
    }
}

}  // namespace torvanek::utilities
