#include "order_header/credit/aging.h"

#include "library/common/rounding.h"
#include "library/dates/dates.h"

namespace torvanek::order_header {
namespace {

constexpr std::size_t most_open_items = 540;

/// A type of the receivables module that is owed by itself unless it follows a record of its own number.
constexpr ReceivableType separate_charge{8};

/// An invoice, a credit of a new reference or a separate charge of a new document opens an item of the
/// aging; the records that follow it are paid against it.
bool starts_item(const Receivable& record, const Receivable* previous) {
    if (record.transaction_type == ReceivableType::invoice) return true;
    if (record.is_credit() && (previous == nullptr || record.reference != previous->reference)) return true;
    return record.transaction_type == separate_charge &&
           (previous == nullptr || record.document_number != previous->document_number);
}

void add_cents(double& total, double amount) {
    total = FNROUND(total + FNROUND(amount, 2), 2);
}

}  // namespace

std::optional<std::vector<OpenItem>> open_items(const std::vector<Numbered<Receivable>>& chain,
                                                std::string_view date) {
    std::vector<OpenItem> items;
    const Receivable* previous = nullptr;
    for (const auto& link : chain) {
        const Receivable& record = link.fields;
        if (record.transaction_date.view() > date) continue;
        if (starts_item(record, previous)) items.push_back({record.document_number, record.transaction_date});
        if (!items.empty() && items.back().document_number == record.document_number) {
            add_cents(items.back().amount, record.amount);
        }
        previous = &record;
    }
    if (items.size() > most_open_items) return {};
    return items;
}

int aging_period(int net_days) {
    constexpr int usual_period = 30, never_due = 999;
    return net_days > 0 && net_days < never_due ? net_days : usual_period;
}

double Aging::balance() const {
    return FNROUND(debits + credits, 2);
}

Aging age(const std::vector<OpenItem>& items, std::string_view date, int period) {
    Aging aging;
    for (const OpenItem& item : items) {
        const int days = SPDAYS(item.date, date);
        int periods = overdue_periods;
        while (periods > 0 && days <= periods * period) --periods;
        add_cents(aging.by_age[periods], item.amount);
        add_cents(item.document_number == credit_document ? aging.credits : aging.debits, item.amount);
    }
    return aging;
}

}  // namespace torvanek::order_header
