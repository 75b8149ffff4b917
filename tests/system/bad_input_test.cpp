// Seeded nonsense, typed and stored. TORVANEK_ROUNDS sets how many seeds each program gets.

#include "suite/bad_input.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <set>

#include "library/dates/fiscal_periods.h"
#include "platform/signals.h"
#include "records/customers/customer_files.h"
#include "records/items/item_files.h"
#include "records/orders/documents.h"
#include "records/receivables/invoice_series.h"
#include "records/receivables/receivable.h"
#include "suite/programs/menu_entries.h"
#include "tests/support/audit.h"
#include "tests/support/sample_station.h"

namespace torvanek {
namespace {

using namespace std::string_literals;

// The record of the first of the two orders that `BusyCompany` leaves open, the one for ANCHOR. It
// depends on how many documents the constructor enters before it, so a change to that script may
// need a change here. The other open order is in the next record.
constexpr RecordNumber open_order = 6;
// Limits a round in two ways: a monkey types this many keys, and the replaced menu starts the
// program this many times.
constexpr int keys_a_round = 700;

// `atoi` gives 0 for text that is no number, and then the loops over seeds do not run at all. The
// test with damaged files runs twice as many seeds, 8 by default.
int rounds() {
    const char* wanted = std::getenv("TORVANEK_ROUNDS");
    return wanted != nullptr ? std::atoi(wanted) : 4;
}

/// Types mostly what gets a clerk further, so that the nonsense reaches deep into the programs.
class Monkey {
public:
    // The whole sequence of keys follows from the seed, so the seed in a failure message is enough
    // to replay the round.
    explicit Monkey(int seed) : random_(seed) {}

    Key operator()() {
        // This is how a round normally ends: the 701st request throws out of the program's wait
        // for a key, and `run_monkey` catches it.
        if (++typed_ > keys_a_round) throw Interrupted{};
        while (keys_.empty()) think();
        const Key key = keys_.front();
        keys_.pop_front();
        return key;
    }

private:
    // A number from 0 to `limit` - 1. The limit must not be 0.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    void think() {
        constexpr std::array words = {
            "ANCHOR",  "BAYVW", "BAYVW1",      "CASH",   "SENECA",     "GULL",    "NEW",
            "CLEAT-6", "NON",   "OUTBOARD-10", "JACKET", "ROPE-12",    "SCREW-8", "RADIO-VHF",
            "J9601",   "4100",  "01",          "02",     "??",         "0",       "1",
            "3",       "25",    ".5",          "-7",     "9999999999", "960320",  ""};
        // Repeated characters are weights. Of the 37 characters 7 are "Y", so a prompt that wants
        // a yes gets one far more often than it gets any particular digit.
        constexpr std::string_view letters = "YYYYYYYNNN  1234567890ABCDEFIOPSL?*.-";
        // Of 100 draws, 48 are Enter, 24 a single character, 14 a whole word, 10 a special key, 3
        // Escape and 1 backspace. Escape is kept rare because it tends to lead out of what the
        // earlier keys have reached.
        const int kind = below(100);
        if (kind < 48) {
            keys_.push_back(key_enter);
        } else if (kind < 72) {
            keys_.push_back(Key(letters[below(letters.size())]));
        } else if (kind < 86) {
            // A word goes between a tab and an Enter, and all its keys are queued together, so no
            // other random key falls inside it. The empty word leaves just the tab and the Enter.
            for (char character : "\t" + std::string(words[below(words.size())]) + "\r")
                keys_.push_back(Key(character));
        } else if (kind < 96) {
            // Any key code from `key_up` to `key_shell`, both included, so these two must stay the
            // first and the last of the special keys.
            keys_.push_back(Key(key_up + below(key_shell - key_up + 1)));
        } else {
            keys_.push_back(kind < 99 ? key_escape : key_backspace);
        }
    }

