#pragma once

#include <functional>
#include <source_location>
#include <stdexcept>
#include <string>

namespace torvanek {

/// The line that asked for an operation, which the error trap shows when it fails.
using Caller = std::source_location;

enum class ErrorCode {
    device_fault = 25,
    printer_not_ready = 27,
    file_not_found = 53,
    other_failure = 57,
    disk_full = 61,
    damaged_file = 63,
    in_use = 70,
    access_error = 75,
    path_not_found = 76,
};

/// The code for the `errno` of a failed call on a file.
ErrorCode code_for(int error);

/// A failed file, device or printer operation. `what()` is one plain sentence: which file, what is wrong.
struct Fault : std::runtime_error {
    Fault(ErrorCode error, const std::string& sentence, Caller caller = Caller::current())
        : std::runtime_error(sentence), code(error), line(static_cast<int>(caller.line())) {}

    ErrorCode code;
    int line;
};

/// A file has as many records as its count can hold. A program that can refuse the work and go on catches
/// this outside its update and shows `what()`, which fits a message row.
struct FileFull : Fault {
    FileFull(const std::string& file, Caller caller)
        : Fault(ErrorCode::disk_full, "File " + file + " is full. Nothing was saved.", caller) {}
};

/// A printer port that cannot take a job now: the user may see to the printer and have the job tried again.
struct PrinterNotReady : Fault {
    PrinterNotReady(const std::string& port, const std::string& why, Caller caller)
        : Fault(ErrorCode::printer_not_ready, "Printer port " + port + " is not ready: " + why + ".", caller),
          reason(why) {}

    /// A few words, for a message row. How a command ended stands in brackets at the end: "No paper (exit
    /// status 3)".
    std::string reason;
};

/// Decides what follows a failure: it returns to have the operation tried again, or throws. `attempt`
/// counts the failures of this one operation, from 1.
using Trap = std::function<void(const Fault&, int attempt)>;

/// Runs `operation`, which must be safe to repeat, until it succeeds or the trap gives up.
template <class Operation>
auto with_retries(const Trap& trap, Operation operation) {
    for (int attempt = 1;; ++attempt) {
        try {
            return operation();
        } catch (const Fault& fault) {
            if (!trap) throw;
            trap(fault, attempt);
        }
    }
}

}  // namespace torvanek
