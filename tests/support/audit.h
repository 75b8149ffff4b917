#pragma once

#include <string>
#include <vector>

#include "library/station.h"

namespace torvanek {

/// What is wrong with the books in the station's data folder, a sentence for each finding. In sound books:
///
/// - every chain is whole, and every record that belongs in a chain is in its owner's and in no other;
/// - every line of a document bears its number;
/// - the overflow index and the links to the sales statistics lead to the right records;
/// - every posting balances, and the balances are those of the entries, starting from 0;
/// - every posted document that was not paid has its receivables item, and no invoice has two;
/// - a receivables item that names a posting has one;
/// - the items' committed and back-ordered quantities are those of the lines of the open orders.
///
/// A damaged file is a finding too. Nothing is written.
std::vector<std::string> audit(Station& station);

}  // namespace torvanek
