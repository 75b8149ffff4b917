#pragma once

#include "library/common/paths.h"
#include "platform/files/counted_file.h"
#include "platform/files/fields.h"
#include "platform/text.h"

namespace torvanek {

/// The duty to be claimed back on one line of an invoice, or on one unit of a line with serial numbers.
struct DutyRebate {
    /// "N/A" when the item names none.
    Text<6> supplier_code;
    RightText<6> order_number;
    RightText<6> invoice_number;
    Text<6> customer_code;
    /// The customer's own code, name and address when it pays for itself.
    Text<6> bill_to_code;
    Text<35> bill_to_name;
    Text<35> bill_to_address_line1;
    Text<7> po_number;
    Text<6> invoice_date;
    Text<2> division;
    Text<2> profit_center;
    Text<12> item_code;
    /// Blank on a line without serial numbers; "N/A" on a unit that its list does not reach.
    Text<12> serial_number;
    Single quantity;
    /// 0 unless the item is domestic.
    Double federal_tax_amount;
    Double duty_amount;
    Double other_amount;
};
static_assert(sizeof(DutyRebate) == 169);

/// The duty rebates of one period, 1 to 36.
struct IVDUTY : CountedFile<DutyRebate> {
    IVDUTY(Station& station, int period, Caller caller = Caller::current())
        : CountedFile(
              open_or_create_data_file(station, "IVDUTY" + two_digits(period), sizeof(DutyRebate), caller)) {}

    /// For a reader: nothing for a period that has no file, and none is made.
    static std::optional<IVDUTY> if_on_file(Station& station, int period, Caller caller = Caller::current()) {
        const auto nothing_refers = [] { return false; };
        auto file = open_period_file(station, "IVDUTY" + two_digits(period), sizeof(DutyRebate),
                                     nothing_refers, false, caller);
        if (!file) return std::nullopt;
        return IVDUTY(*file);
    }

private:
    explicit IVDUTY(const RecordFile& file) : CountedFile(file) {}
};

}  // namespace torvanek
