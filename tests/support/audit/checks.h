#pragma once

#include <map>
#include <string>
#include <vector>

#include "library/station.h"
#include "platform/files/counted_file.h"

namespace torvanek {

class Findings {
public:
    /// "IVTOP.RND record 5 " followed by `what`.
    void add(const RecordFile& file, RecordNumber record, const std::string& what) {
        sentences.push_back(file.name() + " record " + std::to_string(record) + " " + what + ".");
    }

    std::vector<std::string> sentences;
};

/// Walks all the chains of one kind in a file, and finds the records that are in none or in several.
template <class Record, class Header, class Link>
class ChainCensus {
public:
    ChainCensus(Findings& findings, const CountedFile<Record, Header>& file, Link Record::*next)
        : findings_(findings), file_(file), next_(next), count_(file.count()) {}

    std::vector<Numbered<Record>> walk(RecordNumber first) {
        auto chain = file_.chain(first, next_);
        for (const auto& link : chain) {
            if (++visits_[link.record] == 2) findings_.add(file_, link.record, "is in two chains");
            if (link.record > count_ + 1) findings_.add(file_, link.record, "is in a chain, but not counted");
        }
        return chain;
    }

    /// For a chain whose owner also keeps its end.
    std::vector<Numbered<Record>> walk(RecordNumber first, RecordNumber last) {
        auto chain = walk(first);
        if (last != (chain.empty() ? 0 : chain.back().record))
            findings_.add(file_, last, "is kept as the end of a chain that ends elsewhere");
        return chain;
    }

    /// Once all chains are walked. A free record need not be in any.
    void find_strays() const {
        for (const auto& [record, fields] : file_.all()) {
            if constexpr (requires(Record any) { any.is_free(); }) {
                if (fields.is_free()) continue;
            }
            if (!visits_.contains(record)) findings_.add(file_, record, "is in no chain");
        }
    }

private:
    Findings& findings_;
    CountedFile<Record, Header> file_;
    Link Record::*next_;
    int count_;
    std::map<RecordNumber, int> visits_;
};

// Each check ends with a `Fault` at the first damaged link or number that it meets.

void check_customers(Station& station, Findings& findings);
void check_document_chains(Station& station, Findings& findings);
void check_line_chains(Station& station, Findings& findings);
void check_receivables_chains(Station& station, Findings& findings);
void check_price_chains(Station& station, Findings& findings);
void check_stock_chains(Station& station, Findings& findings);
void check_statistics_links(Station& station, Findings& findings);

void check_postings(Station& station, Findings& findings);
void check_balances(Station& station, Findings& findings);

}  // namespace torvanek
