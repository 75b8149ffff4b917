#pragma once

#include <optional>
#include <string>

#include "library/lookup/pick_list.h"
#include "pricing/customer_tables/pricing_grid.h"
#include "pricing/customer_tables/table_store.h"

namespace torvanek::pricing {

enum class CallBy { customer_type, bill_to };

/// The questions that lead to a table. Each gives nothing when the user leaves it, and shows what was chosen
/// in the grid's heading line.
class TableChoice {
public:
    TableChoice(Station& station, const PricingHeading& heading);

    std::optional<CallBy> ChooseCallBy();
    /// A bill-to, and one of its ship-to codes or all of them.
    std::optional<TableOwner> ChooseBillTo();
    /// The only type that prices by a table is not asked about.
    std::optional<TableOwner> ChooseCustomerType();
    std::optional<TableScope> ChooseDivisionAndProfitCentre();

    bool has_one_type() const { return types_.size() == 1; }

private:
    std::optional<std::string> ChooseShipTo(RecordNumber billto_record);
    std::optional<std::string> ChooseProfitCentre(std::string_view division);

    Station& station_;
    const PricingHeading heading_;
    /// The customer types that price by a table, and the one that was chosen last.
    const PickList types_;
    PickItem last_type_;
};

}  // namespace torvanek::pricing
