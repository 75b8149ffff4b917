#include "platform/printing/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

class ReportFile final : public PrintJob {
public:
    ReportFile(const fs::path& file, Caller caller) : name_(file.string()), file_(file, O_WRONLY | O_CREAT) {
        // Data files that stations work on carry their locks, and so does a report that is being written.
        struct flock request = whole_file(F_WRLCK);
        if (fcntl(file_.descriptor(), F_OFD_SETLK, &request) < 0) {
            if (errno != EAGAIN && errno != EACCES) check_call(-1);
            throw Fault(ErrorCode::in_use, "Cannot write " + name_ + ": a station has it open.", caller);
        }
        struct stat status = {};
        check_call(fstat(file_.descriptor(), &status));
        if (S_ISREG(status.st_mode)) check_call(ftruncate(file_.descriptor(), 0));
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

bool is_company_file_name(const fs::path& file) {
    const std::string name = upper_case(file.filename().string());
    const std::string extension = upper_case(file.extension().string());
    return extension == ".RND" || extension == ".NEW" || name == UpdateLog::name ||
           is_job_file_name(file.filename().string());
}

bool lies_in(const fs::path& folder, const fs::path& file) {
    const auto [end_of_folder, end_of_file] = std::ranges::mismatch(folder, file);
    return end_of_folder == folder.end() ||
           (std::next(end_of_folder) == folder.end() && end_of_folder->empty());
}

bool is_company_file(const fs::path& data_folder, const fs::path& file) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(data_folder, error);
    const fs::path target = fs::weakly_canonical(file, error);
    if (is_job_file_name(target.filename().string())) return true;
    if (lies_in(folder, target) && is_company_file_name(target)) return true;
    // A second name of one of the company's files.
    if (!fs::exists(target, error)) return false;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (is_company_file_name(entry.path()) && fs::equivalent(entry.path(), target, error)) return true;
    }
    return false;
}

bool is_open_at_a_station(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) return false;
    struct flock request = whole_file(F_WRLCK);
    const bool locked = fcntl(descriptor, F_OFD_GETLK, &request) == 0 && request.l_type != F_UNLCK;
    close(descriptor);
    return locked;
}

}  // namespace

std::unique_ptr<PrintJob> create_report_file(const fs::path& file, Caller caller) {
    return on_file(file.string(), caller, [&] { return std::make_unique<ReportFile>(file, caller); });
}

ReportFileUse report_file_use(const fs::path& data_folder, const fs::path& file) {
    if (is_company_file(data_folder, file)) return ReportFileUse::company_file;
    if (is_open_at_a_station(file)) return ReportFileUse::open_at_a_station;
    return ReportFileUse::allowed;
}

}  // namespace torvanek
