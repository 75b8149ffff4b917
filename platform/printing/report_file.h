#pragma once

#include <filesystem>
#include <memory>

#include "platform/printing/ports.h"

namespace torvanek {

/// Makes `file` anew, to take one job after another. It keeps those that were delivered. While it is open,
/// no other report can replace it. Throws `Fault`, and error 70 when a station has the file open.
std::unique_ptr<PrintJob> create_report_file(const std::filesystem::path& file, Caller caller);

enum class ReportFileUse {
    allowed,
    /// A data or work file of the company, its update log, or a printed job.
    company_file,
    /// A data file that a station works on, or a report that it is writing.
    open_at_a_station,
};

/// Whether a report may replace `file`. Links are followed, so that no other name leads to a company file.
ReportFileUse report_file_use(const std::filesystem::path& data_folder, const std::filesystem::path& file);

}  // namespace torvanek
