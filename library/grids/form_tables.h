#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/station.h"

namespace torvanek {

enum class FormType {
    statement,
    invoice,
    picking_slip,
    packing_slip,
    receipt,
    employee_cheque,
    vendor,
    purchase_order,
    employee_deposit_slip,
};

/// Where a field of a printed form goes.
struct FormTableRow {
    std::string name;
    /// Detail fields have none.
    int line = 0;
    int column = 0;
    int max_length = 0;
};

/// Draws the table of a form's heading or summary fields, from the cursor's row. On a cleared screen field k
/// is on row k + 6, with its line at column 36 and its column at column 52.
void SPSTHEAD(Station& station, FormType form, std::string_view title,
              const std::vector<FormTableRow>& fields);

/// Clears the screen and draws the table of a form's detail fields. Field k is on row k + 5, one lower for
/// the statement, with its column at column 40.
void SPSTDET(Station& station, FormType form, std::string_view title,
             const std::vector<FormTableRow>& fields);

}  // namespace torvanek
