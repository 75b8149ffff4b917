/*
 * Checks that posting leaves the books whole when another station interferes, a file is full or a
 * disk fails. PostingSafety opens a second TestStation on the same folder and lets it act at a
 * chosen moment, through a hook on a script step or on the clock. FailingDisk reruns one posting
 * on fresh copies of the books, moving the failure one disk change later each time, and compares
 * the recovered files with those of the open and the fully posted order.
 */
#include <cstdlib>
#include <filesystem>

#include "records/items/serial_record.h"
#include "records/statistics/item_sales.h"
#include "tests/posting/posting_test.h"

namespace torvanek::posting {
namespace {

/// Other stations, full files and failing disks.
struct PostingSafety : PostingTest {
    // Names the order after copying the shared state, so that it posts `order` whatever the first
    // station had in hand.
    void post_at_another_station() {
        TestStation other(folder.path());
        other.shared = shared;
        other.shared.order_record = order;
        other.run("OEPS", OEPS, single_screens() + not_printed());
    }

    const Step changed = message("Order was changed at another station.");
    // 10 bolts at 10.00 with 8% and 7% tax make 115.00. Some tests assign a later order here, and
    // post_at_another_station then posts that one.
    RecordNumber order = company.order("ACME", ten_bolts);
};

TEST_F(PostingSafety, TwoStationsNeverInvoiceOneOrder) {
    // The hook runs at "Wish to post", after the first station has shown its screens, so the other
    // station's invoice comes in between.
    EXPECT_EQ(
        run_single(order, single_screens({}, false, [&] { post_at_another_station(); }) + Script{changed}),
        "OEHD");
    // Now that the order is invoiced, it is refused before the header screen, so the script holds
    // nothing but the message.
    run_single(order, {changed});

    // The unknown bill-to makes the batch stop at a message, and while it waits there the other
    // station posts the second BAKER order.
    company.order("BAKER", ten_bolts, [](DocumentHeader& header) { header.bill_to_code = "NOBODY"; });
    order = company.order("BAKER", ten_bolts);
    run_from_menu(whole_batch() +
                  Script{{"not on file.", " ", [&] { post_at_another_station(); }}, changed, total_of(0, 1)});

    // One invoice of 115 for ACME and one for BAKER. A double posting would add another 115.
    EXPECT_EQ(company.balance(Accounts::receivables), 230);
    expect_sound_books(company);
}

TEST_F(PostingSafety, TheScreensPostOnlyTheOrderThatTheyShowed) {
    using Change = std::function<void(const IVTOP&, const IVBODY&)>;
    std::map<std::string, std::string> before;
    const auto at_another_station = [&](const Change& change) {
        // The change is captured by copy because the hook runs later, when the argument may be
        // gone. The snapshot follows the commit, so it includes the other station's change and any
        // further difference comes from the posting.
        return [&, change] {
            TestStation other(folder.path());
            const IVTOP ivtop(other.station);
            const IVBODY ivbody(other.station);
            Update update(other.station.files, {ivtop, ivbody});
            change(ivtop, ivbody);
            update.commit();
            before = company.snapshot();
        };
    };
    // Neither change touches an amount, yet both must stop the posting.
    const Change changes[] = {[&](const IVTOP&, const IVBODY& ivbody) {
                                  auto [record, line] = live_lines(ivbody, company.document(order)).front();
                                  line.description = "Brass bolt";
                                  ivbody.write(record, line);
                              },
                              [&](const IVTOP& ivtop, const IVBODY&) {
                                  DocumentHeader header = ivtop.read(order);
                                  header.comment = "Rush";
                                  ivtop.write(order, header);
                              }};
    for (const Change& change : changes) {
        EXPECT_EQ(run_single(order, single_screens({}, false, at_another_station(change)) + Script{changed}),
                  "OEHD");
        EXPECT_EQ(company.snapshot(), before);
    }

    // By contrast, an order that is merely marked as printed while its screens are up is still
    // posted.
    order = company.order("ACME", ten_bolts);
    const auto printed = at_another_station([&](const IVTOP& ivtop, const IVBODY&) {
        DocumentHeader header = ivtop.read(order);
        header.status = DocumentStatus::printed_order;
        ivtop.write(order, header);
    });
    run_single(order, single_screens({}, false, printed) + not_printed());
    EXPECT_TRUE(company.document(order).is_invoice());
    expect_sound_books(company);
}

TEST_F(PostingSafety, TheFiguresAreWorkedOutOnceEveryLockIsHeld) {
    TestStation other(folder.path());
    const INSALE insale(other.station, "96");
    const INVENTOR inventor(other.station);
    // Holds both locks with the new cost not yet committed. It is optional so that the hook below
    // can end it while the posting waits.
    std::optional<Update> update(std::in_place, other.station.files, std::vector<Lock>{insale, inventor});
    Item bolt = company.item("BOLT");
    bolt.layer_a_cost = 7;
    inventor.write(company.item_record("BOLT"), bolt);
    clock.while_asleep = [&] {
        // The clock may sleep more than once, and after the first time there is nothing left to
        // commit.
        if (update) update->commit();
        update.reset();
    };

    post_single(order);
    // 10 bolts at the new cost of 7. Figures worked out before the wait would give 10 x 6 = 60.
    EXPECT_EQ(company.balance(Accounts::cost_of_sales), 70);
}

TEST_F(PostingSafety, GivingUpOnTheLastLockWritesNothing) {
    TestStation other(folder.path());
    // Kept to the end of the test, so waiting would not help and the clerk answers N.
    const Update update(other.station.files, {INSALE(other.station, "96")});
    const auto before = company.snapshot();
    EXPECT_EQ(run_single(order, single_screens() + Script{{"Do you wish to wait?", "N"}}), "TORVANEK");
    EXPECT_EQ(company.snapshot(), before);
}

TEST_F(PostingSafety, AFileThatWouldOverflowRefusesTheDocument) {
    const ARPROF arprof(station, shared.current_period);
    company.updating({arprof}, [&] {
        arprof.write_header({.record_count = ARPROF::capacity});
        // Record n is stored at n + 1, as profit() reads it, so the last record of a full file
        // goes at capacity + 1.
        arprof.write_as(ARPROF::capacity + 1, ProfitRecord{});
    });
    const auto before = company.snapshot();
    const Step full = message("File ARPROF03.RND is full. Nothing was saved.");
    run_single(order, single_screens() + Script{full});
    run_from_menu(whole_batch() + Script{full, total_of(0, 1)});
    EXPECT_TRUE(company.snapshot() == before);
}

std::map<std::string, std::string> data_files(const TemporaryFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        // Empty files are passed over, so one that was created but not written compares equal to
        // one that does not exist.
        if (name.ends_with(".RND") && entry.file_size() > 0) files[name] = folder.read(name);
    }
    return files;
}

/// Runs a posting on a copy of the books with each change to the disk failing in turn.
struct FailingDisk : PostingTest {
    // The order ships 3 of 5 bolts from a serial lot and bears freight, so its posting has stock,
    // serials, charges and a remainder of 2 to deal with.
    FailingDisk() {
        company.change_header(INVENTOR(station),
                              [](InventoryControl& control) { control.serial_tracking = "Y"; });
        company.add_serial("BOLT", {.serial_number = "LOT7",
                                    .customer_code = "DEPOT",
                                    .order_number = "1001",
                                    .order_qty = -5,
                                    .invoiced_qty = -3,
                                    .serial_status = SerialStatus::on_order,
                                    .source_code = "IV"});
        company.hand_over(
            company.order("DEPOT", {{.item = "BOLT", .ordered = 5, .shipped = 3}},
                          [](DocumentHeader& header) { header.charge_lines[0] = freight(20, 8, 7); }));
        station.files.empty_log();
    }