    std::mt19937 random_;
    std::deque<Key> keys_;
    int typed_ = 0;
};

/// Cuts a data file short, empties it, or overwrites some of it with numbers that are not numbers, negative
/// counts, and links to the first records, which make chains loop.
std::string damaged(std::string bytes, std::mt19937& random) {
    // Patches that hold zero bytes are given as lists of characters or as a count, because a
    // string literal would end at its first zero.
    const std::array<std::string, 5> patches = {std::string(8, '\xFF'),
                                                {'\2', '\0'},
                                                {'\3', '\0', '\0', '\0'},
                                                "\x7F\x7F\x7F\x7F",
                                                std::string(4, '\0')};
    // An empty file must leave here, as the remainders below would divide by its size. One other
    // file in twelve is cut to nothing, a third or two thirds: 300 bytes become 0, 100 or 200.
    if (bytes.empty() || random() % 12 == 0) return bytes.substr(0, random() % 3 * bytes.size() / 3);
    // The number of patches grows with the file. One of 1500 bytes gets between 1 and 11, and one
    // below 150 bytes gets exactly 1.
    for (std::size_t count = 1 + random() % (1 + bytes.size() / 150); count > 0; --count) {
        const std::string& patch = patches[random() % patches.size()];
        // `replace` stops at the end of the string, so a patch near the end also lengthens the
        // file. Eight bytes put at the last position replace one byte and add seven, which leaves
        // a partial record behind the last whole one.
        bytes.replace(random() % bytes.size(), patch.size(), patch);
    }
    return bytes;
}

/// The sample company after some work: three invoices, a posted credit note, and two open orders.
struct BusyCompany : SampleTest {
    // Does the work through the programs themselves, so the books are such as a clerk would leave.
    // Each test on this fixture or a derived one pays for the whole script, and a prompt that
    // changes its wording fails here first.
    BusyCompany() {
        // The steps from the customer's code to the question how to save, for a document with one
        // line. The last step is passed in because orders and credit notes end in different
        // questions.
        const auto entered = [](const std::string& code, const std::string& item, const Step& saving) {
            return Script{{"Enter customer code", code + "\r"},
                          {"", "{esc}"},
                          {"Are the entries correct", "Y"},
                          {"Are you invoicing jobs", "N"},
                          {"Use 'NON' for non stock item.", item + enter(2) + "4" + enter(4) + "{esc}"},
                          {"Are the entries correct", "Y{esc}"},
                          saving};
        };
        const auto order = [&](const std::string& code, const std::string& item) {
            return entered(code, item, {"Save order", "2"});
        };
        // Enters documents from the menu and returns to it with Escape at the next request for a
        // customer, so that the pieces can be joined in any order.
        const auto from_menu = [&](const std::string& key, const Script& documents) {
            return Script{{main_menu, key}} + documents + Script{{"Enter customer code", "{esc}"}};
        };
        // The order of the parts matters. The batch in the middle posts the first three orders,
        // and only the two entered after it are still open when a test begins.
        work(from_menu("1", order("ANCHOR", "CLEAT-6") + order("SENECA", "PUMP-BILGE") +
                                order("BAYVW1", "VARNISH")) +
             from_menu("2", entered("ANCHOR", "CLEAT-6", {"Save credit note", "1"})) +
             Script{{main_menu, "4"}, {"No backorders", " " + enter(7) + "Y"}, {"A total of", " "}} +
             from_menu("1", order("ANCHOR", "VARNISH") + order("GULL", "CLEAT-6")) + Script{exit_from_menu});
    }
};

class BadInput : public BusyCompany, public testing::WithParamInterface<const char*> {
protected:
    /// Lets the monkey loose in the program, on a copy of the company, and starts it again whenever it
    /// returns to the menu.
    void run_monkey(TestStation& clerk, const TemporaryFolder& copy, int seed) {
        // The order and its customer are read through the fixture's own station, from the original
        // books. So damage in the copy, on which the clerk works, cannot disturb the preparation.
        const std::string code = GetParam();
        const DocumentHeader order = IVTOP(station).read(open_order);
        const RecordNumber customer = find_customer(CustomerFiles(station), order.customer_code)->record;
        // Stands in for the menu in the table of programs. Whenever the tested program hands back
        // to the menu, this starts it again. `starts` lives in the closure and begins at 0 with
        // each call of `run_monkey`.
        programs["MENU"] = [&, starts = 0](Station& own) mutable {
            // The limit on keys cannot stop a program that returns without asking for one. This
            // limit can, so the round ends in either case.
            if (++starts > keys_a_round) return Handover(suite::end_of_work);
            own.files.close_all();
            // Header entry serves two kinds of document: its starts 3, 6, 9 and so on get "CN",
            // and the others "IV".
            const Handover next =
                suite::prepare_start(own.shared, code, code == "OEHD" && starts % 3 == 0 ? "CN" : "IV");
            // These three work on an order that is already chosen. The shared block is filled as
            // if header entry had called them with the open order and its customer, who is also
            // the bill-to.
            if (code == "OELN" || code == "OEPS" || code == "OEDP") {
                own.shared.set_calling_program("OEHD");
                own.shared.order_record = open_order;
                own.shared.customer_record = own.shared.billto_record = customer;
                own.shared.existing_order = true;
            }
            return next;
        };
        // No script was given to this terminal, so already the first key comes from the monkey.
        clerk.terminal.then_keys = Monkey(seed);
        // Only the monkey's own end is swallowed. Faults and other exceptions pass to the tests,
        // which judge them differently.
        try {
            suite::run_station(clerk.station,
                               suite::prepare_startup(suite::read_company_texts(copy.path()), {}), programs);
        } catch (const Interrupted&) {
        }
    }

    // The fixture holds its company texts in memory, while `run_monkey` reads them from the
    // folder, so company.ini is written beside the copied files.
    void copy_company(const TemporaryFolder& copy) {
        std::filesystem::copy(folder.path(), copy.path());
        copy.write("company.ini", texts.files.at("company.ini"));
    }
};

// On sound files no key sequence may raise an exception, not even a `Fault`, and the audit must
// find nothing afterwards. Each seed gets a fresh copy, so a failure does not depend on the seeds
// before it.
TEST_P(BadInput, RandomKeysLeaveSoundBooks) {
    for (int seed = 1; seed <= rounds(); ++seed) {
        const TemporaryFolder copy;
        copy_company(copy);
        TestStation clerk(copy.path());
        EXPECT_NO_THROW(run_monkey(clerk, copy, seed)) << "seed " << seed << '\n'
                                                       << picture_of(clerk.station.screen);
        EXPECT_THAT(audit(clerk.station), testing::IsEmpty()) << "seed " << seed;
    }
}

// Damaged books may let a round run through, stop it with a `Fault` for a damaged file, or be
// refused by the master program. Another fault code or another exception fails the test. There is
// no audit, since the books were unsound from the start.
TEST_P(BadInput, DamagedFilesAtWorstEndInAClearError) {
    for (int seed = 1; seed <= 2 * rounds(); ++seed) {
        const TemporaryFolder copy;
        copy_company(copy);
        std::mt19937 random(seed);
        // A directory is listed in no particular order. The set sorts the paths, so the same seed
        // damages the same files on every machine.
        const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(copy.path()), {});
        for (const auto& file : files) {
            const std::string name = file.filename();
            // About one data file in five is damaged. For files with another ending no random
            // number is drawn, so they do not shift the choices for the rest.
            if (name.ends_with(".RND") && random() % 5 == 0)
                copy.write(name, damaged(copy.read(name), random));
        }
        TestStation clerk(copy.path());
        try {
            run_monkey(clerk, copy, seed);
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.code, ErrorCode::damaged_file) << "seed " << seed << ": " << fault.what();
        } catch (const suite::BadInput&) {
            // The master program has refused the damaged division table.
        } catch (const std::exception& error) {
            ADD_FAILURE() << "seed " << seed << ": " << error.what() << '\n'
                          << picture_of(clerk.station.screen);
        }
    }
}

// Makes a separate test for each program and names it after the program's code, so that one
// program can be run alone.
INSTANTIATE_TEST_SUITE_P(Programs, BadInput,
                         testing::Values("OEHD", "OELN", "OEDP", "OEPS", "OEPB", "OESL", "OEDC", "OEFM",
                                         "OECT", "OEIT", "OEAJ", "OEQR", "OEKR", "OEOS", "OEBK", "OEMG",
                                         "OEBG", "OERT", "OERF", "OEMN", "OEDU"),
                         [](const auto& program) { return program.param; });

/// A stored figure that its field cannot hold, and a way to put it there.
struct Damage {
    std::string what;
    // Works on the fixture's own folder and not on a copy, so the test has to put the files back
    // afterwards.
    std::function<void(BusyCompany&)> done;
    /// In the records of the open order itself, or in its customer or item, which a batch passes over.
    bool in_the_order = false;
};

// Edits one record in the file itself, past the station and its checks. Records count from 1 and
// lie end to end: with records of 100 bytes, record 6 starts at byte 500. The record must lie
// wholly within the file, and its type must be one that can be copied byte by byte. The file keeps
// its length.
template <class Record>
void change_stored(const TemporaryFolder& folder, const std::string& file, RecordNumber record,
                   const std::function<void(Record&)>& edit) {
    std::string bytes = folder.read(file);
    const std::size_t start = static_cast<std::size_t>(record - 1) * sizeof(Record);
    Record fields;
    // Copied out and not read in place, because the bytes in a string need not be aligned for the
    // record's type.
    std::memcpy(&fields, bytes.data() + start, sizeof(Record));
    edit(fields);
    bytes.replace(start, sizeof(Record), reinterpret_cast<const char*>(&fields), sizeof(Record));
    folder.write(file, bytes);
}

