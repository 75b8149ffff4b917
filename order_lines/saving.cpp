/*
 * Writes an edited document back in one update: its lines, stock commitments, header totals and
 * serial numbers. `save_lines` compares the files with what was read earlier, reads the old chain,
 * and then replaces it step by step, each step relying on what the one before left in the files or
 * in the header in memory. A refusal returns before `update.commit()`, which is how nothing of a
 * half-done save is kept. A document that never got a line is not saved but marked deleted, under
 * the same kind of check.
 */
#include "order_lines/saving.h"

#include <algorithm>

#include "library/common/rounding.h"
#include "platform/files/update.h"
#include "records/items/commitments.h"
#include "records/items/serial_record.h"

namespace torvanek::order_lines {
namespace {

/// A document's chain as it stands on file.
struct StoredChain {
    /// The records that the save may use, free or not, and the lines in them.
    DocumentLines records;
    // The lines in use within the grid's reach, as they were before the save. Serial reservations
    // of their items are released by it.
    std::vector<DocumentLine> replaced;
    /// The lines behind those that the grid holds.
    std::vector<DocumentLine> beyond;
};

StoredChain read_chain(const IVBODY& ivbody, const DocumentHeader& header) {
    StoredChain chain;
    for (const auto& link : line_records(ivbody, header)) {
        // The limit counts lines in use, not records, and is tested before the line is added. If
        // it were 3, a chain of used, free, used, used, used would put four records in `records`
        // and the last line in `beyond`. Records past the limit are not rewritten.
        const bool in_grid = std::ssize(chain.replaced) < most_lines;
        if (in_grid) chain.records.push_back(link);
        if (!link.fields.is_free()) (in_grid ? chain.replaced : chain.beyond).push_back(link.fields);
    }
    return chain;
}

/// `record` with the line in it. What posting and the other modules keep there stays.
DocumentLine filled(DocumentLine record, ItemLine sold, const DocumentHeader& header,
                    const OrderInHand& order) {
    record.document_number = header.number();
    record.customer_code = header.customer_code;
    record.location = order.items.stock_location(header.division);
    record.description = sold.line.description;
    // The description is copied before this, since blanking the line would take the comment's text
    // with it. The figures below then come from the blank line.
    if (sold.line.is_comment()) sold.line = blank_line();

    const DocumentLine& line = sold.line;
    record.item_code = line.item_code;
    record.job_code = line.job_code;
    record.ordered_qty = line.ordered_qty;
    record.shipped_qty = line.shipped_qty;
    record.unit_price = line.unit_price;
    record.discount_percent = line.discount_percent;
    record.unit_of_measure = sold.item ? sold.item->unit_of_measure : Text<2>();
    record.price_multiplier = pricing_unit(line);
    record.conversion_factor = FNROUND(line.conversion_factor, 4);
    record.total_multiplier = FNROUND(line.total_multiplier, 4);
    record.commission_percent = line.commission_percent;
    record.extension = line_extension(line, order.credit_note);
    record.unit_cost = stored_cost(sold, order.credit_note);
    record.tax2_base = tax_bases(sold, header.tax1_code, order.credit_note).tax2_added;
    return record;
}

/// The chain's own records are used first, and those left over stay in it, free.
void write_lines(const IVBODY& ivbody, DocumentHeader& header, const DocumentLines& records,
                 const OrderInHand& order) {
    const auto lines = order.with_items(order.lines, order.items.stock_location(header.division));
    auto line = lines.begin();
    for (auto [record, stored] : records) {
        // Marked free before a line is laid into it, so a record that gets none is written back
        // free. With five records and three lines, the last two end up free. `stored` is a copy;
        // `records` keeps the old lines.
        stored.mark_free();
        ivbody.write(record, line == lines.end() ? stored : filled(stored, *line++, header, order));
    }
    std::vector<DocumentLine> added;
    for (; line != lines.end(); ++line) added.push_back(filled({}, *line, header, order));
    // The header is passed on to be changed, so this has to happen before `save_lines` writes it.
    append_lines(ivbody, header, added);
}

void put_totals(DocumentHeader& header, const std::vector<DocumentLine>& all_lines, const Extras& extras,
                const OrderInHand& order) {
    const TotalsRules rules = order.totals_rules(header);
    const EntryLineTotals lines =
        line_totals(order.with_items(all_lines, order.items.stock_location(header.division)), header, rules);
    const EntryChargeTotals charges = charge_totals(extras.charges, header, rules);

    header.commission_total = lines.commission;
    header.discount_percent = extras.discount.percent;
    // Lines beyond the grid are billed too.
    header.discount_amount = fitting(extras.discount, lines.extensions).amount;
    // Emptied first, so that charges of an earlier save do not linger behind a shorter list. The
    // copy checks no bound and relies on the limit stated for `Extras::charges`.
    header.charge_lines = {};
    std::ranges::copy(extras.charges, header.charge_lines.begin());
    header.lines_tax1_gross = lines.tax1;
    header.charges_tax1 = charges.tax1;
    // The added second tax is 0 here, so the header gets the tax contained in the prices instead.
    if (header.prices_include_tax2()) {
        header.lines_tax2_gross = lines.tax2_within_taxed;
        header.lines_tax2_included = lines.tax2_within_included;
        header.charges_tax2 = charges.tax2_included;
    } else {
        header.lines_tax2_gross = lines.tax2;
        header.charges_tax2 = charges.tax2;
    }
}

DocumentLines first_lines(const IVBODY& ivbody, const DocumentHeader& header, std::size_t count) {
    DocumentLines lines = live_lines(ivbody, header);
    // The grid's lines stand first in the chain, so the cut leaves out those beyond it, whose
    // commitments were not released either.
    lines.resize(count);
    return lines;
}

}  // namespace

std::optional<Unsaved> save_lines(OrderInHand& order, const Extras& extras) {
    const IVTOP ivtop(order.station);
    const IVBODY ivbody(order.station);
    // Covers the files that are checked as well as those written, so that what the checks find
    // still holds at the commit.
    std::vector<Lock> locks = {order.items.index, order.items.inventor, ivtop, ivbody};
    if (order.serials) locks.emplace_back(INSERIAL(order.station));
    Update update(order.station.files, locks);

    auto header = reread_unchanged_document(ivtop, order.document);
    if (!header || !lines_unchanged(ivbody, *header, order.lines_as_read) ||
        (order.serials && !order.serials->unchanged(order.items, *header)))
        return Unsaved{std::string(changed_at_another_station)};
    const StoredChain chain = read_chain(ivbody, *header);
    // Old commitments have to go while the old lines are still known, and new ones follow once the
    // lines are written. A line changed from 10 to 12 thus gives back 10 and commits 12, instead
    // of adding up to 22.
    if (header->is_order()) release_lines(order.items, chain.records);
    write_lines(ivbody, *header, chain.records, order);
    if (header->is_order()) commit_lines(order.items, first_lines(ivbody, *header, order.lines.size()));

    // Posting bills every line of the chain, and takes the taxes on them from the header.
    std::vector<DocumentLine> all_lines = order.lines;
    all_lines.insert(all_lines.end(), chain.beyond.begin(), chain.beyond.end());
    put_totals(*header, all_lines, extras, order);
    ivtop.write(order.document.record, *header);
    if (order.serials) {
        // The lines and header are already written at this point, but not committed, so the clerk
        // can still be sent back to choose other numbers.
        if (auto taken = order.serials->taken_meanwhile(order.items, *header, all_lines))
            return Unsaved{*taken, true};
        order.serials->save(order.items, *header, chain.replaced, all_lines);
    }
    update.commit();
    return std::nullopt;
}

bool delete_if_empty(Station& station, const Document& opened) {
    const IVTOP ivtop(station);
    if (ivtop.read(opened.record).first_line_record != 0) return false;
    Update update(station.files, {ivtop});
    // The first look was taken without a lock. Another station may have added a line since, so the
    // document is read and tested again.
    auto header = reread_unchanged_document(ivtop, opened);
    if (!header || header->first_line_record != 0) return false;
    header->status = DocumentStatus::deleted;
    ivtop.write(opened.record, *header);
    update.commit();
    return true;
}

}  // namespace torvanek::order_lines
