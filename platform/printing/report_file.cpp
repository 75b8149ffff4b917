#include "platform/printing/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <system_error>
#include <tuple>

#include "platform/files/update_log.h"
#include "platform/printing/job_file.h"
#include "platform/printing/port_jobs.h"
#include "platform/text.h"

namespace torvanek {
namespace {

namespace fs = std::filesystem;

template <class Operation>
auto on_file(const std::string& name, Caller caller, Operation operation) {
    try {
        return operation();
    } catch (const std::system_error& error) {
        throw Fault(code_for(error.code().value()),
                    "Cannot write " + name + ": " + error.code().message() + ".", caller);
    }
}

/// The whole file, and every byte that it may grow by.
struct flock whole_file(short kind) {
    struct flock request = {};
    request.l_type = kind;
    request.l_whence = SEEK_SET;
    return request;
}

Fault in_use(const std::string& name, Caller caller) {
    return {ErrorCode::in_use, "Cannot write " + name + ": a station has it open.", caller};
}

/// Data files that stations work on carry their locks, and so does a report that is being written. A file
/// that one cannot read is none that this user's stations work on. `flags` go with those of `openat`.
bool is_open_at_a_station(int folder, const fs::path& file, int flags = 0) {
    const int descriptor = openat(folder, file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags);
    if (descriptor < 0) return false;
    struct flock request = whole_file(F_WRLCK);
    const bool locked = fcntl(descriptor, F_OFD_GETLK, &request) == 0 && request.l_type != F_UNLCK;
    close(descriptor);
    return locked;
}

/// As many links as one name may lead through.
constexpr int max_links = 40;

/// Whether a station follows `link`, found in the open `folder`: one that the user or the folder's owner
/// made, or one in a folder that nobody else can write. Another clerk of a shared folder could otherwise lead
/// the report, and a "delete it", into any folder of the user's.
bool may_follow(int folder, const struct stat& link) {
    struct stat holder = {};
    if (fstat(folder, &holder) != 0) return false;
    return link.st_uid == geteuid() || link.st_uid == holder.st_uid ||
           (holder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// Steps from the open folder `at` along `steps` a folder at a time, following only the links that
/// `may_follow` allows, and no more of them than a path may hold.
JobFile stepped(JobFile at, const fs::path& steps, int& links) {
    if (steps.has_root_directory()) at = JobFile("/", O_PATH | O_DIRECTORY);
    for (const fs::path& step : steps.relative_path()) {
        if (step.empty() || step == ".") continue;
        struct stat status = {};
        if (fstatat(at.descriptor(), step.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(status.st_mode)) {
            if (++links > max_links || !may_follow(at.descriptor(), status)) {
                throw std::system_error(ELOOP, std::generic_category());
            }
            std::array<char, PATH_MAX> target = {};
            const ssize_t length = readlinkat(at.descriptor(), step.c_str(), target.data(), target.size());
            check_call(length);
            at = stepped(std::move(at), std::string(target.data(), length), links);
        } else {
            at = JobFile(at, step, O_PATH | O_DIRECTORY | O_NOFOLLOW);
        }
    }
    return at;
}

/// The folder that holds `file`, opened once.
JobFile opened_folder(const fs::path& file) {
    int links = 0;
    return stepped(JobFile(file.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY), file.parent_path(), links);
}

/// A new file in place of what the name leads to. The folder is opened once, so that the file is made, and
/// shared, in the folder where the name was looked at. A name is never followed: a link and a second name of
/// another file are replaced, and the files behind them stay as they are. A device takes the report as it is;
/// a pipe or a socket is replaced, since whoever made it would get the report, and a report cannot be
/// written to one.
JobFile made_anew(const fs::path& file, const std::string& name, Caller caller) {
    const JobFile folder = opened_folder(file);
    const fs::path own_name = file.filename();
    struct stat status = {};
    if (fstatat(folder.descriptor(), own_name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISDIR(status.st_mode)) {
            return {folder, own_name, O_WRONLY | O_NOFOLLOW};
        }
        if (S_ISREG(status.st_mode) && is_open_at_a_station(folder.descriptor(), own_name, O_NOFOLLOW)) {
            throw in_use(name, caller);
        }
        check_call(unlinkat(folder.descriptor(), own_name.c_str(), 0));
    }
    JobFile made(folder, own_name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    share_as(folder, made);
    return made;
}

class ReportFile final : public PrintJob {
public:
    ReportFile(const fs::path& file, Caller caller)
        : name_(file.string()), file_(made_anew(file, name_, caller)) {
        // The lock tells other stations that the report is being written.
        struct flock request = whole_file(F_WRLCK);
        if (fcntl(file_.descriptor(), F_OFD_SETLK, &request) < 0) {
            if (errno != EAGAIN && errno != EACCES) check_call(-1);
            throw in_use(name_, caller);
        }
    }

    ~ReportFile() override {
        if (unfinished_) std::ignore = ftruncate(file_.descriptor(), delivered_length_);
    }

    void write(std::string_view bytes, Caller caller) override {
        unfinished_ = true;
        on_file(name_, caller, [&] { file_.append(bytes); });
    }

    std::string deliver(Caller caller) override {
        on_file(name_, caller, [&] { file_.flush(); });
        delivered_length_ = file_.length();
        unfinished_ = false;
        return name_;
    }

private:
    std::string name_;
    JobFile file_;
    off_t delivered_length_ = 0;
    bool unfinished_ = false;
};

/// What the system reads or runs, in the folder of any company: data, work and log files, its identity, batch
/// files, the settings and the tables that a company is founded from, and the jobs of the ports.
bool is_company_file_name(const fs::path& file) {
    constexpr std::array<std::string_view, 3> extensions = {".RND", ".NEW", ".BAT"};
    const std::string name = upper_case(file.filename().string());
    return std::ranges::find(extensions, upper_case(file.extension().string())) != extensions.end() ||
           name == UpdateLog::name || name == UpdateLog::company_file || name == "COMPANY.INI" ||
           upper_case(file.parent_path().filename().string()) == "TABLES" ||
           is_job_file_name(file.filename().string());
}

bool is_company_file(const fs::path& data_folder, const fs::path& file) {
    std::error_code error;
    // The name, and the file that it leads to.
    const fs::path target = fs::weakly_canonical(file, error);
    if (is_company_file_name(file) || is_company_file_name(target)) return true;
    // A second name of one of the company's files.
    if (!fs::exists(target, error)) return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(data_folder, error)) {
        if (is_company_file_name(entry.path()) && fs::equivalent(entry.path(), target, error)) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<PrintJob> create_report_file(const fs::path& file, Caller caller) {
    return on_file(file.string(), caller, [&] { return std::make_unique<ReportFile>(file, caller); });
}

void write_anew(const fs::path& file, std::string_view text, Caller caller) {
    on_file(file.string(), caller, [&] {
        const fs::path draft = hidden_job_name(file.parent_path());
        try {
            JobFile made(draft, O_WRONLY | O_CREAT | O_EXCL);
            share_as(file.parent_path(), made);
            made.append(text);
            made.flush();
            fs::rename(draft, file);
        } catch (...) {
            unlink(draft.c_str());
            throw;
        }
    });
}

ReportFileUse report_file_use(const fs::path& data_folder, const fs::path& file) {
    if (is_company_file(data_folder, file)) return ReportFileUse::company_file;
    if (is_open_at_a_station(AT_FDCWD, file)) return ReportFileUse::open_at_a_station;
    return ReportFileUse::allowed;
}

}  // namespace torvanek
