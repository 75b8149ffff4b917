#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/disk.h"

// The calls of `Disk` by name within the data folder. A failure is a `Fault` that names the file.

namespace torvanek {

/// What the sentence of a missing file says after its name: what is true of it ("other files refer to it"),
/// and how to mend the loss.
struct Need {
    static constexpr std::string_view restore_the_folder = "Restore the folder from a backup.";

    Need(std::string_view why_needed, std::string_view mend = restore_the_folder)
        : why(why_needed), remedy(mend) {}
    Need(const char* why_needed) : Need(std::string_view(why_needed)) {}

    /// What is true of a file that depends on the others, found only once it is missing.
    static Need found_when_missing(std::function<std::string_view()> find_why) {
        Need need("");
        need.find_why = std::move(find_why);
        return need;
    }

    std::string_view why_needed() const { return find_why ? find_why() : why; }

    std::string_view why;
    std::string_view remedy;
    std::function<std::string_view()> find_why;
};

/// An open descriptor, closed when this object goes.
class DiskFile {
public:
    /// `path` is where `name` was opened, which a check of the name needs again.
    DiskFile(Disk& disk, int descriptor, std::string name, std::filesystem::path path);
    DiskFile(DiskFile&& other) noexcept;
    DiskFile& operator=(DiskFile&&) = delete;
    ~DiskFile();

    Offset size() const;

    /// Bytes past the end read as zero.
    void read(Offset offset, std::span<std::byte> bytes) const;
    void write(Offset offset, std::span<const std::byte> bytes) const;
    void reserve(ByteRange range) const;
    void truncate(Offset size) const;
    void flush() const;
    void copy_access_from(const DiskFile& model) const;

    /// False when another station is in the way; a lock already held on the range then stays.
    bool try_lock(ByteRange range, LockKind kind) const;

    /// Weakens a lock that is held, which nothing can refuse.
    void relax_lock(ByteRange range, LockKind kind) const noexcept;

    /// Trades descriptors with `other`. Each keeps its name.
    void swap_contents(DiskFile& other) noexcept;

private:
    friend class DataFolder;

    /// Asked of the file system once: an open file keeps it.
    const FileIdentity& identity() const;

    Disk& disk_;
    int descriptor_;
    std::string name_;
    std::filesystem::path path_;
    mutable std::optional<FileIdentity> identity_;
};

/// The folder that holds a company's files. A name is relative to it, and the only spelling of its file.
class DataFolder {
public:
    DataFolder(std::filesystem::path path, Disk& disk);

    /// The name of the file at `path`, in which a `\` is a `/`; none when it leads out of the folder.
    std::optional<std::string> find_name(std::string_view path) const;

    /// The same, but a path that leads out of the folder is error 76.
    std::string name_of(std::string_view path) const;

    bool has(const std::string& name) const;

    /// Whether the name of `file` still leads to it: one look at the name, once the open file is known.
    bool still_has(const DiskFile& file) const { return look_at(file).has_value(); }

    /// What the name of `file` leads to, when that is still `file`.
    std::optional<FileLook> look_at(const DiskFile& file) const;

    /// Begins the checks of one commit's files with a look at the folder. `file` is what a name in the
    /// folder itself leads to, whose last change tells a time that the folder's file system has passed.
    void look_at_names(const FileLook& file) const;

    /// `still_has`, but a name in the folder itself that was seen to lead to its file is not looked at again
    /// while the folder's names stay as they were.
    bool still_names(const DiskFile& file) const;

    /// The length of the file of that name, 0 when there is none.
    Offset length_of(const std::string& name) const;

    /// Creates the file when it is missing.
    DiskFile open(const std::string& name) const;

    /// A missing file is error 53, whose sentence says what is `needed` of it.
    DiskFile open_existing(const std::string& name, const Need& needed) const;

    /// None when the file is already there. A new file is shared as its folder is, whoever creates it.
    std::optional<DiskFile> create(const std::string& name) const;

    /// Does nothing when `from` is gone.
    void rename(const std::string& from, const std::string& to) const;

    /// Deletes a file that nothing depends on, if it can.
    void discard(const std::string& name) const;

    /// The names of the files in the folder itself.
    std::vector<std::string> names() const;

    /// Makes the creations and renames in a folder durable. "" is the data folder itself.
    void flush_names(const std::string& subfolder = "") const;

private:
    DiskFile open_folder(const std::string& subfolder) const;
    DiskFile opened(Disk::Result result, const std::string& name, std::filesystem::path path) const;

    /// The folder as `look_at_names` last found it, and the names seen since to lead to their files.
    struct SeenNames {
        FileLook folder;
        std::map<std::string, FileIdentity, std::less<>> files;
    };

    std::filesystem::path path_;
    Disk& disk_;
    mutable std::optional<SeenNames> seen_;
};

/// The folder of a name, for `flush_names`.
std::string subfolder_of(const std::string& name);

}  // namespace torvanek
