#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fault.h"
#include "platform/printing/ports.h"

namespace torvanek {

/// Thrown by the trap to give up the job in hand, at a printer that is not ready.
struct GiveUpJob {};

/// The station's print channel: a print head, and the port or report file that it leads to. A job begins
/// with its first byte and ends with `deliver`. Failures go to the trap.
class Printer {
public:
    Printer(Ports& ports, const Trap& trap) : ports_(ports), trap_(trap) {}

    /// Later output goes to this port. Output in hand for another destination is delivered first.
    void use_port(std::string_view port, Caller caller = Caller::current());

    /// Later output, of any number of jobs, goes to this file, which is made anew. Throws `Fault`, without
    /// the trap, when it cannot be made.
    void use_file(const std::filesystem::path& file, Caller caller = Caller::current());

    /// Output in hand is delivered, and later output goes to the port again. The report file, if any, is
    /// closed.
    void close_file(Caller caller = Caller::current());

    /// A backspace (code 8) moves the head left, every other byte right. Lines never wrap.
    void print(std::string_view text, Caller caller = Caller::current());

    /// `tab`, then `print`.
    void print(int column, std::string_view text, Caller caller = Caller::current());

    /// Prints the text and ends the line with CR LF.
    void line(std::string_view text = {}, Caller caller = Caller::current());

    /// Sends a control string, which takes no column.
    void control(std::string_view codes, Caller caller = Caller::current());

    /// Sends blanks up to `column`, ending the line first when the head is past it. Below 1 counts as 1.
    void tab(int column, Caller caller = Caller::current());

    /// Where the next character goes: 1 after a line end.
    int column() const { return column_; }

    /// Ends the job and returns once it is safe. A job without output leaves nothing. False when the user
    /// gave the job up: then nothing of it was delivered.
    bool deliver(Caller caller = Caller::current());

    /// The user gave up the job in hand, and what is printed is dropped until `deliver`.
    bool given_up() const { return given_up_; }

    /// Jobs for the ports are not ready while `ready` gives a reason, and each try asks it again. A batch
    /// file that would lead the ports elsewhere, and that was not run, holds them so. Without `ready`, the
    /// hold ends.
    void hold_ports(std::function<std::optional<std::string>()> ready) { hold_ = std::move(ready); }

    /// Drops what has not been delivered, ends a hold and leads to "LPT1" again.
    void reset();

    /// Where the last job for a port went; empty before the first.
    const std::string& last_delivery() const { return last_delivery_; }

private:
    void send_pending(Caller caller);
    /// Runs `operation` under the trap, which may give the job up. Nothing runs once it is given up.
    void attempt(const std::function<void()>& operation);

    static constexpr std::string_view first_port = "LPT1";

    Ports& ports_;
    const Trap& trap_;
    std::string port_{first_port};
    /// While there is one, it takes the place of the port.
    std::unique_ptr<PrintJob> report_file_;
    std::unique_ptr<PrintJob> port_job_;
    std::function<std::optional<std::string>()> hold_;
    /// Output that is gathered to be sent in large pieces.
    std::string pending_;
    bool job_begun_ = false;
    bool given_up_ = false;
    int column_ = 1;
    std::string last_delivery_;
};

}  // namespace torvanek
