/*
 * Maps program codes to the functions that run them. The run loop looks up the code of each
 * handover here and runs `not_installed` for a code without an entry, so a program that is left
 * out shows a message instead of failing.
 */
#include "suite/programs/program_table.h"

#include "documents/invoices/invoice_printing.h"
#include "documents/setup/forms_setup.h"
#include "documents/slips/slip_printing.h"
#include "order_header/header_entry.h"
#include "order_lines/deposits/deposit_entry.h"
#include "order_lines/line_entry.h"
#include "posting/batch/batch_posting.h"
#include "posting/single/single_posting.h"
#include "pricing/adjustment/price_adjustment.h"
#include "pricing/customer_tables/customer_tables.h"
#include "pricing/item_breaks/item_breaks.h"
#include "pricing/reports/item_price_report.h"
#include "pricing/reports/quoted_price_report.h"
#include "reports/backlog/order_backlog.h"
#include "reports/booked/orders_booked.h"
#include "reports/outstanding/outstanding_orders.h"
#include "reports/reference/reference_sheets.h"
#include "reports/returns/returns_report.h"
#include "suite/programs/module_menu.h"
#include "suite/programs/report_viewer.h"
#include "utilities/duty/duty_menu.h"
#include "utilities/utilities_menu.h"

namespace torvanek::suite {

// The keys are views, not copies. String literals last as long as the process, whereas a key taken
// from a temporary string would dangle. A code assigned twice would silently keep the later
// function, and a key must match the code in the handover letter for letter.
ProgramTable installed_programs() {
    ProgramTable programs;
    programs["MENU"] = MENU;
    programs["OEAJ"] = OEAJ;
    programs["OEBG"] = OEBG;
    programs["OEBK"] = OEBK;
    programs["OECT"] = OECT;
    programs["OEDC"] = OEDC;
    programs["OEDP"] = OEDP;
    programs["OEDU"] = OEDU;
    programs["OEFM"] = OEFM;
    programs["OEHD"] = OEHD;
    programs["OEIT"] = OEIT;
    programs["OEKR"] = OEKR;
    programs["OELN"] = OELN;
    programs["OEMN"] = OEMN;
    programs["OEOS"] = OEOS;
    programs["OEPB"] = OEPB;
    programs["OEPS"] = OEPS;
    programs["OEQR"] = OEQR;
    programs["OERF"] = OERF;
    programs["OERT"] = OERT;
    programs["OESL"] = OESL;
    programs["SCRP"] = SCRP;
    return programs;
}

}  // namespace torvanek::suite
