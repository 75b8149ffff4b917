/*
 * Reads and writes the special accounts as a whole. Record 1 counts the product-line rows, which
 * start at record 50, and the single accounts sit at fixed records between. Reading and writing
 * share one map of those records, so the two cannot drift apart.
 */
#include "records/ledger/special_accounts.h"

#include <algorithm>

#include "platform/files/counted_file.h"

namespace torvanek {
namespace {

constexpr RecordNumber deposits_record = 18;
constexpr RecordNumber first_row_record = 50;

using RowCount = CountHeader<Integer, sizeof(ProductLineAccounts)>;

struct SpecialAccount {
    Text<1> in_use;
    Text<6> account_number;
    Reserved<10> reserved;

    bool is_set_up() const { return in_use == "@"; }
};
// The count, the special accounts and the product-line rows share one file, so their records must
// have the same length: here 1 + 6 + 10 = 17 bytes.
static_assert(sizeof(SpecialAccount) == sizeof(ProductLineAccounts));

/// Calls `visit` with the record and the member of each account.
void for_each_account(auto& accounts, auto visit) {
    visit(2, accounts.banks[0]);
    visit(3, accounts.banks[1]);
    visit(4, accounts.banks[2]);
    visit(7, accounts.receivables);
    visit(8, accounts.batch_control);
    visit(9, accounts.tax1);
    visit(10, accounts.tax2);
    visit(13, accounts.inventory);
    visit(16, accounts.exchange);
    // Must stay after the receivables, because reading may fill the deposits account from them.
    visit(deposits_record, accounts.deposits);
}

}  // namespace

GLSPACCT::GLSPACCT(Station& station, Caller caller)
    : RecordFile(open_data_file(
          station, "GLSPACCT", sizeof(ProductLineAccounts),
          {"it holds the accounts of the product lines and the special accounts", restore_the_file},
          caller)) {}

bool SpecialAccounts::has_bank() const {
    return std::ranges::any_of(banks, [](const std::string& bank) { return !bank.empty(); });
}

SpecialAccounts read_special_accounts(const GLSPACCT& glspacct, Caller caller) {
    SpecialAccounts accounts;
    for_each_account(accounts, [&](RecordNumber record, std::string& account) {
        const auto found = glspacct.read_as<SpecialAccount>(record, caller);
        // An account that is not set up keeps its empty string, whatever number its record holds.
        if (!found.is_set_up()) return;
        // If the receivables are not set up either, the deposits account ends up empty too.
        const bool uses_receivables = record == deposits_record && found.account_number.blank();
        account = uses_receivables ? accounts.receivables : found.account_number.trimmed();
    });

    const int row_count = glspacct.read_as<RowCount>(1, caller).record_count;
    // Testing the last row is enough: a count of 3 needs record 52. A count of 0 needs no row at
    // all.
    if (row_count < 0 || (row_count > 0 && !glspacct.holds(first_row_record + row_count - 1, caller)))
        glspacct.damaged("its count of product lines is impossible", caller);
    for (int i = 0; i < row_count; ++i)
        accounts.product_line_rows.push_back(
            glspacct.read_as<ProductLineAccounts>(first_row_record + i, caller));
    return accounts;
}

void write_special_accounts(const GLSPACCT& glspacct, const SpecialAccounts& accounts) {
    glspacct.write_as(1, RowCount{accounts.product_line_rows.size()});
    for_each_account(accounts, [&](RecordNumber record, const std::string& account) {
        // An empty string clears the mark. Deposits that were read as the receivables account are
        // written back with that number, no longer blank.
        glspacct.write_as(record, SpecialAccount{account.empty() ? "" : "@", account});
    });
    // Rows left from a longer list are not cleared; they lie past the new count, so reading skips
    // them.
    RecordNumber record = first_row_record;
    for (const ProductLineAccounts& row : accounts.product_line_rows) glspacct.write_as(record++, row);
}

}  // namespace torvanek
