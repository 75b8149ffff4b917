#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "platform/printing/job_file.h"
#include "platform/printing/port_jobs.h"
#include "platform/process.h"

namespace torvanek {
namespace {

namespace fs = std::filesystem;

/// A file that goes when it is closed, even if the station is killed.
class NamelessFile : public JobFile {
public:
    NamelessFile() : NamelessFile(hidden_job_name(fs::temp_directory_path())) {}

private:
    explicit NamelessFile(const fs::path& name) : JobFile(name, O_RDWR | O_CREAT | O_EXCL, owner_only) {
        unlink(name.c_str());
    }

    static constexpr mode_t owner_only = 0600;
};

/// The start of what a command has said, up to the first byte that is not plain text.
std::string first_words(const JobFile& output) {
    std::string words(200, '\0');
    check_call(pread(output.descriptor(), words.data(), words.size(), 0));
    words.erase(std::ranges::find_if(words, [](char byte) { return byte < ' ' || byte > '~'; }), words.end());
    return words;
}

class CommandJob final : public PrintJob {
public:
    explicit CommandJob(const PortSetting& setting) : setting_(setting) {}

    void write(std::string_view bytes, Caller caller) override {
        setting_.attempt(caller, [&] { job_.append(bytes); });
    }

    std::string deliver(Caller caller) override {
        setting_.attempt(caller, [&] { run_command(caller); });
        return setting_.target;
    }

private:
    void run_command(Caller caller) const {
        const NamelessFile output;
        check_call(lseek(job_.descriptor(), 0, SEEK_SET));
        const auto status =
            run_child({.words = {"/bin/sh", "-c", setting_.target},
                       .folder = setting_.company_folder,
                       .streams = {{.input = job_.descriptor(), .output = output.descriptor()}}});
        if (!status) throw setting_.not_ready("the command cannot be started", caller);
        if (*status == 0) return;
        // What the command said comes first, since a message row may have room for little else.
        const std::string words = first_words(output);
        const std::string exit_status = "exit status " + std::to_string(*status);
        throw setting_.not_ready(words.empty() ? exit_status : words + " (" + exit_status + ")", caller);
    }

    PortSetting setting_;
    NamelessFile job_;
};

}  // namespace

std::unique_ptr<PrintJob> begin_command_job(const PortSetting& setting, Caller caller) {
    // An empty command would succeed and lose the job.
    if (setting.target.empty()) {
        throw Fault(ErrorCode::device_fault, "Printer port " + setting.port + " has no command.", caller);
    }
    return setting.attempt(caller, [&] { return std::make_unique<CommandJob>(setting); });
}

}  // namespace torvanek
