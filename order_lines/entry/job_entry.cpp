/*
 * Asks for a job code until it names a job that `objection_to` has nothing against, or until the
 * clerk gives up. The answer is the code alone; storing it on the line is left to the caller.
 */
#include "order_lines/entry/job_entry.h"

#include "dialogs/catalogues.h"
#include "order_lines/entry/line_screen.h"
#include "records/jobs/job.h"

namespace torvanek::order_lines {
namespace {

constexpr Position code_at = {first_message_row, 19};

/// Why the job cannot be invoiced; empty when it can.
std::string objection_to(const Job& job, const Text<6>& customer_code, const SHAREDBLOCK& shared) {
    // The first objection is the one shown, so another customer's job is reported as such even
    // when it is inactive too.
    if (job.customer_code != customer_code) return "Job is for " + job.customer_name.str();
    if (!job.is_open()) return "This job is inactive.";
    // Programs whose name starts with `JBCK` may also take jobs that are not billed per unit.
    if (!job.is_billed_per_unit() && !shared.calling_program.starts_with("JBCK"))
        return "This is not a per unit job.";
    return "";
}

void tell(Station& station, std::string_view text) {
    say(station, second_message_row, text);
    wait_until_read(station, third_message_row);
}

}  // namespace

Text<6> SPOELN05(Station& station, const Text<6>& customer_code, const Text<6>& offered) {
    const Catalogue jobs = job_catalogue(station);
    const LookupField field = {
        .at = code_at, .description_at = {second_message_row, message_column + 1}, .blank_allowed = true};
    for (LookupEntry entry = {.code = offered.str()};;) {
        say(station, first_message_row, "Enter job code:");
        say(station, second_message_row, "[" + blanks(jobs.description.width) + "]");
        entry = SPSCROLL(station, jobs, field, entry.code);
        // Esc gives up an offered code as well: the result is blank, and a line that had a job
        // loses it.
        if (entry.key == key_escape || is_blank(entry.code)) {
            station.screen.print(code_at, blanks(job_code_width));
            tell(station, "No job will be invoiced.");
            return {};
        }
        // A code that is not on file is asked for again without a message, and stays in the field.
        if (!entry.found()) continue;
        const std::string objection =
            objection_to(JCMASTER(station).read(entry.record), customer_code, station.shared);
        if (objection.empty()) {
            blank_messages(station);
            return entry.code;
        }
        tell(station, objection);
    }
}

}  // namespace torvanek::order_lines
