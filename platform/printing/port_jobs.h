#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/printing/ports.h"

// The two kinds of job that `SystemPorts` begins.

namespace torvanek {

struct PortSetting {
    std::string port;
    /// A folder, or a command for `sh`. The user is told this as it stands.
    std::string target;
    /// Where a relative folder starts, and where a command runs.
    std::filesystem::path company_folder;

    PrinterNotReady not_ready(const std::string& reason, Caller caller) const {
        return {port + " (" + target + ")", reason, caller};
    }

    /// Runs `operation`, and turns its `std::system_error` into the port not being ready.
    template <class Operation>
    auto attempt(Caller caller, Operation operation) const {
        try {
            return operation();
        } catch (const std::system_error& error) {
            throw not_ready(error.code().message(), caller);
        }
    }
};

/// The job grows under a hidden name, and takes the port's next number once it is whole.
std::unique_ptr<PrintJob> begin_folder_job(const PortSetting& setting, Caller caller);

/// Whether a file of that name is a job of a folder port, whole or growing: "LPT1-000001.prn".
bool is_job_file_name(std::string_view name);

/// The job is gathered in a nameless file, which the command reads at delivery.
std::unique_ptr<PrintJob> begin_command_job(const PortSetting& setting, Caller caller);

}  // namespace torvanek
