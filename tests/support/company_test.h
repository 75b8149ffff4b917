#pragma once

#include "tests/support/audit.h"
#include "tests/support/company.h"
#include "tests/support/test_station.h"

namespace torvanek {

/// A fixture: one station on the books of a `Company`.
struct CompanyTest : StationTest {
    Company company{station};
};

/// Fails the test, at the caller's line, with every finding of `audit`.
inline void expect_sound_books(const Company& company, Caller caller = Caller::current()) {
    for (const std::string& finding : audit(company.station()))
        ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line())) << finding;
}

}  // namespace torvanek
