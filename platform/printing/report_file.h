#pragma once

#include <filesystem>
#include <memory>

#include "platform/printing/ports.h"

namespace torvanek {

/// Makes `file` anew, to take one job after another. It keeps those that were delivered. Throws `Fault`.
std::unique_ptr<PrintJob> create_report_file(const std::filesystem::path& file, Caller caller);

}  // namespace torvanek
