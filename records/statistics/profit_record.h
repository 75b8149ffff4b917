#pragma once

#include "library/common/paths.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// The margin figures of one posted document. Those of a credit note are negative.
struct ProfitRecord {
    Text<6> customer_code;
    Text<6> bill_to_code;
    Text<2> division;
    Text<2> profit_center;
    RightText<6> document_number;
    Text<35> customer_name;
    Text<6> document_date;
    Text<3> salesrep_code;
    /// With taxes.
    Double document_total;
    Single tax1_amount;
    Single tax2_amount;
    Double cost_amount;
    Double commission_amount;
    /// The charges that were not booked to a tax account.
    Double charges_amount;
};
static_assert(sizeof(ProfitRecord) == 106);

/// The documents posted in one period, 1 to 36.
struct ARPROF : CountedFile<ProfitRecord> {
    ARPROF(Station& station, int period, Caller caller = Caller::current())
        : CountedFile(open_or_create_data_file(station, "ARPROF" + two_digits(period), sizeof(ProfitRecord),
                                               caller)) {}
};

}  // namespace torvanek