    /// The data files once the next station has started; `plan` arranges the failure. A backup of the
    /// folder taken then starts with the same files.
    std::map<std::string, std::string> after(const std::function<void(TestDisk&)>& plan) {
        const TemporaryFolder copy;
        std::filesystem::copy(folder.path(), copy.path());
        {
            TestStation clerk(copy.path());
            clerk.shared = shared;
            // The copied shared state still names the original folder.
            clerk.shared.data_directory = copy.path();
            clerk.terminal.play(script);
            plan(clerk.disk);
            try {
                std::ignore = run_program(clerk.station, "OEPS", program);
            } catch (const Fault& fault) {
                // A fault is accepted only if the planned failure was reached. Any other is an
                // error of the posting.
                EXPECT_TRUE(clerk.disk.failure_reached()) << fault.what();
            }
            failed = clerk.disk.failure_reached();
        }
        const TemporaryFolder backup;
        // The backup must be taken after the clerk's station is gone and before either folder is
        // recovered, so that both recoveries start from the same files.
        const std::string command = "cp -a " + copy.path().string() + "/. " + backup.path().string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        TestStation(copy.path()).station.files.recover();
        TestStation(backup.path()).station.files.recover();

        const auto files = data_files(copy);
        EXPECT_TRUE(data_files(backup) == files);
        return files;
    }

    void expect_wholly_posted_or_wholly_open() {
        const auto open = company.snapshot();
        const auto posted = after([](TestDisk&) {});
        // If posting changed nothing, the comparisons below would prove nothing.
        ASSERT_FALSE(posted == open);
        for (const auto failure : {&TestDisk::fail_after, &TestDisk::die_after}) {
            int left_open = 0, completed = 0;
            failed = true;
            // Lets 0, 1, 2 and so on changes succeed before the failure, until a run finishes
            // without reaching it. `failed` is set to true above because the previous round left
            // it false.
            for (int changes = 0; failed; ++changes) {
                const auto files = after([&](TestDisk& failing) { (failing.*failure)(changes); });
                ASSERT_TRUE(files == open || files == posted) << "after " << changes << " changes";
                ++(files == open ? left_open : completed);
            }
            EXPECT_GT(left_open, 0);
            // The last run meets no failure and counts as completed. More than one therefore shows
            // that a posting cut short late on was carried through by recovery.
            EXPECT_GT(completed, 1);
        }
    }

    // Each test sets the program and its script before calling
    // expect_wholly_posted_or_wholly_open.
    Program program;
    Script script;
    bool failed = false;
};

TEST_F(FailingDisk, SinglePostingIsWholeOrNotAtAll) {
    program = OEPS;
    script = single_screens() + not_printed() + Script{message("Back ordered to '  1002'.")};
    expect_wholly_posted_or_wholly_open();
}

TEST_F(FailingDisk, BatchPostingIsWholeOrNotAtAll) {
    program = OEPB;
    // The calling program is not set to MENU here, so the batch asks for a first invoice number
    // and not for a ship-to code, and no closing total is expected.
    script = {whole_batch().front(),
              {"first invoice number?", "\r"},
              {"Are the above correct", "Y"},
              message("Order 1001: 2 BOLT not shipped, no back order made.")};
    expect_wholly_posted_or_wholly_open();
}

}  // namespace
}  // namespace torvanek::posting
