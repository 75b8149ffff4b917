#pragma once

#include <bit>
#include <iterator>
#include <string_view>

#include "platform/files/fields.h"
#include "reports/frame/key_runs.h"

namespace torvanek::reports {

/// A sort key with what it leads to: as a rule a record number.
template <class Link>
struct Keyed {
    std::string_view key;
    Link link;
};

/// The keys of a report: add them all, then walk them once, in ascending order.
template <RecordLayout Link>
class SortedKeys : private KeyRuns {
public:
    SortedKeys(Station& station, const SortPlan& plan)
        : KeyRuns(station, plan, plan.key_width + static_cast<int>(sizeof(Link))) {}

    void add(std::string_view key, const Link& link) {
        KeyRuns::add(key, std::bit_cast<Text<sizeof(Link)>>(link));
    }

    using KeyRuns::empty;
    using KeyRuns::run_count;
    using KeyRuns::write_run;

    struct Iterator {
        KeyRuns* runs;

        /// The key's text is good until the next step.
        Keyed<Link> operator*() const {
            const std::string_view record = runs->current();
            const std::size_t width = record.size() - sizeof(Link);
            return {record.substr(0, width), std::bit_cast<Link>(Text<sizeof(Link)>(record.substr(width)))};
        }
        void operator++() { runs->advance(); }
        bool operator==(std::default_sentinel_t) const { return runs->current().empty(); }
    };

    Iterator begin() {
        begin_merge();
        return {this};
    }
    std::default_sentinel_t end() const { return {}; }
};

}  // namespace torvanek::reports
