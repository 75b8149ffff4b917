/*
 * Runs a draft from its first field to the saved document. A loop asks the current field and turns
 * the returned move into the next one, until the closing questions confirm the entries or give
 * them up. A confirmed draft is checked against the tables, a new customer is settled, and the
 * header is saved. The result tells the caller which step follows; a refusal shows its reason and
 * leads to another customer.
 */
#include "order_header/header_editor.h"

#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "order_header/action_menu.h"
#include "order_header/document_changes.h"
#include "order_header/fields/field_table.h"
#include "order_header/header_screen.h"
#include "order_header/new_customer.h"

namespace torvanek::order_header {
namespace {

constexpr FieldName first_field = FieldName::number, last_field = FieldName::comment;

// An absent field answers as if Enter had been pressed, so passing it leads forward; handlers
// below one must route Up around it. The prompt row is blanked because handlers leave their help
// there.
Move ask_field(Form& form) {
    const HeaderField& field = header_field(form.field);
    if (form.shared.credit_note_mode() && field.on_credit_note == OnCreditNote::absent) return {};
    const Move move = field.ask(form);
    form.show(form.field);
    blank_row(form.station, prompt_row);
    return move;
}

/// Nothing when the move leads to the closing question.
std::optional<FieldName> field_after(FieldName field, const Move& move) {
    if (move.key == key_escape) return {};
    if (move.to) return move.to;
    const int place = static_cast<int>(field);
    if (move.key == key_up) return field == first_field ? field : FieldName{place - 1};
    if (field != last_field) return FieldName{place + 1};
    if (move.key == key_down) return field;
    return {};
}

/// Nothing once the user has confirmed the entries.
std::optional<NextStep> pass_fields(Form& form) {
    do {
        for (std::optional<FieldName> field = first_field; field;) {
            form.field = *field;
            const Move move = ask_field(form);
            if (move.end) return move.end;
            field = field_after(*field, move);
        }
        if (confirm(form.station, "Are the entries correct")) return {};
    } while (confirm(form.station, "Want to work on the same customer"));
    return NextStep::another_customer;
}

/// Why the draft cannot be saved; empty when it can.
std::string_view missing_set_up(const Tables& tables, const Draft& draft) {
    const auto outside = [](int number, const PickList& list) {
        return number < 0 || number > std::ssize(list);
    };
    if (!draft.new_customer && outside(draft.consulted.customer_type, tables.customer_types)) {
        return "Customer type is not set up.";
    }
    if (outside(draft.header.terms_number, tables.terms)) return "Customer term is not set up.";
    return {};
}

// A document that cannot be posted brings the user back to the question about the body.
NextStep ask_next_step(Station& station, const DocumentHeader& saved) {
    do {
        if (confirm(station, "Wish to update the body")) return NextStep::line_entry;
        if (!confirm(station, "Wish to process this order now")) return NextStep::caller;
    } while (!can_be_posted(station, saved));
    return confirm(station, "Wish to invoice in one quick step") ? NextStep::one_step_invoice
                                                                 : NextStep::process_invoice;
}

NextStep refuse(Station& station, std::string_view reason) {
    blank_row(station, prompt_row);
    show_message(station, reason, message_row);
    return NextStep::another_customer;
}

NextStep save(Form& form) {
    Station& station = form.station;
    // Set before the attempt, so a draft whose save failed or threw is not taken up again when its
    // customer is chosen next.
    form.draft.spent = true;
    if (form.draft.new_customer) show_progress(station, prompt_row, "Saving new customer to file ...");
    show_progress(station, prompt_row, "Saving order to file ...");
    const SavedHeader saved = save_header(station, form.draft);
    switch (saved.outcome) {
        case SaveOutcome::saved: break;
        case SaveOutcome::order_changed: return refuse(station, changed_at_another_station);
        case SaveOutcome::code_on_file:
            return refuse(station, "Customer code already on file. Nothing was saved.");
        case SaveOutcome::overflow_full:
            // Two messages are shown in turn; the first result is dropped because both are the
            // same.
            refuse(station, "Too many new customers. Nothing was saved.");
            return refuse(station, add_through_receivables);
    }
    // settings() follows the current field, so this makes it give the number's place, where the
    // saved number is now painted.
    form.field = FieldName::number;
    show_in(station, window_colors(form.shared), form.settings().at, saved.header.number());
    blank_row(station, prompt_row);
    return saved.needs_line_entry ? NextStep::line_entry : ask_next_step(station, saved.header);
}

}  // namespace

// The set-up check comes before the new customer is settled and anything is saved, so a refusal
// there leaves both undone. A full file during the save becomes a message instead of ending the
// program.
NextStep edit_header(Station& station, const Tables& tables, Draft& draft) {
    Form form{station, tables, draft};
    station.shared.existing_order = false;
    if (const auto end = pass_fields(form)) return *end;
    if (const auto reason = missing_set_up(tables, draft); !reason.empty()) return refuse(station, reason);
    if (draft.new_customer) settle_new_customer(station, tables, draft);
    try {
        return save(form);
    } catch (const FileFull& full) {
        return refuse(station, full.what());
    }
}

}  // namespace torvanek::order_header
