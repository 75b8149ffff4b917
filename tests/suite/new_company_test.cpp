/*
 * Founds companies from tables held in memory and checks the data files that result, by their
 * bytes, through the record classes and by comparing whole folders. Reading and founding are
 * separate steps: read_master_files turns texts into MasterFiles, and found_company writes them,
 * so a change to texts counts only if it comes before the read. The last tests use that split to
 * bring in a second station, or one that stops in the middle of writing.
 */
#include "suite/company/new_company.h"

#include "platform/files/update.h"
#include "records/ledger/budget.h"
#include "records/parameters/system_parameters.h"
#include "tests/support/sample_station.h"

namespace torvanek::suite {
namespace {

using testing::ElementsAre;

using DataFiles = std::map<std::string, std::string>;

/// Those that are not empty.
DataFiles data_files_of(const TemporaryFolder& folder) {
    DataFiles files;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = file.filename();
        if (file.extension() == ".RND" && file_size(file) > 0) files[name] = folder.read(name);
    }
    return files;
}

struct NewCompany : SampleTest {
    void found() { found_company(station, read_master_files(texts)); }

    Customer customer(const Text<6>& code) {
        return ARCUSTS(station).read(SPEBINRY(ARINDEX(station), code).record);
    }

    template <class Record, class Field>
    static std::vector<std::string> each(const std::vector<Numbered<Record>>& chain, Field Record::*field) {
        std::vector<std::string> texts;
        for (const auto& link : chain) texts.push_back((link.fields.*field).trimmed());
        return texts;
    }
};

TEST_F(NewCompany, CustomersAreIndexedCountedAndChainedToTheirBillTo) {
    // Rows of both tables may name customers of the sample, which the table below replaces, and a
    // row that names an unknown customer is refused.
    texts.files["tables/IVSPCUST.csv"] = "";
    texts.files["tables/JCMASTER.csv"] = "";
    texts.files["tables/ARCUSTS.csv"] =
        "currency,customer_code,bill_to_code,name,credit_limit\n"
        "C,SHOP2,MAIN, \"The \"\"Two\"\", Ltée\" ,\n"
        "C,MAIN,,Main,2500.50\n"
        "C,STALL,CASH,,\n"
        "C,SHOP1,MAIN,,\n";
    found();

    using namespace std::string_literals;
    // Entries are 8 bytes: a code of 6 and a two-byte record number, low byte first; the leading
    // entry holds the count, 4. Customers start at record 2, so SHOP2, the first row, is 2 and
    // SHOP1, the fourth, is 5. The s suffix keeps the zero bytes from ending the string.
    EXPECT_EQ(folder.read("ARINDEX.RND"), "\4\0      MAIN  \3\0SHOP1 \5\0SHOP2 \2\0STALL \4\0"s);
    const ARCUSTS arcusts(station);
    EXPECT_EQ(arcusts.count(), 4);
    EXPECT_EQ(arcusts.header().second_count, 4);
    EXPECT_EQ(arcusts.header().next_order_number, 1001);
    // The é is 82 hex in code page 437. The literal is split after it because the e that follows
    // would be read as another hex digit.
    EXPECT_EQ(customer("SHOP2").name.trimmed(),
              "The \"Two\", Lt\x82"
              "e");
    EXPECT_EQ(customer("MAIN").credit_limit, 2500.5);
    EXPECT_EQ(customer("STALL").credit_limit, 0);
    EXPECT_TRUE(customer("MAIN").is_bill_to());
    // From record 3, MAIN, the chain goes on in table order, not in code order; STALL is billed to
    // CASH and stays out.
    EXPECT_THAT(each(arcusts.chain(3, &Customer::next_same_bill_to), &Customer::customer_code),
                ElementsAre("MAIN", "SHOP2", "SHOP1"));
}

TEST_F(NewCompany, SpecialPricesAndSerialsHangOffTheirOwnersInTableOrder) {
    found();
    const auto items_priced = [&](RecordNumber first) {
        return each(special_prices(IVSPCUST(station), first), &SpecialPrice::from_item);
    };
    EXPECT_THAT(items_priced(customer("BAYVW").first_special_price),
                ElementsAre("PAINT-AF", "CLEAT-6", "ANCHOR-10"));
    EXPECT_THAT(items_priced(find_customer_type(ARTYPE(station), 7)->first_special_price()),
                ElementsAre("ANCHOR-10", "JACKET"));

    const Item motor = INVENTOR(station).read(SPEBINRY(INDEX(station), Text<12>("OUTBOARD-10")).record);
    const auto serials = INSERIAL(station).chain(motor.first_serial, &SerialRecord::next_serial);
    EXPECT_THAT(each(serials, &SerialRecord::serial_number),
                ElementsAre("K99-60411", "K99-60412", "K99-60413", "K99-60587", "K99-60588"));
    EXPECT_TRUE(serials.at(0).fields.is_in_stock());
}

TEST_F(NewCompany, TheLedgerCanTakeAPostingInEveryDivision) {
    found();
    load_division_table(station);
    ASSERT_EQ(shared.division_count(), 3);
    const SpecialAccounts special = read_special_accounts(GLSPACCT(station));
    EXPECT_TRUE(special.product_line_rows.at(0).is_default());

    for (const std::string& number :
         {special.banks[0], special.receivables, special.batch_control, special.tax1, special.tax2,
          special.inventory, special.exchange, special.deposits}) {
        const Account account = find_account(GLINDEX(station), GLACCTS(station), number).value().fields;
        for (const DivisionRecord& pair : shared.division_records) {
            // With no fallback allowed, a division without a budget slot of its own gives an empty
            // result, and value() then throws instead of letting another slot pass.
            const auto slot =
                find_budget_slot(account, pair.division, pair.profit_center, SlotFallback::none);
            EXPECT_TRUE(GLBUDGET(station).read(slot.value().budget_record).account_key ==
                        (AccountKey{number, pair.division, pair.profit_center}));
        }
    }
}

TEST_F(NewCompany, AStationThatComesSecondLeavesTheFilesAlone) {
    TestStation second(folder.path());
    // Read before the next order number is changed to 77, so the two stations hold different
    // tables and a rewrite by the second would show.
    const MasterFiles read_meanwhile = read_master_files(texts);
    texts.files["tables/ARCUSTS.control.csv"] = "next_order_number\n77";
    found();
    const DataFiles first_files = data_files_of(folder);

    found_company(second.station, read_meanwhile);
    EXPECT_EQ(data_files_of(folder), first_files);
}

TEST_F(NewCompany, AStationKilledHalfWayLeavesAFolderThatTheNextOneCompletes) {
    const MasterFiles files = read_master_files(texts);
    found();
    const DataFiles whole = data_files_of(folder);

    // Every record is a write of its own, and they are all alike.
    for (int changes = 0;; changes += changes < 40 ? 1 : 23) {
        const TemporaryFolder books;
        {
            TestStation killed(books.path());
            killed.disk.die_after(changes);
            try {
                found_company(killed.station, files);
            } catch (const Fault&) {
            }
            if (!killed.disk.failure_reached()) break;
        }
        TestStation next(books.path());
        Startup restart{.settings = read_settings({books.path()}, {})};
        // Only a folder still without data gets the tables again; otherwise the restart has to
        // finish from what the killed station had written.
        if (!has_data_files(books.path())) restart.new_company = files;
        next.play({exit_from_menu}, [&] { run_station(next.station, restart); });
        ASSERT_TRUE(data_files_of(books) == whole) << "killed after " << changes;
    }
}

}  // namespace
}  // namespace torvanek::suite
