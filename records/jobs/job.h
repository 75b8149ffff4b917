/*
 * Lays out the 250-byte job record and opens the two files that hold jobs: the counted file of
 * records and an index keyed by the six-character job code. Opening the index also runs a check
 * that weighs it against the number of job records.
 */
#pragma once

#include "library/common/paths.h"
#include "library/index/index_file.h"
#include "platform/files/counted_file.h"

namespace torvanek {

/// A job of the job-costing module, which alone writes it.
struct Job {
    Text<6> job_code;
    Text<30> job_name;
    Text<6> customer_code;
    Text<30> customer_name;
    Reserved<44> spare;
    Text<1> job_status;
    Text<1> billing_basis;
    Text<7> po_number;
    Reserved<125> reserved;

    // "S" and "U" both count as open; any other status, a blank one included, does not.
    bool is_open() const { return job_status == "S" || job_status == "U"; }
    bool is_billed_per_unit() const { return billing_basis == "U"; }
};
static_assert(sizeof(Job) == 250);

struct JCMASTER : CountedFile<Job> {
    explicit JCMASTER(Station& station, Caller caller = Caller::current())
        : CountedFile(open_data_file(station, "JCMASTER", sizeof(Job), other_files_refer_to_it, caller)) {}
};

inline constexpr int job_code_width = 6;

/// The sorted job index.
struct JCINDEX : IndexFile {
    explicit JCINDEX(Station& station, Caller caller = Caller::current())
        : IndexFile(open_data_file(station, "JCINDEX", job_code_width + sizeof(Integer),
                                   "it indexes JCMASTER", caller),
                    job_code_width) {
        // The count is passed as a callable, so `JCMASTER` is opened only if the check asks for
        // it.
        check_not_emptied(
            *this, "the company has jobs",
            [&] { return counts_records<JCMASTER>(station, "JCMASTER", caller); }, caller);
    }
};

}  // namespace torvanek
