#include "platform/printing/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>
#include <tuple>

#include "platform/printing/job_file.h"

namespace torvanek {
namespace {

template <class Operation>
auto on_file(const std::string& name, Caller caller, Operation operation) {
    try {
        return operation();
    } catch (const std::system_error& error) {
        throw Fault(code_for(error.code().value()),
                    "Cannot write " + name + ": " + error.code().message() + ".", caller);
    }
}

class ReportFile final : public PrintJob {
public:
    explicit ReportFile(const std::filesystem::path& file)
        : name_(file.string()), file_(file, O_WRONLY | O_CREAT | O_TRUNC) {}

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

}  // namespace

std::unique_ptr<PrintJob> create_report_file(const std::filesystem::path& file, Caller caller) {
    return on_file(file.string(), caller, [&] { return std::make_unique<ReportFile>(file); });
}

}  // namespace torvanek