void change_open_order(BusyCompany& company, const std::function<void(DocumentHeader&)>& edit) {
    change_stored(company.folder, "IVTOP.RND", open_order, edit);
}

void change_open_line(BusyCompany& company, const std::function<void(DocumentLine&)>& edit) {
    // Finds the line through the order's header, so the header must still be sound when this is
    // called.
    const RecordNumber line = IVTOP(company.station).read(open_order).first_line_record;
    change_stored(company.folder, "IVBODY.RND", line, edit);
}

RecordNumber item_of_open_line(Station& station) {
    const DocumentLine line = IVBODY(station).read(IVTOP(station).read(open_order).first_line_record);
    // `value` throws if the item is not on file, so a mistake in the setup shows here and not as a
    // strange result later.
    return find_item_anywhere(ItemFiles(station), line.item_code).value().record;
}

RecordNumber customer_of_open_order(Station& station) {
    return find_customer(CustomerFiles(station), IVTOP(station).read(open_order).customer_code)
        .value()
        .record;
}

void change_item_of_open_line(BusyCompany& company, const std::function<void(Item&)>& edit) {
    change_stored(company.folder, "INVENTOR.RND", item_of_open_line(company.station), edit);
}

// Takes the .RND files only. The update log, the company's identity and company.ini are left out,
// so comparisons of two such maps do not see changes in them. The same map also serves to put
// files back.
std::map<std::string, std::string> data_files(const TemporaryFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename();
        if (name.ends_with(".RND")) files[name] = folder.read(name);
    }
    return files;
}

// For each damage the test keeps a copy of the books, spoils the originals, runs the batch and
// compares. Damage that belongs to the order must make the batch pass over it and post the other
// one; damage to the invoice series must stop the batch with nothing written.
TEST_F(BusyCompany, ADamagedFigureIsNeverPosted) {
    const std::vector<Damage> damages = {
        {"a price that is not a number",
         [](BusyCompany& company) {
             change_open_line(company, [](DocumentLine& line) {
                 // Every bit set makes a NaN, which compares false with any number. A check of the
                 // form "greater than the limit" would therefore let it through.
                 line.unit_price = line.extension =
                     std::bit_cast<Double>(std::array<char, 8>{-1, -1, -1, -1, -1, -1, -1, -1});
             });
         },
         true},
        {"an extension of 1e15",
         [](BusyCompany& company) {
             change_open_line(company, [](DocumentLine& line) { line.extension = 1e15; });
         },
         true},
        {"an extension of 1e300",
         [](BusyCompany& company) {
             change_open_line(company, [](DocumentLine& line) { line.extension = 1e300; });
         },
         true},
        {"a quantity of 1e15",
         [](BusyCompany& company) {
             change_open_line(company, [](DocumentLine& line) { line.shipped_qty = 1e15; });
         },
         true},
        {"a conversion factor of 3.4e38",
         [](BusyCompany& company) {
             // Just below the largest single-precision number, about 3.403e38. The factor is
             // itself finite, so it takes a check of its range or of what is computed from it to
             // catch it.
             change_open_line(company, [](DocumentLine& line) { line.conversion_factor = 3.4e38; });
         },
         true},
        {"a multiplier of 1e15",
         [](BusyCompany& company) {
             change_open_line(company, [](DocumentLine& line) { line.total_multiplier = 1e15; });
         },
         true},
        {"a cost layer of 3.4e38",
         [](BusyCompany& company) {
             change_item_of_open_line(company, [](Item& item) { item.layer_a_cost = 3.4e38; });
         },
         true},
        {"a committed quantity that is not a number",
         [](BusyCompany& company) {
             change_item_of_open_line(company, [](Item& item) {
                 item.committed_qty = std::bit_cast<Single>(std::array<char, 4>{-1, -1, -1, -1});
             });
         },
         true},
        {"a customer's balance that is not a number",
         [](BusyCompany& company) {
             change_stored<Customer>(company.folder, "ARCUSTS.RND", customer_of_open_order(company.station),
                                     [](Customer& customer) {
                                         customer.balance = std::bit_cast<Double>(
                                             std::array<char, 8>{-1, -1, -1, -1, -1, -1, -1, -1});
                                     });
         },
         true},
        {"a discount amount of 1e15",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) { order.discount_amount = 1e15; });
         },
         true},
        {"a discount amount below 0",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) { order.discount_amount = -50; });
         },
         true},
        {"a discount amount beyond what the lines come to",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) { order.discount_amount = 999'999; });
         },
         true},
        {"a discount percent of 3.4e38",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) { order.discount_percent = 3.4e38; });
         },
         true},
        {"a first-tax rate that is not a number",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) {
                 order.tax1_rate = std::bit_cast<Single>(std::array<char, 4>{-1, -1, -1, -1});
             });
         },
         true},
        {"a second-tax rate of 150",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) { order.tax2_rate = 150; });
         },
         true},
        {"lines that loop",
         [](BusyCompany& company) {
             const RecordNumber first = IVTOP(company.station).read(open_order).first_line_record;
             // The order has a single line, so the link makes it follow itself, and a reader that
             // does not watch for repeats would never reach an end.
             change_open_line(company, [&](DocumentLine& line) { line.next_line_record = first; });
         },
         true},
        {"a negative next invoice number",
         [](BusyCompany& company) {
             // The one entry without `in_the_order`: the number series serves the whole batch, so
             // there is no single document to pass over. Both series are spoiled alike.
             for (const RecordNumber series : {2, 3}) {
                 change_stored<InvoiceSeries>(company.folder, "ARINVNUM.RND", series,
                                              [](InvoiceSeries& row) { row.next_invoice_number = -10'000; });
             }
         }},
    };
    const RecordNumber other_order = open_order + 1;
    // The raw bytes of the order's header, its line, its item and its customer, joined together.
    // Bytes are compared because a NaN is unequal even to itself, and a comparison of the fields
    // would report a change where there is none.
    const auto order_records = [&] {
        const std::string documents = folder.read("IVTOP.RND");
        const std::string lines = folder.read("IVBODY.RND");
        const auto record = [](const std::string& file, RecordNumber number, std::size_t length) {
            // Record 6 of a file starts after five records, at 5 * `length`.
            return file.substr(static_cast<std::size_t>(number - 1) * length, length);
        };
        const DocumentHeader header = IVTOP(station).read(open_order);
        return record(documents, open_order, sizeof(DocumentHeader)) +
               record(lines, header.first_line_record, sizeof(DocumentLine)) +
               record(folder.read("INVENTOR.RND"), item_of_open_line(station), sizeof(Item)) +
               record(folder.read("ARCUSTS.RND"), customer_of_open_order(station), sizeof(Customer));
    };
    for (const Damage& damage : damages) {
        const TemporaryFolder copy;
        std::filesystem::copy(folder.path(), copy.path());
        damage.done(*this);
        // Taken after the damage is done, since the batch must leave the damaged files as it found
        // them, and not as they were when sound.
        const auto before = data_files(folder);
        const std::string order_before = order_records();
        const Script batch = {{main_menu, "4"}, {"No backorders", " " + enter(7) + "Y"}};
        try {
            if (damage.in_the_order) {
                // The script itself tests much of this: the order must be named as passed over,
                // the total must count one invoice and one document passed over, and the menu must
                // be reached again.
                work(batch +
                     Script{{"Order 1005 passed over: ", " "},
                            {"A total of 1 invoices have been processed; 1 document was passed over.", " "},
                            exit_from_menu});
                // The other order has been posted meanwhile, so whole files differ. The comparison
                // is therefore limited to the records that belong to the damaged order.
                EXPECT_EQ(order_records(), order_before) << damage.what;
                EXPECT_TRUE(IVTOP(station).read(open_order).is_open()) << damage.what;
                EXPECT_TRUE(IVTOP(station).read(other_order).is_posted()) << damage.what;
            } else {
                // Here the batch is expected to throw. If it returns instead, the next line
                // reports that the damage was posted; a script that runs out lands in the last
                // handler and fails as well.
                work(batch);
                ADD_FAILURE() << damage.what << " was posted";
            }
        } catch (const Fault& fault) {
            // A fault is right only for damage outside the order. For the rest it would mean that
            // one bad document had stopped the whole batch.
            EXPECT_FALSE(damage.in_the_order) << damage.what << ": " << fault.what();
            EXPECT_EQ(fault.code, ErrorCode::damaged_file) << damage.what;
        } catch (const std::exception& error) {
            ADD_FAILURE() << damage.what << ": " << error.what();
        }
        if (!damage.in_the_order) {
            EXPECT_EQ(data_files(folder), before) << damage.what;
        }
        // Puts the sound files back for the next entry, and then closes the station's files so
        // that the next round opens the restored ones.
        for (const auto& [name, bytes] : data_files(copy)) folder.write(name, bytes);
        station.files.close_all();
    }
}

