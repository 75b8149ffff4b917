/*
 * Opens a period's `ARPROF` and hands `open_period_file` a way to tell whether that file should be
 * there already. The test looks in the period's `GLBKET` for entries that posting would have
 * written alongside a profit record. The constructor asks for a missing file to be made,
 * `if_on_file` does not.
 */
#include "records/statistics/profit_record.h"

#include "records/ledger/ledger_entry.h"

namespace torvanek {
namespace {

std::optional<RecordFile> open_arprof(Station& station, int period, bool made_when_missing, Caller caller) {
    const auto posted_into = [&] {
        const std::string ledger = "GLBKET" + two_digits(period);
        if (!station.files.exists(FNRNDPATH(station.shared, ledger))) return false;
        for (const auto& [record, entry] : GLBKET(station, period, caller).all(caller)) {
            const bool of_a_document =
                entry.ar_type == ReceivableType::invoice || entry.ar_type == ReceivableType::credit_note;
            // Source and type must both match; an entry from another source proves nothing about
            // `ARPROF`.
            if (entry.source_code == order_entry_source && of_a_document) return true;
        }
        return false;
    };
    return open_period_file(station, "ARPROF" + two_digits(period), sizeof(ProfitRecord), posted_into,
                            made_when_missing, caller);
}

}  // namespace

ARPROF::ARPROF(Station& station, int period, Caller caller)
    : ARPROF(*open_arprof(station, period, true, caller)) {}

std::optional<ARPROF> ARPROF::if_on_file(Station& station, int period, Caller caller) {
    const auto file = open_arprof(station, period, false, caller);
    if (!file) return std::nullopt;
    return ARPROF(*file);
}

}  // namespace torvanek
