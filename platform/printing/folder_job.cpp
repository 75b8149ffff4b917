/*
 * Grows a port's print job as a hidden draft in the target folder and gives it a numbered name at
 * delivery. `begin_folder_job` makes the folder and the draft, `write` appends to it, and
 * `deliver` flushes it before naming it, so that a numbered name is given only to flushed content.
 * The folder itself is the counter: the next number comes from the names in it, and a clash with
 * another station moves on to the number after.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "platform/printing/job_file.h"
#include "platform/printing/port_jobs.h"
#include "platform/text.h"

namespace torvanek {
namespace {

namespace fs = std::filesystem;

constexpr int number_digits = 6;
constexpr std::string_view job_extension = ".prn";

std::string job_name(const std::string& port, long long number) {
    const std::string digits = std::to_string(number);
    return port + "-" + repeated('0', number_digits - length_of(digits)) + digits +
           std::string(job_extension);
}

// Parsing stops at the first character that is no digit, so "LPT1-000012.prn" counts as 12. A
// number too large for an int leaves `number` at 0 and is passed over. The result is a long long,
// so that the caller can add 1 even to the largest int.
long long highest_number(const fs::path& folder, const std::string& port) {
    const std::string prefix = port + "-";
    int highest = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        int number = 0;
        if (name.starts_with(prefix))
            std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
        highest = std::max(highest, number);
    }
    return highest;
}

/// False when the name is taken, as when another station was quicker.
bool give_name(const fs::path& file, const fs::path& name) {
    int result = renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
    // NFS cannot rename that way, but a link too fails on a name that is taken.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) result = link(file.c_str(), name.c_str());
    if (result != 0 && errno == EEXIST) return false;
    check_call(result);
    return true;
}

/// Makes the folders of `folder` that are missing, each shared as the one that holds it.
void make_folder(const fs::path& folder) {
    if (folder.empty() || fs::exists(folder)) return;
    make_folder(folder.parent_path());
    // When it is not made here, another station was quicker.
    if (fs::create_directory(folder)) share_as(folder.parent_path(), JobFile(folder, O_RDONLY | O_DIRECTORY));
}

class FolderJob final : public PrintJob {
public:
    FolderJob(const PortSetting& setting, const fs::path& folder)
        : setting_(setting),
          folder_(folder),
          draft_(hidden_job_name(folder)),
          file_(draft_, O_WRONLY | O_CREAT | O_EXCL) {
        share_as(folder_, file_);
    }

    // After a rename the draft's name is gone and this removes nothing; after a link it removes
    // the spare name and the numbered one stays.
    ~FolderJob() override { unlink(draft_.c_str()); }

    void write(std::string_view bytes, Caller caller) override {
        setting_.attempt(caller, [&] { file_.append(bytes); });
    }

    std::string deliver(Caller caller) override {
        setting_.attempt(caller, [&] {
            file_.flush();
            // A repeat after the folder's flush has failed keeps the name already taken. Naming
            // again would find no draft to rename, or would link the same job under a second
            // number.
            if (name_.empty()) name_ = take_next_name();
            // The new name is an entry of the folder, which the file's own flush need not save.
            JobFile(folder_, O_RDONLY | O_DIRECTORY).flush();
        });
        return (fs::path(setting_.target) / name_).string();
    }

private:
    std::string take_next_name() const {
        // With 9 as the highest number, 10 is tried first, then 11 if 10 was taken meanwhile. Gaps
        // below the highest are not filled.
        for (long long number = highest_number(folder_, setting_.port) + 1;; ++number) {
            std::string name = job_name(setting_.port, number);
            if (give_name(draft_, folder_ / name)) return name;
        }
    }

    PortSetting setting_;
    fs::path folder_;
    fs::path draft_;
    JobFile file_;
    std::string name_;
};

}  // namespace

bool is_job_file_name(std::string_view name) {
    if (name.starts_with(hidden_job_prefix)) return true;
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !name.ends_with(job_extension)) return false;
    if (std::ranges::find(printer_ports, upper_case(name.substr(0, dash))) == printer_ports.end())
        return false;
    // The extension has no dash, so the length cannot go below zero: "LPT1-000001.prn" gives 15 -
    // 4 - 1 - 4 = 6 digits, and "LPT1-.prn" gives none and is refused.
    const std::string_view digits = name.substr(dash + 1, name.size() - dash - 1 - job_extension.size());
    return !digits.empty() &&
           std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
}

std::unique_ptr<PrintJob> begin_folder_job(const PortSetting& setting, Caller caller) {
    return setting.attempt(caller, [&] {
        // An absolute target replaces the company folder here instead of being added to it.
        const fs::path folder = setting.company_folder / setting.target;
        make_folder(folder);
        return std::make_unique<FolderJob>(setting, folder);
    });
}

}  // namespace torvanek
