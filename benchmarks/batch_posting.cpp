/*
 * Times the posting of a batch of orders at two sizes, and sets the larger against the bare disk
 * writes behind it. A company is filled once for each size, and each measurement works on a fresh
 * copy of its folder, since posting changes the files. The floor first posts through a disk that
 * notes the writes to the data files, then replays those writes alone under the timer. The targets
 * hold the large batch to a multiple of that floor, to a multiple of the small batch, and to a
 * limit on memory.
 */
#include "posting/batch/batch_posting.h"

#include <map>

#include "benchmarks/support/measure.h"
#include "tests/support/company.h"

namespace torvanek {
namespace {

constexpr int customers = 200;
constexpr int items = 100;
constexpr int lines_per_order = 5;

/// A company with open orders, which is posted on copies of its folder.
struct OpenOrders : WithFolder, TestStation {
    // `TestStation` needs the path of the folder, so `WithFolder` has to stay the first base:
    // bases are built in the order in which they are listed.
    explicit OpenOrders(int order_count) : TestStation(folder.path()), orders(order_count) {
        Company company(station);
        for (int customer = 0; customer < customers; ++customer)
            company.add_customer({.customer_code = "C" + std::to_string(customer)});
        // The largest batch, 5000 orders of five lines, spreads evenly over the 100 items: 250
        // lines of 3 take 750 from each, well within the 10000 given here.
        for (int item = 0; item < items; ++item) {
            company.add_item({.item_code = "I" + std::to_string(item),
                              .list_price = 9.95,
                              .layer_a_cost = 4.2,
                              .layer_a_qty = 10'000});
        }
        for (int order = 0; order < orders; ++order) {
            std::vector<NewLine> lines;
            // The five lines of an order name five different items: order 1 takes I7, I20, I33,
            // I46 and I59.
            for (int line = 0; line < lines_per_order; ++line)
                lines.push_back(
                    {.item = "I" + std::to_string((order * 7 + line * 13) % items), .ordered = 3});
            company.order("C" + std::to_string(order % customers), lines);
        }
        station.files.empty_log();
    }

    /// The disk is at rest afterwards, so that the copying is not flushed during a measurement.
    void copy_to(const TemporaryFolder& copy) const {
        SystemDisk system_disk;
        // The folder has to be flat and the copy empty, because `copy_file` throws on a subfolder
        // and on a name that is already there.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const auto path = copy.path() / entry.path().filename();
            std::filesystem::copy_file(entry, path);
            const auto file = static_cast<int>(system_disk.open(path, Opening::only_existing));
            system_disk.flush(file);
            system_disk.close(file);
        }
    }

    Script script() const {
        return {{"No backorders", " " + enter(7) + "Y"}, {"A total of " + std::to_string(orders), " "}};
    }

    const int orders;
};

// Copying the folder and building the station come before the timer starts. Each call copies
// afresh, so a repeated run finds the same unposted orders.
Cost post(const OpenOrders& open) {
    const TemporaryFolder copy;
    open.copy_to(copy);
    RealStation clerk(copy.path());
    clerk.station.shared = open.shared;
    // This has to follow the line above, which brings over the data directory of `open` with the
    // rest.
    clerk.station.shared.data_directory = copy.path();
    return timed([&] { clerk.run("OEPB", OEPB, open.script()); });
}

/// Notes the writes to the data files, and flushes nothing.
struct RecordingDisk final : SystemDisk {
    struct Write {
        std::string file;
        Offset offset = 0;
        std::vector<std::byte> bytes;
    };

    Result open(const std::filesystem::path& path, Opening opening) override {
        const Result file = SystemDisk::open(path, opening);
        // A file number can be given out again after a close, so each open overwrites the name
        // kept under it.
        names[static_cast<int>(file)] = path.filename();
        return file;
    }

    // The bytes are copied, since the span only views the caller's buffer. The write still goes
    // through, so that posting can read back what it wrote.
    Result write(int file, Offset offset, std::span<const std::byte> bytes) override {
        if (names[file].ends_with(".RND"))
            writes.push_back({names[file], offset, {bytes.begin(), bytes.end()}});
        return SystemDisk::write(file, offset, bytes);
    }

    Result flush(int) override { return 0; }

    std::map<int, std::string> names;
    std::vector<Write> writes;
};

/// Posting makes the files of a new period or year.
Disk::Result open_or_create(SystemDisk& disk, const std::filesystem::path& path) {
    // Any negative result is taken to mean that the file does not exist yet.
    const Disk::Result file = disk.open(path, Opening::only_existing);
    return file >= 0 ? file : disk.open(path, Opening::only_new);
}

/// Writes what posting writes to the data files, with one flush for each document and no other work.
Cost write_the_same_bytes(OpenOrders& open) {
    RecordingDisk recording;
    // Posting changes the first folder while it is recorded; the replay needs a second one in the
    // state before posting.
    const TemporaryFolder recorded, copy;
    open.copy_to(recorded);
    Station clerk({open.terminal, recording, open.clock, open.ports, open.shell}, {recorded.path()});
    clerk.shared = open.shared;
    clerk.shared.data_directory = recorded.path();
    open.terminal.play(open.script());
    std::ignore = run_program(clerk, "OEPB", OEPB);

    open.copy_to(copy);
    SystemDisk disk;
    std::map<std::string, int> files;
    // Each file is opened once, ahead of the timer, so that only writes and flushes are measured
    // and `files[name]` finds its entry in the replay.
    for (const auto& write : recording.writes) {
        if (!files.contains(write.file))
            files[write.file] = static_cast<int>(open_or_create(disk, copy.path() / write.file));
    }
    const Cost cost = timed([&] {
        // The recorded order is kept, because a later write may cover the bytes of an earlier one.
        for (const auto& [name, offset, bytes] : recording.writes) {
            disk.write(files[name], offset, bytes);
            // Every document rewrites the count of the profit records once.
            if (offset == 0 && name.starts_with("ARPROF")) disk.flush(files[name]);
        }
    });
    for (const auto& [name, file] : files) disk.close(file);
    return cost;
}

}  // namespace
}  // namespace torvanek

int main(int argc, char** argv) {
    using namespace torvanek;
    const OpenOrders few(500);
    OpenOrders many(5000);

    Measurements measurements;
    measurements.add("500 orders", [&] { return post(few); });
    measurements.add("5000 orders", [&] { return post(many); });
    measurements.add("floor", [&] { return write_the_same_bytes(many); });
    // A ratio of times: if the floor takes 2 seconds, the posting may take 6.
    measurements.at_most_times("5000 orders", 3, "floor");
    // Ten times the orders, each costing at most half as much again.
    measurements.at_most_times("5000 orders", 15, "500 orders");
    measurements.at_most_megabytes("5000 orders", 32);
    return measurements.run(argc, argv);
}
