/*
 * Gathers printed bytes in `pending_`, keeps track of the head's column, and passes the bytes on
 * to the report file or to a port job. Text, line ends and blanks all go through `control`, which
 * sends once 64 KiB have gathered; `deliver` sends the rest and ends the job. Sending and
 * delivering run under `attempt`, where a job given up sets `given_up_`, and output is then
 * dropped until `deliver` or `reset` clears it.
 */
#include "platform/printing/printer.h"

#include <algorithm>
#include <string>

#include "platform/printing/report_file.h"

namespace torvanek {
namespace {

constexpr std::size_t piece_size = 64 * 1024;

}  // namespace

void Printer::use_port(std::string_view port, Caller caller) {
    if (!report_file_ && port == port_) return;
    // This must come before `port_` changes: bytes still pending may have no port job yet, and one
    // begun later would go to the new port.
    deliver(caller);
    report_file_.reset();
    port_ = port;
}

void Printer::close_file(Caller caller) {
    deliver(caller);
    report_file_.reset();
}

void Printer::use_file(const std::filesystem::path& file, Caller caller) {
    // Closed first, since it may be the one that is made anew.
    close_file(caller);
    report_file_ = create_report_file(file, caller);
}

void Printer::print(std::string_view text, Caller caller) {
    if (text.find('\b') == std::string_view::npos) {
        column_ += static_cast<int>(text.size());
    } else {
        // Counted one by one because the head stops at column 1: from there, "\b\bab" ends at 3,
        // not at 1.
        for (char character : text) column_ = character == '\b' ? std::max(column_ - 1, 1) : column_ + 1;
    }
    control(text, caller);
}

void Printer::print(int column, std::string_view text, Caller caller) {
    tab(column, caller);
    print(text, caller);
}

void Printer::line(std::string_view text, Caller caller) {
    control(text, caller);
    control("\r\n", caller);
    column_ = 1;
}

void Printer::control(std::string_view codes, Caller caller) {
    if (codes.empty()) return;
    job_begun_ = true;
    if (given_up_) return;
    pending_ += codes;
    if (pending_.size() >= piece_size) send_pending(caller);
}

void Printer::tab(int column, Caller caller) {
    column = std::max(column, 1);
    if (column_ > column) line({}, caller);
    // Most of a report's lines are blanks between columns, and a tab makes no text of its own for them.
    static const std::string spaces(256, ' ');
    // `print` moves `column_`, so the distance is worked out anew: from column 1 to 301 it sends
    // 256 blanks, then 44.
    for (int left = column - column_; left > 0; left = column - column_)
        print(std::string_view(spaces).substr(0, std::min<std::size_t>(left, spaces.size())), caller);
}

bool Printer::deliver(Caller caller) {
    if (!job_begun_) return true;
    send_pending(caller);
    attempt([&] {
        if (report_file_) {
            report_file_->deliver(caller);
        } else {
            last_delivery_ = port_job_->deliver(caller);
        }
    });
    // Read before the flag is cleared for the next job. A report file stays open for further jobs,
    // while a port job ends here.
    const bool delivered = !given_up_;
    port_job_.reset();
    given_up_ = false;
    job_begun_ = false;
    column_ = 1;
    return delivered;
}

void Printer::reset() {
    port_ = first_port;
    hold_ = nullptr;
    report_file_.reset();
    port_job_.reset();
    pending_.clear();
    job_begun_ = false;
    given_up_ = false;
    column_ = 1;
}

void Printer::send_pending(Caller caller) {
    attempt([&] {
        // A retry runs all of this again. A port job that has begun is kept, so only the write is
        // repeated, and the hold is asked only before a job begins.
        if (!report_file_ && !port_job_) {
            if (const auto reason = hold_ ? hold_() : std::nullopt)
                throw PrinterNotReady(port_, *reason, caller);
            hold_ = nullptr;
            port_job_ = ports_.begin_job(port_, caller);
        }
        (report_file_ ? report_file_ : port_job_)->write(pending_, caller);
    });
    // Reached when the bytes were written or the job was given up; any other exception skips this
    // and keeps them.
    pending_.clear();
}

void Printer::attempt(const std::function<void()>& operation) {
    if (given_up_) return;
    try {
        with_retries(trap_, operation);
    } catch (const GiveUpJob&) {
        given_up_ = true;
        port_job_.reset();
    }
}

}  // namespace torvanek
