/*
 * Keeps records of different layouts in one file of a single record length: record 1 counts the
 * divisions, record 6 holds the closing of periods and the division table starts at record 7.
 * Loading checks the count against the file and then replaces the shared block's table. The two
 * write functions work on a `SYSPARAM` that the caller has opened, and they leave the shared block
 * alone.
 */
#include "records/parameters/system_parameters.h"

#include "platform/files/counted_file.h"
#include "records/customers/customer.h"
#include "records/orders/document_header.h"

namespace torvanek {
namespace {

constexpr RecordNumber header_record = 1;
constexpr RecordNumber closing_record = 6;
constexpr RecordNumber first_division_record = 7;

struct ParametersHeader {
    Integer division_count;
    Reserved<71> reserved;
};
// The file is opened with the length of a `DivisionRecord`, so a layout of any other size could
// not be read from it or written to it.
static_assert(sizeof(ParametersHeader) == sizeof(DivisionRecord));

struct Closing {
    Reserved<35> reserved_1;
    Text<1> period_closed;
    Text<6> closed_through_date;
    Reserved<31> reserved_2;
};
static_assert(sizeof(Closing) == sizeof(DivisionRecord));

template <class Record>
Record as_found_or_new(const SYSPARAM& sysparam, RecordNumber record) {
    // A record on file is read first so that a rewrite keeps its reserved bytes.
    return sysparam.holds(record) ? sysparam.read_as<Record>(record) : Record{};
}

}  // namespace

SYSPARAM::SYSPARAM(Station& station, Caller caller)
    : RecordFile(open_data_file(station, "SYSPARAM", sizeof(DivisionRecord), table_of_the_suite, caller)) {
    check_not_emptied(
        *this, "the company has customers or documents",
        [&] {
            return counts_records<ARCUSTS>(station, "ARCUSTS", caller) ||
                   counts_records<IVTOP>(station, "IVTOP", caller);
        },
        caller);
}

void load_division_table(Station& station, Caller caller) {
    const SYSPARAM sysparam(station, caller);
    if (sysparam.empty(caller)) return;

    const int count = sysparam.read_as<ParametersHeader>(header_record, caller).division_count;
    if (count > most_divisions) {
        throw Fault(ErrorCode::damaged_file,
                    sysparam.name() + " counts " + std::to_string(count) +
                        " divisions and profit centres; there is room for " + std::to_string(most_divisions) +
                        ".",
                    caller);
    }
    // The last record needed speaks for those before it: a count of 3 needs record 7 + 3 - 1 = 9.
    // A count of 0 needs none. A negative count would become a huge size in `reserve`.
    if (count < 0 || (count > 0 && !sysparam.holds(first_division_record + count - 1, caller)))
        sysparam.damaged("its division count is impossible", caller);

    std::vector<DivisionRecord> divisions;
    divisions.reserve(count);
    for (int i = 0; i < count; ++i)
        divisions.push_back(sysparam.read_as<DivisionRecord>(first_division_record + i, caller));
    // Moved only after the last read, so a read that throws leaves the shared table as it was.
    station.shared.division_records = std::move(divisions);
}

void write_division_table(const SYSPARAM& sysparam, const std::vector<DivisionRecord>& divisions) {
    auto header = as_found_or_new<ParametersHeader>(sysparam, header_record);
    // The count alone ends the table: when it shrinks, the old records behind it stay on file and
    // are not loaded.
    header.division_count = divisions.size();
    sysparam.write_as(header_record, header);

    RecordNumber record = first_division_record;
    for (const DivisionRecord& division : divisions) sysparam.write_as(record++, division);
}

std::string closed_through_date(const SYSPARAM& sysparam) {
    const auto closing = sysparam.read_as<Closing>(closing_record);
    // The date counts only beside a "Y"; with any other flag it is ignored, even if one is stored.
    return closing.period_closed == "Y" ? closing.closed_through_date.trimmed() : "";
}

void write_closed_through_date(const SYSPARAM& sysparam, std::string_view date) {
    auto closing = as_found_or_new<Closing>(sysparam, closing_record);
    closing.period_closed = date.empty() ? "N" : "Y";
    closing.closed_through_date = date;
    sysparam.write_as(closing_record, closing);
}

}  // namespace torvanek