/// A figure that is not a number, where a clerk comes upon it: the sentence names its file, record and field.
struct DamagedNumber {
    std::string what;
    std::function<void(BusyCompany&)> done;
    // Leads up to the prompt or key at which the damaged figure is read. It has no way back to the
    // menu, because the last step is meant to end in the fault.
    Script reached_by;
    std::string sentence;
    /// What the clerk saved before the damage was reached: the order's header.
    std::set<std::string> saved = {};
};

// The message must begin with the file, the field and the record that are damaged, and nothing may
// be saved beyond what the entry allows. Each damage is reached through the prompts a clerk would
// use.
TEST_F(BusyCompany, ADamagedNumberIsNamedByItsFileRecordAndField) {
    const Double not_a_number = std::bit_cast<Double>(std::array<char, 8>{-1, -1, -1, -1, -1, -1, -1, -1});
    // The record numbers are looked up while the books are sound; they are needed for the damage
    // and for the expected sentences.
    const RecordNumber anchor = find_customer(CustomerFiles(station), "ANCHOR").value().record;
    const RecordNumber cleat = find_item_anywhere(ItemFiles(station), "CLEAT-6").value().record;
    const auto change_anchor = [&](const std::function<void(Customer&)>& edit) {
        // Captures by value, which copies the function behind the reference `edit`. The argument
        // is a temporary that is gone by the time the damage is done.
        return [=, this](BusyCompany&) { change_stored<Customer>(folder, "ARCUSTS.RND", anchor, edit); };
    };
    // Two common beginnings: `header` goes as far as the customer's code, and `lines` goes on to
    // the request for an item.
    const Script header = {{main_menu, "1"}, {"Enter customer code", "ANCHOR\r"}};
    const Script lines =
        header + Script{{"", "{esc}"}, {"Are the entries correct", "Y"}, {"Are you invoicing jobs", "N"}};
    const std::vector<DamagedNumber> damages = {
        {"a credit limit", change_anchor([=](Customer& customer) { customer.credit_limit = not_a_number; }),
         header,
         "ARCUSTS.RND is damaged: the credit limit of record " + std::to_string(anchor) +
             " is not a number."},
        {"a committed quantity",
         [&](BusyCompany&) {
             change_stored<Item>(folder, "INVENTOR.RND", cleat, [](Item& item) {
                 item.committed_qty = std::bit_cast<Single>(std::array<char, 4>{-1, -1, -1, -1});
             });
         },
         lines + Script{{"Use 'NON' for non stock item.", "CLEAT-6\r"}},
         "INVENTOR.RND is damaged: the committed quantity of record " + std::to_string(cleat) +
             " is not a number.",
         {"IVTOP.RND", "ARCUSTS.RND"}},
        {"a chain of documents that loops",
         [&](BusyCompany& company) {
             // The customer's documents are collected before the link is changed, while the chain
             // still ends. Then the last one is made to lead back to the first.
             const auto documents =
                 customer_documents(IVTOP(station), find_customer(CustomerFiles(station), "ANCHOR")->fields);
             change_stored<DocumentHeader>(
                 company.folder, "IVTOP.RND", documents.back().record,
                 [&](DocumentHeader& last) { last.next_order_record = documents.front().record; });
         },
         header, "IVTOP.RND is damaged: the documents of customer ANCHOR loop."},
        {"a tax rate of the order that a batch passed over",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) {
                 order.tax1_rate = std::bit_cast<Single>(std::array<char, 4>{-1, -1, -1, -1});
             });
         },
         header + Script{{"existing", IVTOP(station).read(open_order).number().trimmed() + "\r"}},
         "IVTOP.RND is damaged: the first-tax rate of record " + std::to_string(open_order) +
             " is not a number."},
        {"the overall discount amount of the order that a batch passed over",
         [](BusyCompany& company) {
             change_open_order(company, [](DocumentHeader& order) {
                 order.discount_amount =
                     std::bit_cast<Double>(std::array<char, 8>{-1, -1, -1, -1, -1, -1, -1, -1});
             });
         },
         header + Script{{"existing", IVTOP(station).read(open_order).number().trimmed() + "\r"},
                         {"Update order", "1"},
                         {"Enter division", "{esc}Y"},
                         {"Wish to update the body", "Y"},
                         {"Are you invoicing jobs", "N"}},
         "IVTOP.RND is damaged: the discount amount of record " + std::to_string(open_order) +
             " is not a number."},
        {"a discount of a line of the order that a batch passed over",
         [](BusyCompany& company) {
             change_open_line(company, [](DocumentLine& line) {
                 line.discount_percent = std::bit_cast<Single>(std::array<char, 4>{-1, -1, -1, -1});
             });
         },
         header + Script{{"existing", IVTOP(station).read(open_order).number().trimmed() + "\r"},
                         {"Update order", "1"},
                         {"Enter division", "{esc}Y"},
                         {"Wish to update the body", "Y"},
                         {"Are you invoicing jobs", "N"}},
         "IVBODY.RND is damaged: the discount percent of record " +
             std::to_string(IVTOP(station).read(open_order).first_line_record) + " is not a number."},
    };
    for (const DamagedNumber& damage : damages) {
        const TemporaryFolder copy;
        std::filesystem::copy(folder.path(), copy.path());
        // Closes the files before the damage is written, so that the program opens them afterwards
        // and meets the changed bytes.
        station.files.close_all();
        damage.done(*this);
        const auto before = data_files(folder);
        // The exception leaves `play` before it checks that the script is used up, so remaining
        // steps do not count as a failure here.
        EXPECT_THAT([&] { work(damage.reached_by); },
                    testing::Throws<Fault>(testing::AllOf(
                        testing::Field(&Fault::code, ErrorCode::damaged_file),
                        testing::Property(&Fault::what, testing::StartsWith(damage.sentence)))))
            << damage.what;
        for (const auto& [name, bytes] : data_files(folder)) {
            // Files named in `saved` may differ: the header was rightly stored before the damaged
            // item was reached.
            if (damage.saved.contains(name)) continue;
            // A plain comparison of truth keeps the binary contents of two files out of the
            // failure message, which names the file instead.
            EXPECT_TRUE(bytes == before.at(name)) << damage.what << ": " << name;
        }
        station.files.close_all();
        for (const auto& [name, bytes] : data_files(copy)) folder.write(name, bytes);
    }
}

