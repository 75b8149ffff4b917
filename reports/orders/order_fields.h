#pragma once

#include <string>
#include <string_view>

#include "dialogs/selection_fields.h"
#include "library/program.h"
#include "reports/orders/order_filter.h"

// The fields and the start-up checks that the order reports share.

namespace torvanek::reports {

/// Prompt lines 1 and 2. `question` supplies the help lines, and whatever else a report does differently.
FieldPair bill_to_fields(SelectionScreen& screen, CodeRangeQuestion question, CodeRange& range);

/// Prompt lines 4 and 5, offering 1 and the last number given out.
FieldPair order_number_fields(SelectionScreen& screen, TextRange& range);

/// Prompt line 7.
SelectionField product_field(SelectionScreen& screen, Catalogue items, std::string help, CodeFilter& product);

SelectionField order_type_field(SelectionScreen& screen, int line, std::string help, char& type);

struct DatesQuestion {
    /// The two dates are on the next two lines.
    int line = 0;
    /// "Print report for all outstanding orders.", and "Print orders booked on and after".
    std::string kind;
    std::string event;
    /// The prompt has no question mark, and the field takes only the keys for yes and no.
    bool yes_or_no = false;
};

/// Whether to print the orders of all dates, and the two dates, which the cursor passes over when it is so.
/// The fields refer to this object.
class DateFields {
public:
    DateFields(SelectionScreen& screen, DatesQuestion question, OrderFilter& filter);

    SelectionField all_dates();
    SelectionField first_date() { return unless_passed_over(dates_.first); }
    SelectionField last_date() { return unless_passed_over(dates_.last); }

    /// `field`, from which cursor up passes over the dates too.
    SelectionField below_dates(SelectionField field);

private:
    Entry ask_all_dates();
    SelectionField unless_passed_over(SelectionField field);

    SelectionScreen& screen_;
    DatesQuestion question_;
    OrderFilter& filter_;
    FieldPair dates_;
    int to_pass_over_ = 0;
};

/// Tells the user when there are none.
bool has_documents(Station& station);

/// Tells the user that there are no sales reps, and leaves for the program that sets them up.
Handover leave_to_set_up_sales_reps(Station& station);

/// The most that orders booked and the reference sheets start with.
constexpr std::size_t most_sales_reps = 64;
Handover leave_for_too_many_sales_reps(Station& station);

}  // namespace torvanek::reports
