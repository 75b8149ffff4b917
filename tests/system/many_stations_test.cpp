/*
 * Lets stations share one company for a simulated day while some are killed, then checks the files
 * against the journal of what was attempted. found_company prepares the stock and form layouts,
 * work_a_day runs the shifts, and a fresh station recovers the files before anything is read. Some
 * checks look only at the books, while others compare the outcome and value of an attempt with
 * what the files now hold.
 */
#include <algorithm>
#include <map>
#include <set>

#include "documents/forms/standard_forms.h"
#include "platform/number_text.h"
#include "platform/process.h"
#include "records/statistics/profit_record.h"
#include "tests/support/company_test.h"
#include "tests/system/stations/journal.h"
#include "tests/system/stations/office.h"

namespace torvanek::stations {
namespace {

using Outcome = Attempt::Outcome;

constexpr int shifts_in_a_day = 120;
constexpr float opening_stock = 100'000;
constexpr int first_order_number = 1001, first_invoice_number = 5001;

/// Returns the shared block that goes with the company. No file is left open for the stations to inherit.
SHAREDBLOCK found_company(const std::filesystem::path& data_folder) {
    TestStation founder(data_folder);
    Company company(founder.station);
    for (const char* code : {"BOLT", "NUT"})
        company.change_item(code, [](Item& item) { item.layer_a_qty = opening_stock; });
    const SYSPARAM sysparam(founder.station);
    company.updating({sysparam}, [&] {
        for (const Form form : {Form::invoice, Form::picking_slip, Form::packing_slip})
            write_form_layout(sysparam, form, documents::standard_form(form, documents::wide_pitch, "C"));
    });
    return founder.shared;
}

// The text is compared whole with a journal value, so spacing counts: 3 bolts add "3 BOLT " with a
// trailing space, while a comment line adds just its description. Only the whole part of a
// quantity is kept.
std::string lines_on_file(Station& station, const DocumentHeader& header) {
    std::string text;
    for (const auto& [record, line] : live_lines(IVBODY(station), header)) {
        text += line.is_comment()
                    ? line.description.trimmed()
                    : std::to_string(whole_part(line.ordered_qty)) + ' ' + line.item_code.trimmed() + ' ';
    }
    return text;
}

std::string cheques_on_file(Station& station, const DocumentHeader& header) {
    if (header.deposit_or_restocking == 0) return "";
    std::string cheques;
    // References are joined without a separator, so a deposit filed twice for one order gives a
    // doubled text that no longer equals the single reference noted.
    for (const auto& [record, item] : ARBKET(station).all()) {
        if (item.description == "Deposit for order " + header.order_number.trimmed() + ".")
            cheques += item.reference.trimmed();
    }
    return cheques;
}

/// What a document shows of a deed, in the form in which the clerks note it.
std::string on_file(Station& station, Deed deed, const DocumentHeader& header) {
    switch (deed) {
        case Deed::entered: return header.po_number.trimmed();
        case Deed::changed: return header.comment.trimmed();
        case Deed::lines_saved: return lines_on_file(station, header);
        case Deed::deleted: return header.is_deleted() ? "deleted" : "";
        case Deed::deposit_taken: return cheques_on_file(station, header);
        case Deed::posted: return header.is_invoice() ? header.new_ship_or_weight.trimmed() : "";
        case Deed::slip_printed: return header.status != DocumentStatus::order ? "printed" : "";
        case Deed::printed: return header.status == DocumentStatus::printed_invoice ? "printed" : "";
        case Deed::batch_posted: break;
    }
    return "";
}

/// Only a change can be saved over, by another that was not refused and was not over before it began.
bool was_saved_over(const Attempt& save, const std::string& found, const std::vector<Attempt>& attempts) {
    if (save.deed != Deed::changed && save.deed != Deed::lines_saved) return false;
    // An attempt with an unknown outcome counts too, since it may have reached the file. The times
    // rule out earlier work: if this save began at 10 and the other ended at 9, the other cannot
    // have replaced it.
    return std::ranges::any_of(attempts, [&](const Attempt& other) {
        return other.deed == save.deed && other.value == found && other.outcome != Outcome::refused &&
               other.ended > save.began;
    });
}

void expect_saves_as_told(Station& station, const std::vector<Attempt>& attempts) {
    const IVTOP ivtop(station);
    for (const Attempt& save : attempts) {
        // An unknown outcome allows either state on file, and a batch has no single document to
        // compare.
        if (save.outcome == Outcome::unknown || save.deed == Deed::batch_posted) continue;
        const std::string found = on_file(station, save.deed, ivtop.read(save.record));
        SCOPED_TRACE("deed " + testing::PrintToString(static_cast<int>(save.deed)) + " on record " +
                     std::to_string(save.record));
        if (save.outcome == Outcome::reported && !was_saved_over(save, found, attempts)) {
            // A refused deletion is left out because "deleted" does not tell whose deletion it
            // was; another station may have succeeded.
            EXPECT_EQ(found, save.value);
        } else if (save.outcome == Outcome::refused && save.deed != Deed::deleted) {
            EXPECT_NE(found, save.value);
        }
    }
}

/// A batch reports only its total, and leaves no weight on its invoices.
void expect_batches_on_file(Station& station, const std::vector<Attempt>& attempts) {
    double reported = 0;
    for (const Attempt& batch : attempts) {
        if (batch.deed == Deed::batch_posted) reported += value_of(batch.value);
    }
    int found = 0;
    for (const auto& [record, header] : IVTOP(station).all())
        found += header.is_invoice() && value_of(header.new_ship_or_weight.str()) == 0;
    // More may be found than reported, as a batch can post invoices and be killed before it tells
    // its total. With 3 reported, 4 found passes and 2 fails.
    EXPECT_GE(found, reported);
}

// Catches gaps and duplicates alike: 1001, 1002, 1002 fails at the third number, where 1003 is
// due. The vector is taken by value because it is sorted here. An empty series passes.
void expect_unbroken_series(std::vector<int> numbers, int first) {
    std::ranges::sort(numbers);
    for (const int number : numbers) ASSERT_EQ(number, first++);
}

void expect_each_number_given_once(Station& station) {
    std::vector<int> orders, invoices;
    for (const auto& [record, header] : IVTOP(station).all()) {
        orders.push_back(std::stoi(header.order_number.str()));
        if (header.is_invoice()) invoices.push_back(std::stoi(header.invoice_number.str()));
    }
    expect_unbroken_series(orders, first_order_number);
    expect_unbroken_series(invoices, first_invoice_number);
}

/// Each invoice is in the profit file once, and has taken its goods from the stock once.
void expect_each_posted_once(Station& station) {
    int invoices = 0;
    std::map<std::string, float> shipped;
    for (const auto& [record, header] : IVTOP(station).all()) {
        if (!header.is_invoice()) continue;
        ++invoices;
        for (const auto& [line_record, line] : live_lines(IVBODY(station), header))
            shipped[line.item_code.trimmed()] += line.shipped_qty;
    }
    EXPECT_EQ(ARPROF(station, station.shared.current_period).count(), invoices);
    for (const auto& [record, item] : INVENTOR(station).all()) {
        if (!item.keeps_stock()) continue;
        // An item that was never shipped gets 0 from the map and must still have its opening
        // stock. With 30 shipped, the two layers together must hold 99970. The comparison is
        // exact, which float allows for whole numbers of this size.
        EXPECT_EQ(item.layer_a_qty + item.layer_b_qty, opening_stock - shipped[item.item_code.trimmed()]);
    }
}

void expect_every_deed_done(const std::vector<Attempt>& attempts) {
    std::set<Deed> done;
    for (const Attempt& attempt : attempts) {
        if (attempt.outcome == Outcome::reported) done.insert(attempt.deed);
    }
    // The set counts distinct deeds, so this expects each one to have succeeded at least once in
    // the day. It relies on the deeds being numbered from 0 with printed as the last.
    EXPECT_EQ(done.size(), static_cast<std::size_t>(Deed::printed) + 1);
}

void work_and_check(unsigned seed) {
    const TemporaryFolder data, notes;
    // The company is founded while this is initialised, so it is complete before the first shift.
    // The journal is kept in a folder apart from the company's data.
    const Office office = {data.path(), notes.path() / "journal", found_company(data.path())};
    const Day day = work_a_day(office, shifts_in_a_day, seed);
    // A failure here leaves the function, so the books are not checked after a day that itself
    // went wrong.
    ASSERT_THAT(day.failures, testing::IsEmpty());
    // A day in which no station was killed would not test recovery.
    EXPECT_GT(day.killed, 0);

    TestStation auditor(data.path());
    auditor.shared = office.shared;
    // Recovery comes before the audit and the other checks, which would otherwise read whatever
    // the killed stations left half done.
    auditor.station.files.recover();
    const std::vector<Attempt> attempts = read_journal(office.journal);
    EXPECT_THAT(audit(auditor.station), testing::IsEmpty());
    expect_each_number_given_once(auditor.station);
    expect_each_posted_once(auditor.station);
    expect_saves_as_told(auditor.station, attempts);
    expect_batches_on_file(auditor.station, attempts);
    expect_every_deed_done(attempts);
}

/// `TORVANEK_TEST_DAYS=50` makes a long run: each day has its own seed and a new company.
TEST(ManyStations, KeepTheBooksSoundWhileSomeAreKilled) {
    // At least one day is run, even when the variable gives 0 or less.
    const int days = std::max(1, whole_part(value_of(environment_variable("TORVANEK_TEST_DAYS"))));
    // Stops after the first day that fails, so the seed in the trace is the one to repeat.
    for (int seed = 1; seed <= days && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        work_and_check(seed);
    }
}

}  // namespace
}  // namespace torvanek::stations
