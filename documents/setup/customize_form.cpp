#include <algorithm>

#include "documents/setup/actions.h"
#include "documents/setup/entries.h"
#include "documents/setup/form_screens.h"
#include "library/screen/messages.h"
#include "library/screen/screen_text.h"
#include "platform/files/update.h"

namespace torvanek::documents {
namespace {

InvoicingOptions options_of(const ARINVNUM& arinvnum) {
    return arinvnum.empty() ? InvoicingOptions{.print_envelopes = "N"} : arinvnum.header();
}

FormDraft load(Station& station, Form form) {
    const SYSPARAM sysparam(station);
    const ARINVNUM arinvnum(station);
    // The lock keeps another station's save from falling between the records of the form.
    const Update reading(station.files, {sysparam});
    return {form, read_form_layout(sysparam, form), options_of(arinvnum)};
}

void save(Station& station, const FormDraft& draft) {
    const SYSPARAM sysparam(station);
    const ARINVNUM arinvnum(station);
    Update update(station.files, {sysparam, arinvnum});
    write_form_layout(sysparam, draft.form, draft.layout);
    InvoicingOptions options = options_of(arinvnum);
    if (draft.options_answered) {
        options.print_labels = draft.options.print_labels;
        options.print_envelopes = draft.options.print_envelopes;
    }
    arinvnum.write_header(options);
    update.commit();
}

/// Moves through the rows by the keys that end them, and returns the key that leaves the screen.
Key pass_rows(const std::vector<Row>& rows, bool first_screen) {
    const int last = static_cast<int>(rows.size()) - 1;
    for (int row = 0; row <= last;) {
        const Key key = rows[row]();
        if (is_one_of(key, key_escape, key_page_down) || (key == key_page_up && !first_screen)) return key;
        if (is_one_of(key, key_enter, key_down)) ++row;
        if (key == key_up) row = std::max(row - 1, 0);
        if (is_one_of(key, key_home, key_page_up)) row = 0;
        if (key == key_end) row = last;
    }
    return key_enter;
}

/// How far along the chain of screens the user goes from this one: on, back, or not at all.
int work_screen(Station& station, const FormScreen& screen, bool first_screen) {
    const Key key = pass_rows(screen.rows, first_screen);
    if (key == key_page_up) return -1;
    if (key == key_page_down && screen.page_down_confirms) return 1;
    if (screen.closing) screen.closing();
    blank_row(station, hint_row);
    return SPYESNO(station, "Are the above correct", {.row = hint_row}) ? 1 : 0;
}

}  // namespace

void customize_form(Station& station, Form form) {
    FormDraft draft = load(station, form);
    std::vector screens = {heading_screen, order_info_screen, detail_screen};
    if (draft.is_invoice()) screens.push_back(summary_screen);
    for (int current = 0; current < std::ssize(screens);)
        current += work_screen(station, screens[current](station, draft), current == 0);
    save(station, draft);
}

}  // namespace torvanek::documents
