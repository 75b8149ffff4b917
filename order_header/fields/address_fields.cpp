/*
 * Asks for the ship-to name, the bill-to customer and the purchase order's number, skipping what
 * the customer file already answers. Choosing a payer changes the header, the draft, the shared
 * block and the credit box together, so that they agree on who pays. `bill_to_looked_up` records
 * that a payer was found, and steers the Up key from the purchase order's number.
 */
#include "dialogs/catalogues.h"
#include "library/lookup/lookup_field.h"
#include "library/screen/screen_text.h"
#include "order_header/credit/credit_summary.h"
#include "order_header/fields/field_table.h"
#include "order_header/fields/handlers.h"
#include "order_header/header_screen.h"

namespace torvanek::order_header {
namespace {

void bill_to_another(Form& form, RecordNumber record) {
    const Customer payer = ARCUSTS(form.station).read(record);
    form.shared.billto_record = record;
    form.draft.bill_to = payer;
    form.draft.bill_to_looked_up = true;
    form.header.bill_to_code = payer.customer_code;
    set_bill_to_address(form.header, address_of(payer));
    // Replaces terms that came from the new customer; `bill_to_itself` brings the customer's own
    // back.
    take_sales_terms(form.draft, payer);
    show_credit_summary(form.station, form.tables, payer);
}

void bill_to_itself(Form& form) {
    form.shared.billto_record = 0;
    // `save_header` takes an empty `bill_to` to mean that the new customer's own record is the
    // bill-to record.
    form.draft.bill_to.reset();
    form.header.bill_to_code = form.header.customer_code;
    // A new customer has no address on file, so the one entered as ship-to is used.
    set_bill_to_address(form.header, ship_to_address(form.header));
    take_own_sales_terms(form.draft);
    clear_credit_summary(form.station, form.tables);
}

/// A code on file or a blank one, unless the key is Esc.
LookupEntry look_up_bill_to(const Form& form) {
    show_centred(form.station, prompt_row,
                 "Clear entry and <enter> if '" + form.header.customer_code.str() + "' is the bill to code.");
    const Catalogue customers = customer_catalogue(form.station, "Enter bill to");
    const LookupField field = {.at = form.settings().at,
                               .description_at = header_field(FieldName::bill_to_name).input.at,
                               .blank_allowed = true};
    // Each failed try rings the bell and asks again, starting from the code just entered.
    for (LookupEntry entry = {.code = form.header.bill_to_code.str()};; form.station.screen.bell()) {
        entry = SPSCROLL(form.station, customers, field, entry.code);
        // Entering END, padded to six characters, counts as Esc.
        if (entry.code == "END   ") entry.key = key_escape;
        if (entry.key == key_escape || entry.found() || is_blank(entry.code)) return entry;
    }
}

}  // namespace

Move ask_ship_to_name(Form& form) {
    if (is_regular_customer(form.draft, form.shared)) return {.to = FieldName::po_number};
    return {form.edit(form.header.ship_to_name)};
}

Move ask_bill_to(Form& form) {
    if (!form.draft.new_customer) {
        if (form.header.bill_to_code.blank()) form.header.bill_to_code = same_customer;
        return {};
    }
    const LookupEntry entry = look_up_bill_to(form);
    // Esc leaves the payer and the terms as they were.
    if (entry.key != key_escape) {
        if (entry.found()) {
            bill_to_another(form, entry.record);
        } else {
            bill_to_itself(form);
        }
    }
    form.show_all();
    // The payer's address is already filled in, so the cursor passes over it, except when the user
    // goes up.
    if (entry.found() && entry.key != key_up) return {entry.key, FieldName::po_number};
    return {entry.key};
}

Move ask_po_number(Form& form) {
    const Key key = form.edit(form.header.po_number);
    if (key == key_up && form.draft.bill_to_looked_up) return {key, FieldName::bill_to_code};
    // Mirrors the jump in `ask_ship_to_name`: the address fields were skipped on the way down, so
    // they are skipped on the way up.
    if (key == key_up && is_regular_customer(form.draft, form.shared)) return {key, FieldName::date};
    return {key};
}

}  // namespace torvanek::order_header
