#pragma once

#include <gmock/gmock.h>

#include "platform/files/files.h"

namespace torvanek {

/// Matches a `Numbered` record by its place in the file.
inline auto at(RecordNumber record) {
    return testing::FieldsAre(record, testing::_);
}

}  // namespace torvanek