/// Damage in the files of an open order. The batch passes over damage in the document's own records and posts
/// the rest; damage elsewhere stops it with that sentence.
struct Breakage {
    std::string what;
    RecordNumber document;
    std::function<void(BusyCompany&)> done;
    Script then;
    // Empty when the batch is to pass over the document and go on. Otherwise the batch must stop
    // with a message that holds this text, and `then` is empty because no prompt follows.
    std::string sentence;
};

/// What the books hold of a document: its header, and the receivables items of its bill-to.
std::pair<std::string, int> posted_of(Station& station, RecordNumber document) {
    const DocumentHeader header = IVTOP(station).read(document);
    int items = 0;
    // The comparison adds 1 for each item of this bill-to and 0 for the others, so the result is a
    // count. Posting the document would change it, or the header's bytes, or both.
    for (const auto& [record, item] : ARBKET(station).all()) items += item.bill_to_code == header.bill_to();
    return {std::string(reinterpret_cast<const char*>(&header), sizeof(header)), items};
}

// Covers damage in the links and lengths of files, where the single figures are fine. One breakage
// makes an order run into its neighbour, one cuts a record in half, and one makes a count too
// small.
TEST_F(BusyCompany, NothingOfADocumentIsPostedThroughDamageInItsFiles) {
    RecordNumber other_order = 0;
    // Looks for the second open order by its state. The assertion below stops the test if there is
    // none, since two of the breakages would otherwise work with record 0.
    for (const auto& [record, header] : IVTOP(station).all()) {
        if (header.is_order() && record != open_order) other_order = record;
    }
    ASSERT_NE(other_order, 0);
    // Both headers are copied before any damage, and the breakages refer to these copies.
    const DocumentHeader first = IVTOP(station).read(open_order);
    const DocumentHeader second = IVTOP(station).read(other_order);
    // The total is 1 because the order that is not damaged must still be posted in the same batch.
    const auto passed_over = [&](const DocumentHeader& order) {
        return Script{{"Order " + order.number().trimmed() + " passed over: IVBODY.RND is damaged", " "},
                      {"A total of 1 invoices", " "},
                      exit_from_menu};
    };
    const std::vector<Breakage> breakages = {
        {"the last line of an order leads into the lines of the next", open_order,
         [&](BusyCompany& company) {
             const DocumentLines lines = live_lines(IVBODY(company.station), first);
             // Both orders now claim the second one's line. The batch has to notice this in the
             // first order and must still be able to post the second.
             change_stored<DocumentLine>(
                 company.folder, "IVBODY.RND", lines.back().record,
                 [&](DocumentLine& line) { line.next_line_record = second.first_line_record; });
         },
         passed_over(first)},
        {"the lines file is cut in the middle of its last record", other_order,
         [](BusyCompany& company) {
             const std::string lines = company.folder.read("IVBODY.RND");
             // Half of the last record is missing. That line belongs to the order that was entered
             // last, so the damage is expected to touch `other_order` alone.
             company.folder.write("IVBODY.RND", lines.substr(0, lines.size() - sizeof(DocumentLine) / 2));
         },
         passed_over(second)},
        {"the receivables count leaves out the last item",
         open_order,
         [](BusyCompany& company) {
             // The count in record 1 is lowered by one, so it denies an item that is still in the
             // file. This is not the order's own record, and therefore the batch stops.
             change_stored<CountHeader<Integer, sizeof(Receivable)>>(
                 company.folder, "ARBKET.RND", 1,
                 [](auto& header) { header.record_count = header.record_count - 1; });
         },
         {},
         "ARBKET.RND is damaged: its record count leaves out records that follow it."},
    };
    for (const Breakage& breakage : breakages) {
        const TemporaryFolder copy;
        std::filesystem::copy(folder.path(), copy.path());
        breakage.done(*this);
        const auto before = posted_of(station, breakage.document);
        station.files.close_all();
        try {
            work(Script{{main_menu, "4"}, {"No backorders", " " + enter(7) + "Y"}} + breakage.then);
            // If the batch comes to its end, the breakage must be one of those that are passed
            // over, which have no sentence.
            EXPECT_TRUE(breakage.sentence.empty()) << breakage.what << " was posted";
        } catch (const Fault& fault) {
            EXPECT_EQ(fault.code, ErrorCode::damaged_file) << breakage.what;
            EXPECT_THAT(fault.what(), testing::HasSubstr(breakage.sentence)) << breakage.what;
            // Needed beside the line above, since every message contains the empty string.
            EXPECT_FALSE(breakage.sentence.empty()) << breakage.what;
        }
        station.files.close_all();
        // Read again from the files after closing them, so the comparison shows what is stored and
        // not what the station remembers.
        EXPECT_EQ(posted_of(station, breakage.document), before) << breakage.what;
        station.files.close_all();
        for (const auto& [name, bytes] : data_files(copy)) folder.write(name, bytes);
    }
}

