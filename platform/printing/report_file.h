#pragma once

#include <filesystem>
#include <memory>

#include "platform/printing/ports.h"

namespace torvanek {

/// Makes `file` anew, to take one job after another. It keeps those that were delivered. While it is open,
/// no other report can replace it. What stands under the name is deleted first, a link or a second name of
/// another file alike, and the new file is shared as the folder where it is made. A device is written as
/// it is. Throws `Fault`, and error 70 when a station has the file open.
std::unique_ptr<PrintJob> create_report_file(const std::filesystem::path& file, Caller caller);

/// Deletes `file` and writes it anew, shared as the folder that holds it, with `text`. Its name leads to the
/// old file until the new one is whole. Throws `Fault`.
void write_anew(const std::filesystem::path& file, std::string_view text, Caller caller);

enum class ReportFileUse {
    allowed,
    /// A file that the system reads or runs, of this company or another: data, work and log files, batch
    /// files, the settings and the tables, and printed jobs.
    company_file,
    /// A data file that a station works on, or a report that it is writing.
    open_at_a_station,
};

/// Whether a report may replace `file`. Links are followed, so that no other name leads to a company file.
ReportFileUse report_file_use(const std::filesystem::path& data_folder, const std::filesystem::path& file);

}  // namespace torvanek
