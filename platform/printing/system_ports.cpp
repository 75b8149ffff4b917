/*
 * Finds where a printer port leads and starts a job there. The constructor fills a table keyed by
 * port names in capitals, and `begin_job` looks the port up in it to choose between a command and
 * a folder.
 */
#include "platform/printing/system_ports.h"

#include <utility>

#include "platform/printing/port_jobs.h"
#include "platform/text.h"

namespace torvanek {

SystemPorts::SystemPorts(std::filesystem::path company_folder,
                         const std::map<std::string, std::string>& settings)
    : company_folder_(std::move(company_folder)) {
    // The defaults go in first, so that a port whose setting is blank keeps "printed".
    for (const std::string_view port : printer_ports) settings_[std::string(port)] = "printed";
    for (const auto& [port, setting] : settings) {
        if (!is_blank(setting)) settings_[upper_case(port)] = trim(setting);
    }
}

std::unique_ptr<PrintJob> SystemPorts::begin_job(std::string_view port, Caller caller) {
    const auto found = settings_.find(upper_case(port));
    if (found == settings_.end()) {
        throw Fault(ErrorCode::device_fault, "There is no printer port \"" + std::string(port) + "\".",
                    caller);
    }
    const auto& [name, setting] = *found;
    // The constructor has trimmed the setting, so the bar is found even when blanks stood before
    // it.
    if (setting.starts_with('|'))
        return begin_command_job({name, trim(setting.substr(1)), company_folder_}, caller);
    return begin_folder_job({name, setting, company_folder_}, caller);
}

}  // namespace torvanek
