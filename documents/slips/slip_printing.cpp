/*
 * Runs the slip program from the access check to the choice of the next program. `OESL` first sees
 * that both forms are set up; `ask_and_print` then collects the request, settles which orders it
 * covers and passes them to `print_slips`, with the labels afterwards. The shared block carries
 * the state between programs: the calling program and the order record decide what is asked, what
 * is printed and where control goes next.
 */
#include "documents/slips/slip_printing.h"

#include "documents/forms/print_run.h"
#include "documents/forms/standard_forms.h"
#include "documents/slips/order_labels.h"
#include "documents/slips/slip.h"
#include "documents/slips/slip_questions.h"
#include "library/screen/screen_text.h"

namespace torvanek::documents {
namespace {

constexpr int line_inches = 8;

/// Sets the printer to the form's pitch, and returns the characters that a line then has.
int set_pitch(Station& station, const FormLayout& layout) {
    const SHAREDBLOCK& shared = station.shared;
    // The port setting matters for a pitch that is neither of the two: with it, whatever is not
    // wide prints narrow; without it, only the exact narrow pitch does. The width returned follows
    // the pitch chosen here, not the layout's: 8 inches at 12 characters give 96.
    const bool narrow = shared.port_settings.forms_pitch ? layout.characters_per_inch != wide_pitch
                                                         : layout.characters_per_inch == narrow_pitch;
    station.printer.control(narrow ? shared.printer_12cpi : shared.printer_10cpi);
    return line_inches * (narrow ? narrow_pitch : wide_pitch);
}

void print_slips(Station& station, const SlipRequest& request, const std::vector<RecordNumber>& orders) {
    const bool picking = request.kind == SlipKind::pick_slip;
    const Form form = picking ? Form::picking_slip : Form::packing_slip;
    const FormLayout layout = read_form_layout(SYSPARAM(station), form);
    begin_run(station);
    // One job serves the whole run, so its files are set up once and not for each order. It refers
    // to `layout` and `request`, which must outlive it.
    const SlipJob job{station, request, layout, set_pitch(station, layout)};
    print_forms(station, {.form = form, .records = orders, .print = [&](const DocumentHeader& order) {
                              picking ? print_pick_slip(job, order) : print_packing_slip(job, order);
                          }});
}

void ask_and_print(Station& station) {
    const SHAREDBLOCK& shared = station.shared;
    std::optional<DocumentHeader> handed_over;
    if (shared.called_by("OEHD") || shared.called_by("OELN"))
        handed_over = IVTOP(station).read(shared.order_record);
    const auto request = ask_slip_request(station, handed_over);
    if (!request) return;

    // An order record above 0 is printed alone, without a selection.
    const auto orders =
        shared.order_record > 0 ? std::vector{shared.order_record} : select_orders(station, *request);
    print_slips(station, *request, orders);
    if (request->labels) print_order_labels(station, orders);
}

bool slips_are_set_up(Station& station) {
    const SYSPARAM sysparam(station);
    // Both are required, because the kind of slip is asked only later.
    return form_is_set_up(sysparam, Form::picking_slip) && form_is_set_up(sysparam, Form::packing_slip);
}

}  // namespace
}  // namespace torvanek::documents

namespace torvanek {

Handover OESL(Station& station) {
    if (!SPIVPASS(station, "OESL")) return master_program;
    load_division_table(station);

    // The other programs of the suite know both printing programs by this code.
    constexpr std::string_view printing_program = "OEDC";
    SHAREDBLOCK& shared = station.shared;
    if (!documents::slips_are_set_up(station)) {
        shared.set_calling_program(printing_program);
        return {"OEFM"};
    }
    documents::ask_and_print(station);

    show_progress(station, 24, "Returning to order entry program. Please wait ...");
    // Worked out before `set_calling_program` replaces the code that `called_by` looks at.
    const bool to_order_entry = shared.called_by("OEHD") || shared.called_by_job_costing();
    if (!shared.called_by("JBMN")) shared.set_calling_program(printing_program);
    return {to_order_entry ? "OEHD" : "MENU"};
}

}  // namespace torvanek
