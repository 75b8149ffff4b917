/*
 * Finds the folder of the sample company, supplies its texts from the executable, and puts a
 * company's texts on disk. create_folder writes a complete draft first and gives it the folder's
 * name last.
 */
#include "suite/company/sample_company.h"

#include <cstdlib>

#include "platform/printing/report_file.h"
#include "platform/private_folder.h"
#include "suite/bad_input.h"

namespace torvanek::suite {
namespace {

namespace fs = std::filesystem;

// An unset variable reads like one that is set to nothing: as an empty path.
fs::path environment_path(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

void write_durably(const fs::path& path, std::string_view text, Caller caller = Caller::current()) {
    create_directories(path.parent_path());
    const auto file = create_report_file(path, caller);
    file->write(text, caller);
    file->deliver(caller);
}

}  // namespace

fs::path sample_folder() {
    const fs::path data_home = environment_path("XDG_DATA_HOME");
    if (!data_home.empty()) return data_home / "torvanek/sample";
    const fs::path home = environment_path("HOME");
    if (home.empty()) throw BadInput("HOME is not set, so there is no place for the sample company");
    return home / ".local/share/torvanek/sample";
}

CompanyTexts sample_texts(const fs::path& folder) {
    return {folder,
            {
#include "sample_texts.inc"
            }};
}

void create_folder(const CompanyTexts& texts) {
    const fs::path parent = absolute(texts.folder).parent_path();
    create_directories(parent);
    // The draft is made in the target's own parent, because a rename cannot cross file systems.
    const PrivateFolder staging(parent);
    const fs::path draft = staging.path() / "draft";
    for (const auto& [name, text] : texts.files) write_durably(draft / name, text);
    try {
        fs::rename(draft, texts.folder);
    } catch (const fs::filesystem_error& error) {
        // These two codes mean that the target already holds files, which then stay. Any other
        // failure goes on to the caller.
        if (error.code() != std::errc::directory_not_empty && error.code() != std::errc::file_exists) throw;
    }
}

}  // namespace torvanek::suite
