/*
 * Asks the questions that lead to one pricing table and to the scope it is saved under, and writes
 * the bill-to, ship-to, division and profit centre into row 1 as they are chosen. The customer
 * types are read once, in the constructor; customers are read from their file when they are asked
 * for. The owner that comes out holds either a record number or a type number, by which the table
 * store finds the owner's record again. An empty optional means that the user left the question,
 * but leaving the ship-to question only leads back to the bill-to question.
 */
#include "pricing/customer_tables/table_choice.h"

#include "dialogs/catalogues.h"
#include "library/common/texts.h"
#include "library/grids/grid_frame.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "library/windows/option_window.h"
#include "platform/number_text.h"
#include "pricing/grids/table_prompts.h"
#include "records/customers/customer_files.h"
#include "records/customers/customer_type.h"

namespace torvanek::pricing {
namespace {

/// An owner code has room for two digits.
constexpr int highest_type_number = 99;

// The code of a type is its place in the file, counted from 1. If only the first and third entries
// price by a table, the codes are 1 and 3, not 1 and 2.
PickList table_types(Station& station) {
    PickList list;
    int number = 0;
    for (const CustomerType& type : read_table(ARTYPE(station))) {
        // The count goes up before the method is tested, so types that are left out still use up
        // their number.
        if (++number <= highest_type_number && type.method() == PricingMethod::pricing_table)
            list.push_back({FNPADRIGHT(std::to_string(number), 2), type.type_name.str()});
    }
    return list;
}

// Turns the padded code back into a number. A type number above 0 is what makes `is_type` true;
// the record number stays 0 and the ship-to code stays `every_ship_to`.
TableOwner owner_of(const PickItem& type) {
    const int number = whole_part(value_of(type.code));
    return {.code = type_owner_code(number), .type_number = number};
}

// Divisions may share a profit centre. It is listed once, under the name in the first matching
// division record.
PickList profit_centers_of(const SHAREDBLOCK& shared, std::string_view division) {
    PickList list;
    for (const DivisionRecord& record : shared.division_records) {
        if ((division == every_division || record.division == division) &&
            !index_in(list, record.profit_center))
            list.push_back({record.profit_center.str(), record.profit_center_name.str()});
    }
    return list;
}

}  // namespace

// The list of types is not refreshed afterwards. A type that changes later is caught by the table
// store, which reads its record again before it writes.
TableChoice::TableChoice(Station& station, const PricingHeading& heading)
    : station_(station), heading_(heading), types_(table_types(station)) {}

std::optional<CallBy> TableChoice::ChooseCallBy() {
    // The values are compared with the number of the option chosen, so they must stay in the order
    // of the texts below.
    enum Option { by_type = 1, by_bill_to, leave };
    // Without a type that prices by a table only one answer would be left, so nothing is asked.
    if (types_.empty()) return CallBy::bill_to;
    for (;; station_.screen.bell()) {
        const OptionChoice answer = SPOPTWIN(
            station_, {.title = "Call by", .options = {"Customer type base 7", "Bill to code", "Exit"}});
        if (answer.key == key_escape || answer.choice == leave) return {};
        if (answer.choice == by_type) return CallBy::customer_type;
        if (answer.choice == by_bill_to) return CallBy::bill_to;
    }
}

std::optional<TableOwner> TableChoice::ChooseBillTo() {
    constexpr CodePrompt prompt = {
        .column = 12, .text = "Enter bill to code:        -", .answer_column = 32, .program = "OECT"};
    const Catalogue customers = customer_catalogue(station_);
    for (;;) {
        const LookupEntry entry = look_up(station_, customers, prompt);
        // The word END leaves just as Esc does, and is tested before the entry has to be found.
        if (entry.key == key_escape || trim_right(entry.code) == "END") return {};
        if (entry.key != key_enter || !entry.found()) {
            station_.screen.bell();
            continue;
        }
        // The catalogue holds customers of both kinds, so the record itself must show that this
        // one is a bill-to.
        const Customer customer = ARCUSTS(station_).read(entry.record);
        if (!customer.is_bill_to()) {
            station_.screen.bell();
            show_message(station_, "'" + entry.code + "' is not a bill to code.");
            continue;
        }
        show_heading_value(station_, heading_.bill_to, entry.code);
        // Wipes the ship-to code of an earlier choice while the new one is being asked for.
        show_heading_value(station_, heading_.ship_to, blanks(customer_code_width));
        // When the ship-to question is left, the loop starts again at the bill-to code.
        if (const auto ship_to = ChooseShipTo(entry.record)) {
            show_heading_value(station_, heading_.ship_to, *ship_to == every_ship_to ? "ALL   " : *ship_to);
            return TableOwner{customer.bill_to_code, *ship_to, entry.record};
        }
    }
}

std::optional<std::string> TableChoice::ChooseShipTo(RecordNumber billto_record) {
    PickList list;
    for (const auto& [record, customer] : customers_billed_to(ARCUSTS(station_), billto_record))
        list.push_back({customer.customer_code.str(), customer.name.str()});
    // A cleared answer comes back as `every_ship_to`, Esc as nothing, so the caller can tell the
    // two apart.
    return choose_code(station_, catalogue_of(list, customer_code_width, "Enter customer code"),
                       {.column = 12,
                        .text = "Enter ship to code:        -",
                        .answer_column = 32,
                        .help = "Clear any entry, press <enter> for all."},
                       every_ship_to);
}

// Needs at least one type, or no entry could end the loop. `ChooseCallBy` answers with the
// customer type only when the list is not empty.
std::optional<TableOwner> TableChoice::ChooseCustomerType() {
    if (has_one_type()) return owner_of(types_.front());
    const PickField field = {.at = {message_row, 42}, .description_at = {message_row, 47}, .numeric = true};
    for (;; station_.screen.bell()) {
        blank_row(station_, message_row);
        station_.screen.print({message_row, 21}, "Enter customer type:    - " + last_type_.description);
        const PickEntry entry = SPISCROL(station_, types_, field, last_type_.code);
        blank_row(station_, message_row);
        if (entry.key == key_escape) return {};
        if (entry.found()) {
            // The index counts within `types_`. The choice is kept so that the next question
            // offers it again with its description.
            last_type_ = types_[*entry.index];
            return owner_of(last_type_);
        }
    }
}

std::optional<TableScope> TableChoice::ChooseDivisionAndProfitCentre() {
    // A station with one location is not asked, and its profit centres are then taken from all
    // division records.
    const std::optional<std::string> division =
        station_.shared.keeps_one_location() ? std::string(every_division) : choose_division(station_);
    if (!division) return {};
    show_code_or_all(station_, heading_.division, *division);

    const auto profit_center = ChooseProfitCentre(*division);
    if (!profit_center) return {};
    show_code_or_all(station_, heading_.profit_center, *profit_center);
    return TableScope{*division, *profit_center};
}

std::optional<std::string> TableChoice::ChooseProfitCentre(std::string_view division) {
    const PickList list = profit_centers_of(station_.shared, division);
    // Only a single profit centre skips the question.
    if (list.size() == 1) return list.front().code;
    return choose_code(station_,
                       catalogue_of(list, length_of(every_profit_center), "Enter profit center code"),
                       {.column = 16,
                        .text = "Profit Center:    -",
                        .answer_column = 31,
                        .help = "Clear any entry, press <enter> for all profit centers."},
                       every_profit_center);
}

}  // namespace torvanek::pricing
