#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/printing/ports.h"

namespace torvanek {

/// Ports that lead to a folder, with one file for each job ("LPT1-000001.prn"), or to a command that reads
/// the job. A port that cannot take a job now is a printer that is not ready; one without a setting that
/// works is a device fault.
class SystemPorts final : public Ports {
public:
    /// `settings` gives, for a port's name in either case, a folder (made when needed, relative to the
    /// company folder) or "|" and a command for `sh`, which runs in the company folder. A port without a
    /// setting leads to the folder "printed".
    explicit SystemPorts(std::filesystem::path company_folder,
                         const std::map<std::string, std::string>& settings = {});

    std::unique_ptr<PrintJob> begin_job(std::string_view port, Caller caller) override;

private:
    std::filesystem::path company_folder_;
    std::map<std::string, std::string> settings_;
};

}  // namespace torvanek
