#include "posting/calculation/distribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "posting/calculation/product_line_rows.h"

namespace torvanek::posting {
namespace {

/// Sales that are booked here keep the second tax that their prices include.
constexpr std::string_view account_keeping_included_tax = "210150";

/// `total` in the proportion of `weights`, in cents that add up to it. All 0 when no weight differs from 0.
std::vector<double> shares_of(double total, const std::vector<double>& weights) {
    const double whole = FNROUND(std::accumulate(weights.begin(), weights.end(), 0.0), 4);
    std::vector<double> shares;
    double rest = total;
    std::optional<std::size_t> last;
    for (const double weight : weights) {
        if (weight != 0) last = shares.size();
        shares.push_back(whole == 0 ? 0 : cents(total * weight / whole));
        rest -= shares.back();
    }
    if (last) add_cents(shares[*last], rest);
    return shares;
}

class Distributor {
public:
    Distributor(const Sale& sale, const Figures& figures) : sale_(sale), figures_(figures) {}

    Distribution build() {
        add_charges();
        add_settlement();
        add_if_any(accounts_.tax1, -figures_.taxes.tax1, "the first-tax account");
        add_if_any(accounts_.tax2, -figures_.taxes.tax2(), "the second-tax account");
        add_if_any(accounts_.inventory, -figures_.lines.stock_cost_total, "the inventory account");
        add_rows();
        result_.exchange_total = figures_.charges.exchange + result_.sales_exchange;
        add_if_any(accounts_.exchange, result_.exchange_total, "the exchange account");
        absorb_rounding();
        return result_;
    }

private:
    void add(std::string_view account, double amount, const Text<2>& profit_center) {
        result_.lines.push_back({{account, sale_.header.division, profit_center}, amount});
    }

    void add_if_any(std::string_view account, double amount, std::string_view name) {
        if (amount == 0) return;
        if (account.empty()) {
            if (result_.missing_account.empty()) result_.missing_account = name;
            return;
        }
        add(account, amount, sale_.header.profit_center);
    }

    bool has_sales(const RowTotals& row) const {
        return FNROUND(row.sales, sale_.rules.amount_decimals) != 0;
    }

    /// The included tax comes off the sales rows, and only where there are none off the charges.
    void add_charges() {
        const auto& charges = figures_.charges.each;
        const bool alone =
            std::ranges::none_of(figures_.lines.rows, [&](const RowTotals& row) { return has_sales(row); });
        std::vector<double> weights;
        weights.reserve(charges.size());
        for (const ChargeFigures& charge : charges) weights.push_back(alone ? charge.taxes.tax2_included : 0);
        const auto deductions = shares_of(figures_.taxes.tax2_included, weights);

        for (std::size_t i = 0; i < charges.size(); ++i) {
            const ChargeLine& line = charges[i].charge.line;
            result_.lines.push_back(
                {.key = {line.charge_account, line.charge_division, line.charge_profit_center},
                 .amount = deductions[i] - charges[i].converted,
                 .is_charge = true});
        }
    }

    void add_settlement() {
        if (!sale_.paid_at_posting())
            return add_if_any(accounts_.receivables, figures_.document_total, "the receivables account");
        const std::string& bank = accounts_.banks.at(sale_.answers.bank - 1);
        if (bank.empty() || figures_.document_total == 0) return;
        add(bank, figures_.payment, sale_.header.profit_center);
        if (sale_.rules.records_payments)
            add(accounts_.receivables, sale_.deposit(), sale_.header.profit_center);
    }

    void add_rows() {
        const auto& rows = accounts_.product_line_rows;
        const auto& totals = figures_.lines.rows;
        std::vector<double> weights;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const bool bears_tax =
                has_sales(totals[i]) && rows[i].sales_account != account_keeping_included_tax;
            weights.push_back(bears_tax ? totals[i].sales : 0);
        }
        const auto deductions = shares_of(figures_.taxes.tax2_included, weights);

        const ProductLineRows chooser(accounts_, sale_.header, sale_.rules);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Text<2> profit_center = chooser.profit_center_of(rows[i]);
            if (has_sales(totals[i]))
                add_sales(rows[i].sales_account, cents(totals[i].sales) - deductions[i], profit_center);
            if (totals[i].cost != 0) add(rows[i].cost_account, totals[i].cost, profit_center);
        }
    }

    void add_sales(std::string_view account, double sales, const Text<2>& profit_center) {
        const double exchange = sales * figures_.factors.exchange;
        result_.sales_exchange += exchange;
        last_sales_line_ = result_.lines.size();
        add(account, -(cents(sales) + (sale_.rules.rounds_each_sale ? cents(exchange) : exchange)),
            profit_center);
    }

    /// Each line's sales go to their row in whole cents, while the receivable is the lines' total less the
    /// discount, rounded once, so the two may part by as much as half a cent a line: twenty lines of 9.96 at
    /// 10% off are 179.20 of sales against 179.28. A difference that rounding can explain, five cents or half
    /// a cent for each line, whichever is more, goes into the last sales line. A greater one is a fault, such
    /// as a tax with no account, and stays, so that the document is not posted.
    void absorb_rounding() {
        double balance = 0;
        for (DistributionLine& line : result_.lines) {
            line.amount = FNROUND(line.amount, sale_.rules.amount_decimals);
            add_cents(balance, cents(line.amount));
        }
        const double half_cents = std::round(std::abs(balance) * 200);
        if (last_sales_line_ && half_cents <= std::max(10, figures_.lines.count))
            result_.lines[*last_sales_line_].amount -= balance;
    }

    const Sale& sale_;
    const Figures& figures_;
    const SpecialAccounts& accounts_ = sale_.accounts;
    Distribution result_;
    std::optional<std::size_t> last_sales_line_;
};

}  // namespace

Distribution build_distribution(const Sale& sale, const Figures& figures) {
    return Distributor(sale, figures).build();
}

}  // namespace torvanek::posting
