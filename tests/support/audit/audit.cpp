/*
 * Runs a list of checks over the station's files and gathers what they find as sentences. Two of
 * the checks are here: one matches posted documents with their receivables items, the other adds
 * up the lines of open orders and compares the sums with the quantities kept in the items. Both
 * first collect one side in maps by key, then go through the other side's records and look up each
 * one.
 */
#include "tests/support/audit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/number_text.h"
#include "records/items/commitments.h"
#include "records/receivables/receivable.h"
#include "tests/support/audit/checks.h"

namespace torvanek {
namespace {

/// A bill-to's code, and the number of an invoice or of a credit note.
using DocumentKey = std::pair<std::string, std::string>;

void check_posted_documents(Station& station, Findings& findings) {
    const ARBKET arbket(station);
    // Several items can share a key, so these are multimaps. A credit note's amount has its sign
    // turned to compare with the document's total, and its key uses the reference where an invoice
    // uses the document number.
    std::multimap<DocumentKey, double> invoices;
    std::multimap<DocumentKey, double> credit_notes;
    for (const auto& [record, item] : arbket.all()) {
        if (item.transaction_type == ReceivableType::credit_note)
            credit_notes.insert({{item.bill_to_code.str(), item.reference.str()}, -item.amount});
        if (item.transaction_type != ReceivableType::invoice) continue;
        const DocumentKey key{item.bill_to_code.str(), item.document_number.str()};
        if (invoices.contains(key))
            findings.add(arbket, record, "repeats invoice " + item.document_number.trimmed());
        invoices.insert({key, item.amount});
    }

    const IVTOP ivtop(station);
    for (const auto& [record, header] : ivtop.all()) {
        if (!header.is_posted() || header.bill_to() == cash_customer || header.paid_flag == "Y") continue;
        auto& items = header.is_invoice() ? invoices : credit_notes;
        const double total = header.document_total;
        const auto [first, last] = items.equal_range({header.bill_to().str(), header.invoice_number.str()});
        // Totals that differ by less than half a cent count as equal: 100.004 matches 100.00, but
        // 100.01 does not.
        const auto item =
            std::find_if(first, last, [&](const auto& one) { return std::abs(one.second - total) < 0.005; });
        if (item == last) {
            findings.add(ivtop, record,
                         "is posted without a receivables item for " + trim(number_text(total)));
        } else {
            // An item answers for one document only; without this, two credit notes with the same
            // key and total would both be satisfied by a single item.
            items.erase(item);
        }
    }
}

std::map<RecordNumber, Commitment> open_commitments(Station& station, const ItemFiles& items) {
    std::map<RecordNumber, Commitment> open;
    const IVBODY ivbody(station);
    for (const auto& [record, header] : IVTOP(station).all()) {
        if (!header.is_order()) continue;
        for (const auto& [line_record, line] : live_lines(ivbody, header)) {
            // Lines that are not stock, or whose item is not found or keeps no stock, add nothing
            // to the sums.
            const auto item =
                line.is_stock() ? find_item(items, line.item_code, line.location) : std::nullopt;
            if (!item || !item->fields.keeps_stock()) continue;
            const Commitment held = commitment_of(line);
            open[item->record].committed += held.committed;
            open[item->record].backordered += held.backordered;
        }
    }
    return open;
}

void check_commitments(Station& station, Findings& findings) {
    const ItemFiles items(station);
    // Not const, because the [] below adds a zero entry for an item without open lines, whose
    // stored quantities must then be 0 as well.
    auto open = open_commitments(station, items);
    // The margin grows with the quantity: for 50000 units it is 0.01 + 0.05, so 0.06.
    const auto compare = [&](const Numbered<Item>& item, float stored, double of_lines,
                             const std::string& kind) {
        // Quantities are singles, and batch posting rounds them to 2 decimals.
        if (std::abs(stored - of_lines) <= 0.01 + 1e-6 * of_lines) return;
        findings.add(items.inventor, item.record,
                     "(" + item.fields.item_code.trimmed() + ") has " + trim(number_text(stored)) + " " +
                         kind + ", the open orders " + trim(number_text(of_lines)));
    };
    for (const auto& item : items.inventor.all()) {
        if (item.fields.is_free()) continue;
        compare(item, item.fields.committed_qty, open[item.record].committed, "committed");
        compare(item, item.fields.backordered_qty, open[item.record].backordered, "back-ordered");
    }
}

}  // namespace

std::vector<std::string> audit(Station& station) {
    Findings findings;
    for (const auto check :
         {check_customers, check_document_chains, check_line_chains, check_receivables_chains,
          check_price_chains, check_stock_chains, check_statistics_links, check_postings, check_balances,
          check_posted_documents, check_commitments}) {
        // The try stands inside the loop, so a Fault ends only the check that met it: its earlier
        // findings stay and the next check still runs.
        try {
            check(station, findings);
        } catch (const Fault& fault) {
            findings.sentences.emplace_back(fault.what());
        }
    }
    return findings.sentences;
}

}  // namespace torvanek
