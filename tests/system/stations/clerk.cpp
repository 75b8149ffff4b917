#include "tests/system/stations/clerk.h"

#include <array>
#include <stdexcept>

#include "platform/number_text.h"
#include "platform/text.h"
#include "records/orders/documents.h"
#include "tests/support/scripted_terminal.h"

namespace torvanek::stations {
namespace {

constexpr const char* new_deposit = "Enter a new deposit";

/// The digit or letter that stands ahead of an option.
std::string option_key(const Screen& screen, std::string_view option) {
    int row = 1;
    while (!contains(screen.row_text(row), option)) ++row;
    const std::string text = screen.row_text(row);
    return {text.at(text.find_last_not_of(" .-)", text.find(option) - 1))};
}

}  // namespace

Clerk::Clerk(const Station& station, Journal& journal, const Shift& shift)
    : station_(station), journal_(journal), shift_(shift) {
    for (const char* message : {"changed at another station", "No detail has been entered", "Back ordered",
                                "Already has", "Too many deposits", "Exceeded credit limit",
                                "Run utility to remove paid", "No backorders", "Document was not posted"}) {
        always("", message, " ");
    }
    learn("MENU", "Order Entry and Invoicing Menu",
          [this] { return off_duty() ? "0" : std::string(1, "11111345"[up_to(8) - 1]); });
    learn_header_entry();
    learn_line_entry();
    learn_posting();
    learn_printing();
}

std::string Clerk::answer() {
    const Screen& screen = station_.screen;
    if (shows(screen, "File is in use")) return "Y";
    if (!saving_in_.empty()) note_outcome();

    // Earlier questions may still be on the screen, so the one at the cursor goes first. A long message has
    // its prompt on the row below it.
    const int row = screen.cursor().row;
    std::string at_cursor = screen.row_text(row);
    // A message of two rows starts further left on its second.
    if (trim(at_cursor).starts_with("Press <space>") ||
        (contains(at_cursor, "Press <space>") && screen.row_text(row - 1).starts_with(' ')))
        at_cursor = screen.row_text(row - 1) + at_cursor;
    for (const bool anywhere : {false, true}) {
        for (const auto& [program, sees, types] : habits_) {
            if (!program.empty() && program != station_.running.code) continue;
            if (anywhere ? shows(screen, sees) : contains(at_cursor, sees)) return types();
        }
        if (contains(at_cursor, "<space>")) break;
    }
    throw std::runtime_error("No answer to this in " + station_.running.code + ".\n" + picture_of(screen));
}

void Clerk::learn_header_entry() {
    // A window goes ahead of the questions that it leaves in sight.
    at_random("OEHD", "Update order", {"1", "1", "1", "2", "2", "3", "4", "5"});
    learn("OEHD", "Enter customer code", [this]() -> std::string {
        if (off_duty() || up_to(8) == 1) return "{esc}";
        return std::array{"ACME\r", "DEPOT\r", "BAKER\r"}[up_to(3) - 1];
    });
    at_random("OEHD", "scroll through existing", {"\tEND\r", "\tEND\r", "{f3}\r", "{f3}\r", "{f4}\r"});
    learn("OEHD", "Enter division", [this] { return fill_in_header(); });
    learn("OEHD", "Are the entries correct", [this] {
        return attempt(station_.shared.existing_order ? Deed::changed : Deed::entered, mark(), "Y");
    });
    learn("OEHD", "want to delete", [this] { return attempt(Deed::deleted, "deleted", "Y"); });
    at_random("OEHD", "Wish to update the body", {"Y", "Y", "N"});
    always("OEHD", "Wish to process this order now", "N");
}

void Clerk::learn_line_entry() {
    learn("OELN", "Save order", [this] {
        return attempt(Deed::lines_saved, typed_lines_, std::string(1, "122456"[up_to(6) - 1]));
    });
    always("OELN", "Are the entries correct", "Y");
    always("OELN", "Overall discount %", "{esc}");
    learn("OELN", "Use 'NON' for non stock item", [this] { return replace_lines(); });

    learn("OEDP", new_deposit, [this] { return option_key(station_.screen, new_deposit); });
    learn("OEDP", "What is the cheque number", [this] { return mark() + "\r5\r\r"; });
    learn("OEDP", "wish to save deposit", [this] { return attempt(Deed::deposit_taken, mark(), "Y"); });
}

void Clerk::learn_posting() {
    // The mark goes in as the weight, and what is short is back-ordered.
    learn("OEPS", "Wish to post", [this] { return attempt(Deed::posted, mark(), "Y"); });
    at_random("OEPS", "Print this", {"Y", "N"});
    learn("OEPS", "typed manually",
          [this] { return up_to(2) == 1 ? "N" : attempt(Deed::printed, "printed", "Y"); });
    // A back order on which nothing has been shipped yet is an invoice for nothing.
    always("OEPS", "Didn't post to GL", " ");
    always("OEPS", "Correct", "Y");
    always("OEPS", "Acct #", "{esc}");
    learn("OEPS", "Bank account", [this] { return enter(3) + '\t' + mark() + enter(7); });

    learn("OEPB", "A total of", [this] { return acknowledge_batch(); });
    always("OEPB", "no back order made.", " ");
    always("OEPB", "Are the above correct", "Y");
    always("OEPB", "Specify ship to code to start", enter(7));
    always("OEPB", "first invoice number", "\r");
}

void Clerk::learn_printing() {
    always("OESL", "p'I'ck", "I{end}");
    for (const std::string program : {"OESL", "OEDC"}) {
        const Deed deed = program == "OESL" ? Deed::slip_printed : Deed::printed;
        learn(program, "Ready ", [this, deed] {
            const bool of_one_document = station_.shared.order_record > 0;
            return of_one_document ? attempt(deed, "printed", " ") : " ";
        });
        always(program, "Are the above correct", "Y");
    }
    always("OEDC", "'N'either", "I{end}");
}

void Clerk::learn(const std::string& program, const std::string& sees, const Typing& types) {
    habits_.push_back({program, sees, types});
}

void Clerk::always(const std::string& program, const std::string& sees, const std::string& keys) {
    at_random(program, sees, {keys});
}

void Clerk::at_random(const std::string& program, const std::string& sees,
                      const std::vector<std::string>& keys) {
    learn(program, sees, [this, keys] { return keys[random_() % keys.size()]; });
}

/// A new order keeps its mark as the purchase order's number. A change leaves one as the comment.
std::string Clerk::fill_in_header() {
    constexpr int to_po_number = 2, to_comment = 14;
    return enter(station_.shared.existing_order ? to_comment : to_po_number) + '\t' + mark() + "\r" +
           (station_.shared.existing_order ? "" : "{esc}");
}

/// One or two items, now and then shipped short, and the mark as a comment.
std::string Clerk::replace_lines() {
    // A back order has the most lines to delete: two more, ahead of these three.
    std::string keys = "{home}{f6}{f6}{f6}{f6}{f6}";
    typed_lines_.clear();
    for (const std::string item : {"BOLT", "NUT"}) {
        if (item == "NUT" && up_to(2) == 1) continue;
        const std::string ordered = std::to_string(1 + up_to(8));
        keys += item + enter(2) + ordered + (up_to(4) == 1 ? "\r\t1" : "\r") + enter(3);
        typed_lines_ += ordered + ' ' + item + ' ';
    }
    typed_lines_ += mark();
    return keys + '\r' + mark() + "\r{esc}";
}

std::string Clerk::acknowledge_batch() {
    // A total with documents passed over is long enough to have the prompt on the row below.
    const int row = station_.screen.cursor().row;
    std::string message = station_.screen.row_text(row);
    if (message.find("A total of") == std::string::npos) message = station_.screen.row_text(row - 1);
    const std::string total = trim(number_text(value_of(message.substr(message.find("of") + 2))));
    return attempt(Deed::batch_posted, total, " ");
}

std::string Clerk::attempt(Deed deed, const std::string& value, const std::string& keys) {
    journal_.begin(deed, value);
    saving_in_ = station_.running.code;
    saving_record_ = station_.shared.order_record;
    ++attempts_;
    return keys;
}

/// A program that goes on to its next question without an objection has reported the save.
void Clerk::note_outcome() {
    const bool refused =
        station_.running.code == saving_in_ && shows(station_.screen, changed_at_another_station);
    // A new order has no record until it is saved.
    if (saving_record_ == 0) saving_record_ = station_.shared.order_record;
    journal_.end(refused ? Attempt::Outcome::refused : Attempt::Outcome::reported, saving_record_);
    saving_in_.clear();
}

std::string Clerk::mark() const {
    return right(std::to_string(1'000'000 + 1'000 * shift_.number + attempts_), 6);
}

}  // namespace torvanek::stations