// When the next number of a series is already on file, posting must go on to the first free one.
TEST_F(BusyCompany, ASeriesThatHasComeRoundPassesOverTheInvoicesOnFile) {
    const auto posted_numbers = [&] {
        // A multiset keeps duplicates, so a number given to two documents would appear twice and
        // fail the comparison.
        std::multiset<std::string> numbers;
        for (const auto& [record, document] : IVTOP(station).all())
            if (document.is_posted()) numbers.insert(document.invoice_number.trimmed());
        return numbers;
    };
    const auto before = posted_numbers();
    // The three invoices and the credit note from the fixture. The numbers below are chosen to fit
    // this state.
    ASSERT_EQ(before, (std::multiset<std::string>{"5001", "5002", "5003", "5004"}));
    // Number 5002 is taken, and so are 5003 and 5004, so the two open orders must get 5005 and
    // 5006.
    for (const RecordNumber series : {2, 3})
        change_stored<InvoiceSeries>(folder, "ARINVNUM.RND", series,
                                     [](InvoiceSeries& row) { row.next_invoice_number = 5002; });

    work({{main_menu, "4"}, {"No backorders", " " + enter(7) + "Y"}, {"A total of", " "}, exit_from_menu});
    EXPECT_EQ(posted_numbers(), (std::multiset<std::string>{"5001", "5002", "5003", "5004", "5005", "5006"}));
    EXPECT_THAT(audit(station), testing::IsEmpty());
}

TEST_F(BusyCompany, AReportNeverTakesThePlaceOfTheBooks) {
    const std::string documents = folder.read("IVTOP.RND");
    // The clerk names a company file, then a file in a folder that does not exist, and last a
    // plain new name. The first two must be refused with their own messages and the prompt must
    // come back each time.
    work({{main_menu, "7"},
          {"Invoicing Reports Menu", "8"},
          {"Duty Rebates Menu", "3"},
          {"starting date", enter(6) + "BY"},
          {"Ready", "{f9}"},
          {"Print to Screen", "OY"},
          {"File name", "IVTOP.RND\r"},
          {"File 'IVTOP.RND' is one of the company's files.", " "},
          {"File name", "\tReports\\Duty.txt\r"},
          {"File 'Reports\\Duty.txt' cannot be created.", " "},
          {"File name", "\tDuty.txt\r"},
          {"Reset to", " "},
          {"Duty Rebates Menu", "4"},
          {"Invoicing Reports Menu", "9"},
          exit_from_menu});
    // The file is compared byte by byte, for even opening it for output could have emptied it
    // before a refusal.
    EXPECT_EQ(folder.read("IVTOP.RND"), documents);
    EXPECT_TRUE(folder.has("Duty.txt"));
    EXPECT_THAT(audit(station), testing::IsEmpty());
}

// Keeps a second set of the same books, with the two orders still open. Tests may post in the copy
// or spoil it while `folder` stays as the fixture left it.
struct CopiedCompany : BusyCompany {
    CopiedCompany() {
        std::filesystem::copy(folder.path(), copy.path());
        copy.write("company.ini", texts.files.at("company.ini"));
    }

    /// Runs the batch posting of the open orders in `books`, from the master program to the menu's exit.
    void post_in(TestStation& clerk, const TemporaryFolder& books, bool to_the_end = true) {
        const Script posting = {
            {main_menu, "4"}, {"No backorders", " " + enter(7) + "Y"}, {"A total of", " "}};
        // With `to_the_end` false the step that leaves the menu is missing. That suits a station
        // that is expected to stop with a fault before the script is used up.
        clerk.play(to_the_end ? posting + Script{exit_from_menu} : posting, [&] {
            suite::run_station(clerk.station,
                               suite::prepare_startup(suite::read_company_texts(books.path()), {}), programs);
        });
    }

    const TemporaryFolder copy;
};

// A log that was made under one identity must be refused in a folder with another, even when the
// data files are the same.
TEST_F(CopiedCompany, AnotherCompanysLogChangesNothing) {
    // The copy becomes a company of its own, with the same books.
    std::filesystem::remove(copy.path() / UpdateLog::company_file);
    std::string log;
    TestStation elsewhere(copy.path());
    elsewhere.disk.before_change = [&] {
        // The first entry, before it is done.
        const std::string bytes = copy.read(UpdateLog::name);
        // A log no longer than its head holds no entry yet. Once the string is filled it is not
        // replaced, so it keeps the log as it was at the first change after an entry was written.
        if (log.empty() && bytes.size() > log_head_size) log = bytes;
    };
    post_in(elsewhere, copy);
    ASSERT_FALSE(log.empty());
    const TemporaryFolder books;
    // These books come from the original folder and keep its identity, whereas the log was written
    // in the copy after its identity had been removed.
    std::filesystem::copy(folder.path(), books.path());
    books.write(UpdateLog::name, log);
    const auto before = data_files(books);

    TestStation clerk(books.path());
    EXPECT_THAT(
        [&] {
            suite::run_station(clerk.station,
                               suite::prepare_startup(suite::read_company_texts(books.path()), {}), programs);
        },
        testing::Throws<Fault>(testing::AllOf(
            testing::Field(&Fault::code, ErrorCode::damaged_file),
            testing::Property(&Fault::what, testing::HasSubstr("it holds work of another company")))));
    EXPECT_EQ(data_files(books), before);
}

