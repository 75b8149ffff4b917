#include "order_header/header_entry.h"

#include <tuple>
#include <utility>

#include "dialogs/catalogues.h"
#include "library/lookup/lookup_field.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "order_header/credit/credit_summary.h"
#include "order_header/customer_choice.h"
#include "order_header/document_changes.h"
#include "order_header/header_editor.h"
#include "order_header/header_screen.h"
#include "order_header/new_customer.h"
#include "records/customers/customer_files.h"
#include "records/items/item.h"
#include "records/parameters/system_parameters.h"
#include "records/receivables/receivable.h"

namespace torvanek::order_header {
namespace {

/// Leaves room in the file for the few documents that may be on their way at other stations.
constexpr int most_documents = 32'760;

/// Why header entry cannot start; empty when it can.
std::string_view check_files(Station& station, const Tables& tables) {
    if (const auto message = exceeded_limit(tables); !message.empty()) return message;
    check_next_order_number(station);
    std::ignore = ARBKET(station);
    if (IVTOP(station).count() > most_documents) return "Please remove printed invoices first.";
    // Line entry and deletions need the items: a company without them stops before a header is typed.
    std::ignore = INVENTOR(station);
    return "";
}

LookupEntry ask_customer(Station& station) {
    FNSHOWAT(station, {prompt_row, 10}, "Enter customer code:        -");
    LookupEntry entry = SPSCROLL(station, ship_to_catalogue(station),
                                 {.at = {prompt_row, 31},
                                  .description_at = {prompt_row, 40},
                                  .blank_allowed = true,
                                  .program = "OEHD"});
    blank_row(station, prompt_row);
    blank_row(station, message_row);
    return entry;
}

/// The list of codes was read when the field was drawn: a customer added at another station since then is
/// found in the files as they stand now.
LookupEntry found_afresh(Station& station, LookupEntry entry) {
    if (entry.found() || is_blank(entry.code)) return entry;
    const auto customer = find_customer(CustomerFiles(station), Text<6>(entry.code));
    if (customer && !customer->fields.is_free()) entry.record = customer->record;
    return entry;
}

/// A customer that is chosen again after a header was left unsaved finds its values still on the screen.
bool continues(const std::optional<Draft>& draft, const std::string& code) {
    return draft && !draft->spent && !draft->new_customer && draft->customer.customer_code == code;
}

NextStep serve_customers(Station& station, const Tables& tables) {
    std::optional<Draft> draft;
    for (;;) {
        const LookupEntry customer = found_afresh(station, ask_customer(station));
        if (customer.key == key_escape || customer.code == "END   ") return NextStep::caller;
        if (!customer.found()) {
            const auto code = ask_new_code(station, customer.code);
            if (!code) continue;
            draft = begin_draft_for_new_customer(station, tables, *code);
        } else if (!continues(draft, customer.code)) {
            draft = begin_draft(station, tables, customer.record);
        }
        const NextStep next = draft ? edit_header(station, tables, *draft) : NextStep::another_customer;
        if (next != NextStep::another_customer) return next;
    }
}

NextStep serve_job(Station& station, const Tables& tables, RecordNumber customer_record) {
    auto draft =
        begin_draft(station, tables, customer_record, JCMASTER(station).read(station.shared.job_record));
    return draft ? edit_header(station, tables, *draft) : NextStep::caller;
}

struct Destination {
    std::string_view program;
    std::string_view message;
};

Destination destination_of(NextStep next, const SHAREDBLOCK& shared) {
    switch (next) {
        case NextStep::line_entry:
            if (shared.called_by("JBLN")) return {"JBLN", "Loading job update program. Please wait ..."};
            return {"OELN", "Loading body update program. Please wait ..."};
        case NextStep::one_step_invoice: return {"OEPB", "Loading one step invoice program. Please wait ..."};
        case NextStep::process_invoice:
            return {"OEPS", "Loading order entry process program. Please wait ..."};
        case NextStep::deposit: return {"OEDP", "Loading deposit program. Please wait ..."};
        case NextStep::another_customer:
        case NextStep::caller: break;
    }
    if (shared.called_by_job_costing()) return {"JBHR", "Returning to the job menu. Please wait ..."};
    return {"MENU", "Returning to order entry and invoicing menu. Please wait ..."};
}

Handover hand_over(Station& station, NextStep next) {
    SHAREDBLOCK& shared = station.shared;
    const auto [program, message] = destination_of(next, shared);
    station.screen.show_cursor(true);
    show_progress(station, prompt_row, message);
    // The programs further on find their way back to job costing by its code.
    if (!shared.called_by_job_costing() || program == "JBHR") shared.set_calling_program("OEHD");
    return program;
}

Handover enter_headers(Station& station) {
    SHAREDBLOCK& shared = station.shared;
    show_reading_data(station);
    load_division_table(station);
    const Tables tables(station);
    if (const auto refusal = check_files(station, tables); !refusal.empty()) {
        show_message(station, refusal, message_row);
        return {"MENU"};
    }
    draw_header_screen(station);
    clear_credit_summary(station, tables);

    const RecordNumber job_customer = std::exchange(shared.customer_record, 0);
    const bool for_job = job_customer > 0 && shared.job_record > 0;
    return hand_over(station,
                     for_job ? serve_job(station, tables, job_customer) : serve_customers(station, tables));
}

}  // namespace
}  // namespace torvanek::order_header

namespace torvanek {

Handover OEHD(Station& station) {
    if (!SPIVPASS(station, "OEHD")) return master_program;
    return order_header::enter_headers(station);
}

}  // namespace torvanek
