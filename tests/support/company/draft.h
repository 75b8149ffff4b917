#pragma once

#include <vector>

#include "records/customers/sales_rep.h"
#include "tests/support/company.h"

namespace torvanek {

/// A document on its way into the files of a `Company`. Its figures are worked out apart from the programs',
/// so that no test leans on the code that it tests.
class Draft {
public:
    Draft(Station& station, const DocumentHeader& adjusted);

    void add(const NewLine& wanted);

    /// What line entry stores: the commission and the taxes before the overall discount.
    void total_as_entered();

    /// What posting adds to that.
    void total_as_posted();

    DocumentHeader header;
    std::vector<DocumentLine> lines;

private:
    void add_to_totals(DocumentLine& line, const Item& item);
    void total_charges();
    double tax1_on(double amount, double added_tax2, double rate) const;

    Station& station_;
    ItemFiles items_;
    std::vector<SalesRep> commission_rows_;
    double tax1_base_ = 0;
    double tax2_added_base_ = 0;
    double tax2_included_base_ = 0;
    double commission_ = 0;
};

}  // namespace torvanek
