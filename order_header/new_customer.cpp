/*
 * Lets the user add a customer in the middle of header entry, in two stages. First a code is
 * settled, either the one already typed or a free one asked for on the prompt row. Once there is a
 * draft, the user fills in the customer's other details in a pop-up, or gives the document to the
 * bill-to instead. The answers go straight into the draft, and no customer record is written here.
 */
#include "order_header/new_customer.h"

#include <algorithm>
#include <functional>

#include "library/common/rounding.h"
#include "library/common/texts.h"
#include "library/grids/grid_frame.h"
#include "library/screen/field_editor.h"
#include "library/screen/messages.h"
#include "library/screen/screen_memory.h"
#include "library/screen/screen_text.h"
#include "order_header/header_screen.h"
#include "platform/number_text.h"
#include "records/customers/customer_files.h"

namespace torvanek::order_header {
namespace {

constexpr Rectangle pop_up_area = {{6, 1}, {16, screen_width}};
constexpr int label_width = 38, answer_column = 42, type_name_column = 46;

// Asks until the code is not on file, with the bell after each one that is. Esc, a blank entry and
// the word END give up. The caller clears the prompt row.
std::optional<std::string> ask_free_code(Station& station, const CustomerFiles& customers) {
    FNSHOWAT(station, {prompt_row, 25}, "Enter new ship to code: ");
    const Field field = {
        .at = {prompt_row, 49}, .length = customer_code_width, .upper = true, .exits = Exits::fields};
    for (;; station.screen.bell()) {
        const auto [code, key] = SPINPUT(station, field);
        if (key == key_escape || is_blank(code) || trim_right(code) == "END") return {};
        if (!find_customer(customers, code)) return code;
    }
}

/// One row of the pop-up.
struct Detail {
    std::string label;
    std::function<Key(Position)> ask;
    std::string_view help;
};

// The width of the field limits the entry. The returned function refers to the value itself, which
// must outlive it, and stores the text whichever key ended the entry, Esc included.
template <int Width, Justify Side>
auto text_detail(Station& station, Text<Width, Side>& value, bool upper) {
    return [&station, &value, upper](Position at) {
        const auto [text, key] = SPINPUT(
            station, {.at = at, .length = Width, .upper = upper, .exits = Exits::fields}, value.trimmed());
        value = trim_right(text);
        return key;
    };
}

// The type is kept as a number but picked by its code, so it goes into the list as text and comes
// back as a whole number. The name of the present type is shown before the user picks.
Key ask_type(Station& station, Position at, const PickList& types, Integer& type) {
    const Position name_at = {at.row, type_name_column};
    station.screen.print(name_at, description_of(types, type));
    const PickEntry entry = SPISCROL(
        station, types, {.at = at, .description_at = name_at, .numeric = true, .blank_allowed = true},
        FNNUMTEXT(type, 2));
    type = nearest_even(value_of(entry.code));
    return entry.key;
}

Key ask_credit_limit(Station& station, Position at, Double& limit) {
    const Field field = {.at = at, .length = 7, .numeric = true, .exits = Exits::fields};
    const auto [text, key] = SPINPUT(station, field, FNDBLTEXT(limit, field.length));
    limit = FNROUND(value_of(text), 2);
    return key;
}

// The entry ends only with 1, 2 or 3 in the field, whichever key was pressed; Esc is no way round
// that.
Key ask_statement_option(Station& station, Position at, Text<1>& option) {
    for (;; station.screen.bell()) {
        const auto [text, key] =
            SPINPUT(station, {.at = at, .numeric = true, .exits = Exits::fields}, option);
        if (text != "1" && text != "2" && text != "3") continue;
        option = text;
        return key;
    }
}

// The order here is the order of the rows and of the questions. The functions refer to the
// caller's station, tables and customer, so the list must not outlive them.
std::vector<Detail> details_of(Station& station, const Tables& tables, Customer& customer) {
    constexpr bool capitals = true, as_typed = false;
    return {
        {"Phone Number", text_detail(station, customer.phone_number, capitals)},
        {"Fax Number", text_detail(station, customer.fax_number, capitals)},
        {"Territory Code", text_detail(station, customer.territory_code, capitals)},
        {"Person to Contact", text_detail(station, customer.contact_person, as_typed)},
        {"Type",
         [&](Position at) { return ask_type(station, at, tables.customer_types, customer.customer_type); },
         "Use <f3> and <f4> to scroll."},
        {"Credit Limit", [&](Position at) { return ask_credit_limit(station, at, customer.credit_limit); },
         "Enter '0' if no limit."},
        {"Statement Option",
         [&](Position at) { return ask_statement_option(station, at, customer.statement_option); },
         "1) No statement.   2) Finance charge.   3) No finance charge."},
        {"Comment", text_detail(station, customer.comment, as_typed)},
    };
}

// Asks row by row: the first answer stands on row 6 + 1 = 7, the eighth on row 14. Up on the first
// row and down on the last ask the same row again. Another key on the last row ends the pass, and
// Esc ends it on any row.
void pass_details(Station& station, const std::vector<Detail>& details) {
    const int last = static_cast<int>(details.size()) - 1;
    for (int place = 0; place <= last;) {
        show_centred(station, prompt_row, details[place].help);
        const Key key = details[place].ask({pop_up_area.top_left.row + 1 + place, answer_column});
        blank_row(station, prompt_row);
        if (key == key_escape) return;
        if (key == key_up) {
            place = std::max(place - 1, 0);
        } else if (key != key_down || place < last) {
            ++place;
        }
    }
}

void ask_details(Station& station, const Tables& tables, Customer& customer) {
    const std::vector<Detail> details = details_of(station, tables, customer);
    LabelBox box = {.top_row = pop_up_area.top_left.row, .label_width = label_width};
    for (const Detail& detail : details) box.labels.push_back(detail.label);

    // Has to come before the box is drawn, or the box itself would be saved in place of what it
    // covers.
    const SavedScreen covered(station.screen, pop_up_area);
    SPGDHALF(station, box);
    // Esc ends a pass but not the pop-up, so the question still follows. After a no, the next pass
    // offers the values entered so far.
    do {
        pass_details(station, details);
    } while (!confirm(station, "Are the entries correct"));
}

}  // namespace

std::optional<std::string> ask_new_code(Station& station, const std::string& typed) {
    const CustomerFiles customers(station);
    // Checked before any question, so that the user doesn't choose a code for a customer that
    // can't be added.
    if (overflow_is_full(customers.arover)) {
        show_message(station, add_through_receivables, message_row);
        return {};
    }
    if (!is_blank(typed)) {
        return confirm(station, "Customer not on file, add it") ? std::optional(typed) : std::nullopt;
    }
    auto code = ask_free_code(station, customers);
    blank_row(station, prompt_row);
    return code;
}

void settle_new_customer(Station& station, const Tables& tables, Draft& draft) {
    const std::string code = draft.header.customer_code.str();
    // Without a separate bill-to there is nobody else to take the document, so the details are
    // asked for straight away.
    if (!draft.bill_to || confirm(station, "Wish to save '" + code + "' as permanant customer")) {
        return ask_details(station, tables, draft.customer);
    }
    // The document moves to the bill-to: with ship-to NEW1 and bill-to MAIN1, the customer code
    // becomes MAIN1 and the mark shows that the delivery address is a new one. The bill-to's
    // record number must already be set, as it is copied here.
    draft.new_customer = false;
    draft.header.customer_code = draft.header.bill_to_code;
    draft.header.new_ship_or_weight = new_ship_to_mark;
    station.shared.customer_record = station.shared.billto_record;
}

}  // namespace torvanek::order_header