// Three ways to lose the identity file are tried while the log holds work. The station must refuse
// to start, change nothing and keep the log; with the old identity back, the same folder must come
// to the full result.
TEST_F(CopiedCompany, AnIdentityLostOverUnfinishedWorkIsNeverMadeAnewAndPuttingItBackFinishesTheWork) {
    // A batch stops with its first entry logged and not done.
    std::string log;
    TestStation stopped(copy.path());
    // The hook only copies the log. The batch in `copy` runs to its end, and its files are the
    // measure for the finished books at the end of each round.
    stopped.disk.before_change = [&] {
        const std::string bytes = copy.read(UpdateLog::name);
        if (log.empty() && bytes.size() > log_head_size) log = bytes;
    };
    post_in(stopped, copy);
    ASSERT_FALSE(log.empty());
    const std::string identity = folder.read(UpdateLog::company_file);

    const std::vector<std::pair<std::string, std::function<void(const TemporaryFolder&)>>> losses = {
        {"deleted",
         [](const TemporaryFolder& books) { std::filesystem::remove(books.path() / "COMPANY.ID"); }},
        {"emptied", [](const TemporaryFolder& books) { books.write("COMPANY.ID", ""); }},
        {"zeroed", [](const TemporaryFolder& books) { books.write("COMPANY.ID", std::string(8, '\0')); }},
    };
    for (const auto& [how, lose] : losses) {
        // Taken from `folder`, where the batch has not run, so the logged entry is work still to
        // be done there.
        const TemporaryFolder books;
        std::filesystem::copy(folder.path(), books.path());
        books.write("company.ini", texts.files.at("company.ini"));
        books.write(UpdateLog::name, log);
        lose(books);
        const auto before = data_files(books);

        TestStation clerk(books.path());
        EXPECT_THAT(
            [&] { post_in(clerk, books); },
            testing::Throws<Fault>(testing::AllOf(
                testing::Field(&Fault::code, ErrorCode::file_not_found),
                testing::Property(&Fault::what,
                                  testing::HasSubstr("COMPANY.ID is missing, and UPDATES.LOG holds work "
                                                     "that is not finished. Put back the COMPANY.ID")))))
            << how;
        EXPECT_EQ(data_files(books), before) << how;
        // The log must survive the refusal byte for byte, because the later recovery depends on
        // it.
        EXPECT_EQ(books.read(UpdateLog::name), log) << how;
        // Ensures that the lost identity was not quietly restored. In particular the station must
        // not get past the loss with the right bytes from elsewhere.
        EXPECT_NE(books.read(UpdateLog::company_file), identity) << how;

        // Put back, the logged work is finished, and the batch posts the rest: the books are those of the
        // batch that was not stopped.
        books.write(UpdateLog::company_file, identity);
        // A new station, as the first one ended in the middle of its start. Its start finishes the
        // logged entry, and its batch posts what remains.
        TestStation again(books.path());
        post_in(again, books);
        EXPECT_EQ(data_files(books), data_files(copy)) << how;
        EXPECT_THAT(audit(again.station), testing::IsEmpty()) << how;
    }
}

// The log disappears at the station's first change. The station must stop with a missing file
// instead of going on without a log.
TEST_F(CopiedCompany, AStationWhoseLogIsDeletedStopsBeforeItsNextPosting) {
    TestStation clerk(copy.path());
    int commits = 0;
    clerk.disk.before_change = [&] {
        // Counts every change on the disk, and removes the file only ahead of the first.
        if (++commits == 1) std::filesystem::remove(copy.path() / UpdateLog::name);
    };
    EXPECT_THAT([&] { post_in(clerk, copy, false); },
                testing::Throws<Fault>(testing::Field(&Fault::code, ErrorCode::file_not_found)));
    // What the station did before it stopped is whole, and none of what it would have done is half there.
    TestStation next(copy.path());
    // The audit uses another station on the same folder, so it judges the stored files and nothing
    // that the stopped station held.
    EXPECT_THAT(audit(next.station), testing::IsEmpty());
}

// Removing one file at a time, the test expects the start or the batch to stop and give the reason
// why this file cannot simply be created empty.
TEST_F(CopiedCompany, AFileThatOthersRelyOnIsNeverMadeAfreshAndItsLossSaysWhy) {
    // The day's work has posted into the files of the current period and year, which others now refer to.
    const std::string period = two_digits(shared.current_period);
    const std::string year = year_code(shared, fiscal_year_of(shared.current_period));
    // Two kinds of advice are expected: most files need the whole folder from a backup, while
    // SYSPARAM.RND may be restored alone.
    const std::string folder_again = ". Restore the folder from a backup.";
    const std::string file_alone = "other files refer to it. This file alone from the latest backup will do";
    for (const auto& [name, why] : {std::pair<std::string, std::string>{"SYSPARAM.RND", file_alone},
                                    {"ARINDEX.RND", "it indexes ARCUSTS" + folder_again},
                                    {"GLINDEX.RND", "it indexes GLACCTS" + folder_again},
                                    {"INDEX.RND", "it indexes INVENTOR" + folder_again},
                                    {"IVTOP.RND", "other files refer to it" + folder_again},
                                    {"ARINVNUM.RND", "it holds the series of invoice numbers" + folder_again},
                                    {"ARPROF" + period + ".RND", "other files refer to it" + folder_again},
                                    {"GLBKET" + period + ".RND", "other files refer to it" + folder_again},
                                    {"ARSALE" + year + ".RND", "other files refer to it" + folder_again},
                                    {"INSALE" + year + ".RND", "other files refer to it" + folder_again}}) {
        // Checks that the file exists, because removing a wrong name would leave the books sound
        // and the test would prove nothing.
        ASSERT_TRUE(copy.has(name)) << name;
        const TemporaryFolder books;
        std::filesystem::copy(copy.path(), books.path());
        std::filesystem::remove(books.path() / name);
        const auto before = data_files(books);

        TestStation clerk(books.path());
        EXPECT_THAT([&] { post_in(clerk, books); },
                    testing::Throws<Fault>(testing::AllOf(
                        testing::Field(&Fault::code, ErrorCode::file_not_found),
                        testing::Property(&Fault::what, testing::StartsWith(name + " is missing: " + why)))));
        // The comparison is by name as well as contents, so a file that had been made afresh would
        // show as an extra entry.
        EXPECT_EQ(data_files(books), before) << name;
    }
}

// With no documents entered, the missing file cannot be told by references from others. It must be
// reported all the same and not be created.
TEST_F(SampleTest, ALostDocumentFileOfACompanyWithoutDocumentsSaysSo) {
    // This first run founds the company, which creates the files. They are closed before one is
    // removed.
    work({exit_from_menu});
    station.files.close_all();
    std::filesystem::remove(folder.path() / "IVTOP.RND");
    // The company is founded now: the next start reads the folder as it is.
    folder.write("company.ini", texts.files.at("company.ini"));
    // Read again from the folder, so that the next start takes the company as an existing one and
    // does not found it from the sample texts.
    texts = suite::read_company_texts(folder.path());
    EXPECT_THAT(
        [&] {
            work({{main_menu, "1"}});
        },
        testing::Throws<Fault>(testing::Property(
            &Fault::what, testing::StartsWith("IVTOP.RND is missing: it keeps the company's documents, "
                                              "though there are none yet."))));
    EXPECT_FALSE(folder.has("IVTOP.RND"));
}

