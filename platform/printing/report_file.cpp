#include "platform/printing/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <tuple>

namespace torvanek {
namespace {

class ReportFile final : public PrintJob {
public:
    // Without O_NONBLOCK, the name of a pipe would hang the station.
    ReportFile(const std::filesystem::path& file, Caller caller)
        : name_(file.string()),
          descriptor_(open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666)) {
        if (descriptor_ < 0) fail(caller);
    }

    ~ReportFile() override {
        if (delivered_ < written_) std::ignore = ftruncate(descriptor_, delivered_);
        close(descriptor_);
    }

    void write(std::string_view bytes, Caller caller) override {
        off_t end = written_;
        while (!bytes.empty()) {
            const ssize_t count = pwrite(descriptor_, bytes.data(), bytes.size(), end);
            if (count <= 0) fail(caller);
            bytes.remove_prefix(count);
            end += count;
        }
        written_ = end;
    }

    std::string deliver(Caller caller) override {
        if (fdatasync(descriptor_) != 0 && errno != EINVAL) fail(caller);
        delivered_ = written_;
        return name_;
    }

private:
    [[noreturn]] void fail(Caller caller) const {
        const ErrorCode code = errno == ENOSPC   ? ErrorCode::disk_full
                               : errno == ENOENT ? ErrorCode::path_not_found
                                                 : ErrorCode::other_failure;
        throw Fault(code, "File " + name_ + " cannot be written: " + std::strerror(errno) + ".", caller);
    }

    std::string name_;
    int descriptor_;
    off_t written_ = 0;
    off_t delivered_ = 0;
};

}  // namespace

std::unique_ptr<PrintJob> create_report_file(const std::filesystem::path& file, Caller caller) {
    return std::make_unique<ReportFile>(file, caller);
}

}  // namespace torvanek
