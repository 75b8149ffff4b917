#pragma once

#include <optional>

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

/// The documents posted in one period, 1 to 36. Each posting of an invoice or credit note writes its
/// record here and its entries to the period's `GLBKET`, so once those entries are there the file is too.
struct ARPROF : CountedFile<ProfitRecord> {
    /// Makes the file of a period that has none yet.
    ARPROF(Station& station, int period, Caller caller = Caller::current());

    /// For a reader: nothing for a period that has no file yet, and none is made.
    static std::optional<ARPROF> if_on_file(Station& station, int period, Caller caller = Caller::current());

private:
    explicit ARPROF(const RecordFile& file) : CountedFile(file, Counted::all_records) {}
};

}  // namespace torvanek
