#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvanek::suite {

constexpr std::string_view settings_file = "company.ini";
constexpr std::string_view tables_folder = "tables/";

struct TextLine {
    /// File and line, for a message.
    std::string place;
    std::string text;
};

/// The files of a company folder that people write: its settings and its tables.
struct CompanyTexts {
    std::filesystem::path folder;
    /// By path within the folder.
    std::map<std::string, std::string, std::less<>> files;

    bool has_tables() const;

    /// The lines that are not blank, without their ends; none for a file that is missing.
    std::vector<TextLine> lines_of(std::string_view file) const;
};

/// Reads the settings and, unless the folder has data files, the tables. Throws `BadInput`, also when it has
/// neither data files nor tables.
CompanyTexts read_company_texts(const std::filesystem::path& folder);

/// An empty file does not count: merely opening one creates it.
bool has_data_files(const std::filesystem::path& folder);

}  // namespace torvanek::suite
