/*
 * Settles which document the draft stands for. The user types a number or scrolls through the
 * customer's open documents, which are previewed without entering the draft. The draft is then
 * reset to a new document, and a listed choice is read again and loaded over it. A successful load
 * ends the field editor with the action the user picks; the other outcomes go on through the
 * fields.
 */
#include <algorithm>

#include "library/screen/screen_text.h"
#include "order_header/action_menu.h"
#include "order_header/fields/handlers.h"
#include "order_header/header_screen.h"
#include "platform/number_text.h"
#include "records/damaged_numbers.h"

namespace torvanek::order_header {
namespace {

constexpr Field number_input = {.at = {prompt_row, 69}, .length = 6, .upper = true, .exits = Exits::fields};

/// Shows a stored document without touching the draft, and returns its number.
std::string preview(const Form& form, const Document& listed) {
    const IVTOP ivtop(form.station);
    const DocumentHeader stored = ivtop.read(listed.record);
    check_numbers(ivtop, {listed.record, stored});
    form.show_all(stored);
    show_in(form.station, blinking_colors(form.shared), form.settings().at, stored.number());
    return stored.number().str();
}

/// The text comes back without blanks around it.
Entry choose_number(const Form& form) {
    const std::vector<Document>& listed = form.draft.open_documents;
    const int count = static_cast<int>(listed.size());
    FNSHOWAT(form.station, {prompt_row, 6},
             picture("Enter number, <f3> <f4> to scroll through existing ### orders:", count));
    std::string text = form.header.number().str();
    for (int place = 0;;) {
        const auto [typed, key] = SPINPUT(form.station, number_input, text);
        text = typed;
        if (trim(text) == "END" || is_one_of(key, key_enter, key_escape)) return {trim(text), key};
        if (is_one_of(key, key_scroll_back, key_scroll_forward)) {
            place = std::clamp(place + (key == key_scroll_back ? -1 : 1), 0, count - 1);
            text = preview(form, listed[place]);
        } else {
            form.station.screen.bell();
        }
    }
}

void begin_new_document(Form& form) {
    form.draft.opened.reset();
    form.header.order_number = form.header.credit_note_number = "";
    form.shared.existing_order = false;
    form.shared.order_record = 0;
}

/// False when the document has been posted or deleted since it was listed.
bool open_document(Form& form, const Document& listed) {
    const IVTOP ivtop(form.station);
    const auto stored = reread_open_document(ivtop, listed);
    if (!stored) return false;
    check_numbers(ivtop, {listed.record, *stored});
    load_document(form.draft, *stored, form.shared);
    form.draft.opened = Document{listed.record, *stored};
    form.shared.existing_order = true;
    form.shared.order_record = listed.record;
    form.show_all();
    return true;
}

}  // namespace

Move ask_number(Form& form) {
    Draft& draft = form.draft;
    if (draft.open_documents.empty()) {
        begin_new_document(form);
        return {};
    }
    const Entry number = choose_number(form);
    // Must follow choose_number, which offers the number that this clears. Resetting before the
    // lookup leaves a new document if the lookup fails.
    begin_new_document(form);
    const auto listed = std::ranges::find_if(draft.open_documents, [&](const Document& document) {
        return document.fields.number() == number.text;
    });
    const bool ended = number.text == "END";

    if (!ended && value_of(number.text) == 0) {
        draft.customer = ARCUSTS(form.station).read(form.shared.customer_record);
        fill_defaults(draft, form.shared);
    } else if (listed != draft.open_documents.end() && open_document(form, *listed)) {
        return {.end = choose_action(form.station, draft)};
    } else if (!ended) {
        // Reached for a number that is not listed, or whose document is no longer open.
        form.station.screen.bell();
    }
    // Puts the draft's values back over whatever a preview left on the screen.
    form.show_all();
    return {number.key};
}

}  // namespace torvanek::order_header
