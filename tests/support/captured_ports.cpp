/*
 * Collects print jobs in memory instead of printing them. A job gathers bytes as they are written
 * and copies itself into its CapturedPorts on delivery, so the ports must outlive their jobs.
 */
#include "tests/support/captured_ports.h"

namespace torvanek {
namespace {

class CapturedJob final : public PrintJob {
public:
    CapturedJob(CapturedPorts& ports, std::string_view port) : ports_(ports), job_{std::string(port)} {}

    void write(std::string_view bytes, Caller caller) override {
        // Fails before anything is added, so a write that is tried again does not double its
        // bytes.
        fail_while(ports_.failing_writes, caller);
        job_.bytes += bytes;
    }

    std::string deliver(Caller caller) override {
        // Noted before the failure can be thrown: a delivery that fails once and is retried leaves
        // two attempts but one job.
        ports_.attempts.push_back(job_);
        fail_while(ports_.failing_deliveries, caller);
        ports_.jobs.push_back(job_);
        return job_.port;
    }

private:
    void fail_while(int& failures_left, Caller caller) const {
        if (failures_left == 0) return;
        --failures_left;
        if (ports_.failure == ErrorCode::printer_not_ready)
            throw PrinterNotReady(job_.port, std::string(CapturedPorts::reason), caller);
        throw Fault(ports_.failure, "Printer port " + job_.port + " failed.", caller);
    }

    CapturedPorts& ports_;
    CapturedPorts::Job job_;
};

}  // namespace

std::unique_ptr<PrintJob> CapturedPorts::begin_job(std::string_view port, Caller) {
    return std::make_unique<CapturedJob>(*this, port);
}

std::string CapturedPorts::printed() const {
    std::string bytes;
    for (const Job& job : jobs) bytes += job.bytes;
    return bytes;
}

}  // namespace torvanek
