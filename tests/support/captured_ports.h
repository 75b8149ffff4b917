#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/ports.h"

namespace torvanek {

/// Printer ports that keep what is printed.
class CapturedPorts final : public Ports {
public:
    struct Job {
        std::string port;
        std::string bytes;

        bool operator==(const Job&) const = default;
    };

    /// More failures than any trap retries.
    static constexpr int always = 1 << 30;

    std::unique_ptr<PrintJob> begin_job(std::string_view port, Caller caller) override;

    /// The bytes of all the delivered jobs.
    std::string printed() const;

    /// The delivered jobs, oldest first.
    std::vector<Job> jobs;
    /// Every delivery tried, oldest first. One that failed may still have reached the paper, as when a
    /// command prints and then fails.
    std::vector<Job> attempts;

    /// So many of the next writes, and of the next deliveries, fail with `failure`.
    int failing_writes = 0;
    int failing_deliveries = 0;
    ErrorCode failure = ErrorCode::printer_not_ready;
    /// How a printer that is not ready says why.
    static constexpr std::string_view reason = "out of paper";
};

}  // namespace torvanek
