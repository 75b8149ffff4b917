/*
 * Runs the screen on which margin figures of a posted document are corrected. adjust_margins asks
 * for a customer, adjust_one_of for invoice number and date, and adjust_document finds the profit
 * record, has its figures edited and confirmed, and writes them together with the change to the
 * customer's monthly sales. A saved document leads back to the customer question; leaving at the
 * number question ends the whole run.
 */
#include "utilities/margins/margin_entry.h"

#include <optional>

#include "dialogs/catalogues.h"
#include "library/dates/date_entry.h"
#include "library/dates/fiscal_periods.h"
#include "library/lookup/lookup_field.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"
#include "records/customers/customer.h"
#include "utilities/margins/margin_table.h"

namespace torvanek::utilities {
namespace {

constexpr int prompt_row = 11;
/// Typed in place of a customer or a number, it leaves the screen.
constexpr std::string_view end_word = "END";

// Filled by position in adjust_one_of, so the order of the fields matters.
struct WantedDocument {
    Text<6> bill_to_code;
    RecordNumber customer_record = 0;
    RightText<6> number;
    Text<6> date;
};

enum class Outcome { saved, left_unchanged, not_on_file };

// Returns nothing on Esc or END. Any other result that is not Enter on a customer found on file
// draws the empty document again and repeats the question.
std::optional<LookupEntry> ask_customer(Station& station, const Catalogue& customers) {
    for (;;) {
        show_margin_document(station, "", "");
        station.screen.print({prompt_row, 11}, "Enter bill to code:        -");
        const LookupEntry customer =
            SPSCROLL(station, customers,
                     {.at = {prompt_row, 31}, .description_at = {prompt_row, 40}, .program = "OEMN"});
        blank_row(station, prompt_row);
        if (customer.key == key_escape || trim_right(customer.code) == end_word) return {};
        if (customer.key == key_enter && customer.found()) return customer;
    }
}

// Input is taken in upper case, so END is recognised however it is typed; a blank answer asks
// again.
std::optional<std::string> ask_number(Station& station) {
    for (;;) {
        station.screen.print({prompt_row, 27}, "Enter invoice number:");
        const auto [text, key] =
            SPINPUT(station, {.at = {prompt_row, 49}, .length = 6, .upper = true, .exits = Exits::fields});
        blank_row(station, prompt_row);
        if (key == key_escape || trim(text) == end_word) return {};
        if (!is_blank(text)) return trim(text);
    }
}

std::string ask_date(Station& station) {
    station.screen.print({prompt_row, 27}, "Enter invoice date:");
    const Entry date =
        SPDATE(station, {.at = {prompt_row, 47}, .mode = DateMode::fiscal}, station.shared.accounting_date);
    blank_row(station, prompt_row);
    return date.text;
}

// Reads through the period's records until customer, number and date all agree; if several do, the
// first one counts.
std::optional<Numbered<ProfitRecord>> find_profit(const ARPROF& arprof, const WantedDocument& wanted) {
    for (const auto& profit : arprof.all()) {
        if (profit.fields.bill_to_code == wanted.bill_to_code &&
            profit.fields.document_number == wanted.number && profit.fields.document_date == wanted.date) {
            return profit;
        }
    }
    return {};
}

/// Both files stay locked from the search to the answer, so the figures shown are the ones replaced.
Outcome adjust_document(Station& station, const WantedDocument& wanted) {
    // The date picks the files: its period selects the profit file and its fiscal year the sales
    // file. A wrong date can therefore search another period and end as not_on_file.
    const int period = fiscal_period(station.shared, wanted.date);
    const int year = fiscal_year_of(period);
    const ARCUSTS arcusts(station);
    const ARPROF arprof(station, period);
    const ARSALE arsale(station, year_code(station.shared, year));
    Update update(station.files, {arsale, arprof});

    const auto profit = find_profit(arprof, wanted);
    if (!profit) return Outcome::not_on_file;
    const MarginFigures before = figures_of(profit->fields);
    const auto after = edit_margin_figures(station, before);
    // Esc during editing skips the question, and both ways out come before anything is written.
    if (!after || !SPYESNO(station, "Are the above correct", {.row = prompt_row}))
        return Outcome::left_unchanged;

    arprof.write(profit->record, with_figures(profit->fields, *after));
    // Years count from 1 and the array from 0. A record number of 0 means there is no sales
    // history for that year; the profit record is still corrected.
    const RecordNumber sales_record = arcusts.read(wanted.customer_record).sales_history_year.at(year - 1);
    if (sales_record > 0) {
        CustomerSales sales = arsale.read(sales_record);
        SalesTotals& month = sales.month(period_in_year(period));
        month = corrected_month(month, before, *after);
        arsale.write(sales_record, sales);
    }
    // Comes after both writes, so that the profit record and the statistics change together.
    update.commit();
    return Outcome::saved;
}

/// Takes documents of the customer until one is saved. False when the user leaves instead.
bool adjust_one_of(Station& station, const LookupEntry& customer) {
    show_margin_document(station, customer.code, "");
    while (const auto number = ask_number(station)) {
        show_margin_document(station, customer.code, *number);
        const Outcome outcome =
            adjust_document(station, {customer.code, customer.record, *number, ask_date(station)});
        if (outcome == Outcome::saved) return true;
        if (outcome == Outcome::not_on_file) {
            station.screen.bell();
            show_message(station, "Invoice is not on file.", prompt_row);
        }
    }
    return false;
}

}  // namespace

void adjust_margins(Station& station) {
    draw_margin_table(station);
    Catalogue customers = customer_catalogue(station);
    customers.description.title = "Description";
    while (const auto customer = ask_customer(station, customers)) {
        if (!adjust_one_of(station, *customer)) return;
    }
}

}  // namespace torvanek::utilities
