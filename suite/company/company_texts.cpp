/*
 * Loads the settings and tables of a company folder into memory, and splits them into numbered
 * lines on request. Whether the folder already has data files decides what is read: with them the
 * settings alone, without them the tables too, of which there must then be at least one.
 * lines_of() and has_tables() work on the texts in memory and do not go back to the disk.
 */
#include "suite/company/company_texts.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/text.h"
#include "suite/bad_input.h"

namespace torvanek::suite {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// `extension` must come in capitals and with its dot, since the file's own is turned into capitals
// before the two are compared: .csv and .CSV both match ".CSV".
std::vector<fs::path> files_of_kind(const fs::path& folder, std::string_view extension) {
    std::error_code error;
    const fs::directory_iterator entries(folder, error);
    if (error) throw BadInput(folder.string(), error.message());
    std::vector<fs::path> files;
    for (const fs::path& file : entries) {
        if (upper_case(file.extension().string()) == extension) files.push_back(file);
    }
    return files;
}

std::string read_text(const fs::path& file) {
    std::ifstream stream;
    // On Linux a folder can be opened as a stream, so anything but a regular file is left unopened
    // and fails the next test.
    if (fs::is_regular_file(file)) stream.open(file, std::ios::binary);
    if (!stream.is_open()) throw BadInput(file.string(), "the file cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

bool CompanyTexts::has_tables() const {
    return std::any_of(files.begin(), files.end(),
                       [](const auto& file) { return file.first.starts_with(tables_folder); });
}

std::vector<TextLine> CompanyTexts::lines_of(std::string_view file) const {
    const auto found = files.find(file);
    if (found == files.end()) return {};
    const std::string& whole = found->second;
    std::istringstream stream(whole.substr(whole.starts_with(byte_order_mark) ? byte_order_mark.size() : 0));
    std::vector<TextLine> lines;
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        // getline takes off the line feed alone, which leaves the carriage return of a Windows
        // line end.
        if (text.ends_with('\r')) text.pop_back();
        std::replace(text.begin(), text.end(), '\t', ' ');
        if (!is_blank(text)) lines.push_back({(folder / file).string() + ":" + std::to_string(number), text});
    }
    return lines;
}

CompanyTexts read_company_texts(const fs::path& folder) {
    CompanyTexts texts{folder};
    const bool is_new = !has_data_files(folder);
    if (exists(folder / settings_file)) texts.files.emplace(settings_file, read_text(folder / settings_file));
    if (is_new && is_directory(folder / tables_folder)) {
        for (const fs::path& table : files_of_kind(folder / tables_folder, ".CSV")) {
            texts.files.emplace(std::string(tables_folder) + table.filename().string(), read_text(table));
        }
    }
    if (is_new && !texts.has_tables()) {
        throw BadInput(folder.string(), "the folder has neither data files nor tables/*.csv");
    }
    return texts;
}

bool has_data_files(const fs::path& folder) {
    const auto files = files_of_kind(folder, ".RND");
    return std::any_of(files.begin(), files.end(), [](const fs::path& file) {
        // These belong to the working folder, which may be the same one.
        if (file.stem() == "TORCPROG" || file.stem() == "REPORT") return false;
        return is_regular_file(file) && file_size(file) > 0;
    });
}

}  // namespace torvanek::suite
