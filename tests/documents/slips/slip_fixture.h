#pragma once

#include <map>

#include "documents/forms/standard_forms.h"
#include "documents/slips/slip_printing.h"
#include "records/receivables/invoice_series.h"
#include "tests/support/company_test.h"

namespace torvanek::documents {

/// Texts at their columns, from left to right.
inline std::string in_columns(const std::map<int, std::string>& texts) {
    std::string line;
    for (const auto& [column, text] : texts) line += blanks(column - 1 - length_of(line)) + text;
    return line;
}

/// The bytes of a form of `length` lines, of which these have something on them.
inline std::string form_bytes(int length, std::map<int, std::string> lines) {
    std::string bytes;
    for (int line = 1; line <= length; ++line) bytes += lines[line] + "\r\n";
    return bytes;
}

/// A company with the standard slips at 12 characters per inch.
struct SlipTest : CompanyTest {
    SlipTest() {
        for (const Form form : {Form::picking_slip, Form::packing_slip})
            set_layout(form, standard_form(form, 12, "C"));
    }

    void set_layout(Form form, const FormLayout& layout) {
        const SYSPARAM sysparam(station);
        company.updating({sysparam}, [&] { write_form_layout(sysparam, form, layout); });
    }

    /// Hands the order over, answers the form and what follows it, and returns what was printed.
    std::string print(RecordNumber order, const std::string& keys) {
        company.hand_over(order);
        ports.jobs.clear();
        run("OESL", OESL, {{"p'I'ck, p'A'ck", keys}, confirm, ready});
        return ports.printed();
    }

    DocumentStatus status(RecordNumber document) const { return company.document(document).status; }

    const Step confirm{"Are the above correct", "Y"};
    const Step ready{"Ready Word Processing Printer", " "};
};

}  // namespace torvanek::documents