// The file is there but has no bytes, so the expected code is `damaged_file` and not
// `file_not_found`. Customers refer to these tables, and an empty one would make their entries
// look merely unknown.
TEST_F(CopiedCompany, ATableThatHeaderEntryReadsIsNeverTakenForAnEmptyOne) {
    for (const std::string name : {"ARTYPE.RND", "ARSALREP.RND"}) {
        const TemporaryFolder books;
        std::filesystem::copy(copy.path(), books.path());
        books.write(name, "");
        const auto before = data_files(books);

        TestStation clerk(books.path());
        EXPECT_THAT(
            [&] {
                // The script ends with the choice in the menu. If header entry went on to ask for
                // a customer, the script would run out with an exception that is not a `Fault`,
                // and the test would fail.
                clerk.play({{main_menu, "1"}}, [&] {
                    suite::run_station(clerk.station,
                                       suite::prepare_startup(suite::read_company_texts(books.path()), {}),
                                       programs);
                });
            },
            testing::Throws<Fault>(testing::AllOf(
                testing::Field(&Fault::code, ErrorCode::damaged_file),
                testing::Property(
                    &Fault::what,
                    testing::StartsWith(name + " is damaged: it is empty, but customers name their")))));
        EXPECT_EQ(data_files(books), before) << name;
    }
}

// The missing item file is needed only for the lines, yet it must be reported before the header is
// entered, so that no typing is lost and no header is stored without lines.
TEST_F(CopiedCompany, HeaderEntryWithoutTheItemsStopsBeforeAHeaderIsTyped) {
    std::filesystem::remove(copy.path() / "INVENTOR.RND");
    const auto before = data_files(copy);

    TestStation clerk(copy.path());
    EXPECT_THAT(
        [&] {
            clerk.play({{main_menu, "1"}}, [&] {
                suite::run_station(clerk.station,
                                   suite::prepare_startup(suite::read_company_texts(copy.path()), {}),
                                   programs);
            });
        },
        testing::Throws<Fault>(testing::AllOf(
            testing::Field(&Fault::code, ErrorCode::file_not_found),
            testing::Property(&Fault::what,
                              testing::StartsWith("INVENTOR.RND is missing: other files refer to it.")))));
    EXPECT_EQ(data_files(copy), before);
}

// The counterpart of the test with removed files: the same kinds of file are cut to length 0, and
// the message must call them damaged. The names for the period and the year are built from the
// fixture's accounting date.
TEST_F(CopiedCompany, AFileThatFoundingFilledIsNeverTakenForAnEmptyTable) {
    // The day's work has posted into the files of the current period and year, which others now refer to.
    const std::string period = two_digits(shared.current_period);
    const std::string year = year_code(shared, fiscal_year_of(shared.current_period));
    for (const std::string& name :
         {"SYSPARAM.RND"s, "ARINDEX.RND"s, "GLINDEX.RND"s, "INDEX.RND"s, "ARSALREP.RND"s, "ARINVNUM.RND"s,
          "ARPROF" + period + ".RND", "GLBKET" + period + ".RND", "ARSALE" + year + ".RND",
          "INSALE" + year + ".RND"}) {
        const TemporaryFolder books;
        std::filesystem::copy(copy.path(), books.path());
        // A file of no bytes could pass for a table that has no records yet, which is why it needs
        // a case of its own.
        books.write(name, "");
        const auto before = data_files(books);

        TestStation clerk(books.path());
        EXPECT_THAT([&] { post_in(clerk, books); },
                    testing::Throws<Fault>(testing::AllOf(
                        testing::Field(&Fault::code, ErrorCode::damaged_file),
                        testing::Property(&Fault::what,
                                          testing::HasSubstr(name + " is damaged: it is empty, but")))));
        EXPECT_EQ(data_files(books), before) << name;
    }
}

// Both the accounts and their index are emptied, so that they agree with each other and no lookup
// finds an account. Each invoice must then be refused as a whole.
TEST_F(CopiedCompany, APostingThatReachesNoLedgerAccountIsOutOfBalanceAndPostsNothing) {
    copy.write("GLINDEX.RND", "");
    copy.write("GLACCTS.RND", "");
    const auto before = data_files(copy);
    const Script unposted = {{"Invoice not posted: account 1200 is not on file.", " "}};
    TestStation clerk(copy.path());
    // The message is expected twice, once for each open order, and the total then counts 0
    // invoices and 2 documents passed over. The batch itself still ends in the menu.
    clerk.play(Script{{main_menu, "4"}, {"No backorders", " " + enter(7) + "Y"}} + unposted + unposted +
                   Script{{"A total of 0 invoices have been processed; 2 documents were passed over.", " "},
                          exit_from_menu},
               [&] {
                   suite::run_station(clerk.station,
                                      suite::prepare_startup(suite::read_company_texts(copy.path()), {}),
                                      programs);
               });
    // Compares every data file, so a posting that had reached receivables or stock before the
    // ledger refused would be found.
    EXPECT_EQ(data_files(copy), before);
}

// The files of a new company must take their permissions from the folder and not from the umask of
// the user who founds it.
TEST_F(SampleTest, ACompanyFoundedInASharedFolderLetsItsOtherUsersIn) {
    namespace fs = std::filesystem;
    const TemporaryFolder shared;
    // Group members may write in the folder, and the set-group-ID bit makes new files belong to
    // the folder's group.
    chmod(shared.path().c_str(), 02775);
    // This mask would take all rights from group and others. It holds for the whole process, so it
    // is put back as soon as the founder has finished.
    const mode_t own_mask = umask(077);
    TestStation founder(shared.path());
    founder.play({exit_from_menu}, [&] {
        suite::run_station(founder.station, suite::prepare_startup(suite::sample_texts(shared.path()), {}),
                           programs);
    });
    umask(own_mask);
    for (const auto& file : fs::directory_iterator(shared.path())) {
        if (!file.is_regular_file()) continue;
        // The folder's 0775 without the execute bits is 0664. The mask with `all` leaves out the
        // set-ID and sticky bits.
        EXPECT_EQ(file.status().permissions() & fs::perms::all, fs::perms(0664)) << file.path().filename();
    }
    EXPECT_TRUE(fs::exists(shared.path() / "IVTOP.RND"));
    EXPECT_THAT(audit(founder.station), testing::IsEmpty());
}

}  // namespace
}  // namespace torvanek
