/*
 * Loads, saves and deletes the rows of one owner's pricing table. The number of the table's first
 * row is kept in the owner's own record, so `table_of` reads that record afresh for each
 * operation. Saving and deleting both go through `replace_rows`, and a deletion is a replacement
 * by no rows at all.
 */
#include "pricing/customer_tables/table_store.h"

#include <optional>
#include <utility>

#include "platform/files/update.h"
#include "records/customers/customer.h"
#include "records/customers/customer_type.h"

namespace torvanek::pricing {
namespace {

/// As the owner's record stands now; nothing when it can no longer own a table.
std::optional<PricingTable> table_of(Station& station, const TableOwner& owner) {
    if (owner.is_type()) {
        const auto type = find_customer_type(ARTYPE(station), owner.type_number);
        if (!type || type->method() != PricingMethod::pricing_table) return {};
        return PricingTable{type->first_special_price()};
    }
    const Customer bill_to = ARCUSTS(station).read(owner.billto_record);
    // The record number was found earlier, and the record may hold another customer by now, so its
    // code is compared too.
    if (bill_to.customer_code != owner.code || !bill_to.is_bill_to()) return {};
    return PricingTable{bill_to.first_special_price, owner.ship_to_code};
}

// Reads the record again and changes only its first price, so that the other fields are written
// back as they stand in the file.
void start_chain(Station& station, const TableOwner& owner, RecordNumber first) {
    if (owner.is_type()) {
        const ARTYPE artype(station);
        CustomerType type = artype.read(record_of_entry(owner.type_number));
        type.set_first_special_price(first);
        artype.write(record_of_entry(owner.type_number), type);
    } else {
        const ARCUSTS arcusts(station);
        Customer bill_to = arcusts.read(owner.billto_record);
        bill_to.first_special_price = first;
        arcusts.write(owner.billto_record, bill_to);
    }
}

TableOutcome replace_rows(Station& station, const std::vector<Lock>& locks, const TableOwner& owner,
                          const std::vector<SpecialPrice>& rows) {
    Update update(station.files, locks);
    const auto table = table_of(station, owner);
    // Leaves before anything is written, and the update ends without a commit.
    if (!table) return TableOutcome::owner_changed;
    const RecordNumber first = write_pricing_table(IVSPCUST(station), *table, rows);
    // The owner's record is written only when the rows now begin at another record than before.
    if (first != table->first_special_price) start_chain(station, owner, first);
    update.commit();
    return TableOutcome::done;
}

}  // namespace

std::vector<SpecialPrice> LoadPricingRows(Station& station, const TableOwner& owner) {
    // An owner that no longer qualifies is not reported here. It is read as a default table, and
    // saving is what returns `owner_changed`.
    return read_pricing_table(IVSPCUST(station), table_of(station, owner).value_or(PricingTable{}));
}

std::vector<SpecialPrice> CompactPricingRows(std::vector<SpecialPrice> rows) {
    // An incomplete row is dropped without a message: one with a pattern and a first item but no
    // last item is not saved.
    std::erase_if(rows, [](const SpecialPrice& row) {
        return row.product_line_pattern.blank() || row.from_item.blank() || row.to_item.blank();
    });
    return rows;
}

TableOutcome SavePricingTable(Station& station, const TableOwner& owner, const TableScope& scope,
                              std::vector<SpecialPrice> rows) {
    rows = CompactPricingRows(std::move(rows));
    // Owner and scope are stamped on all rows, over whatever they held when they were loaded, so a
    // table cannot mix divisions or profit centres.
    for (SpecialPrice& row : rows) {
        row.ship_to_code = owner.ship_to_code;
        row.owner_code = owner.code;
        row.division = scope.division;
        row.profit_center = scope.profit_center;
    }
    // The owner's file is locked along with the prices because `start_chain` may have to write to
    // it. For a type that file is `ARTYPE`.
    std::vector<Lock> locks = {ARCUSTS(station), IVSPCUST(station)};
    if (owner.is_type()) locks.emplace_back(ARTYPE(station));
    return replace_rows(station, locks, owner, rows);
}

TableOutcome delete_pricing_table(Station& station, const TableOwner& owner) {
    return replace_rows(station, {IVSPCUST(station)}, owner, {});
}

}  // namespace torvanek::pricing
