/*
 * Checks that a key search ends when an unsorted overflow list repeats keys and deleted entries.
 */
#include "library/index/key_order.h"

#include <gtest/gtest.h>

namespace torvanek {
namespace {

TEST(KeyOrder, AWalkEndsInAnIndexThatIsNotSorted) {
    const MergedIndex index = {.overflow = {{"AA", 2}, {"ZZ", 0}, {"AA", 3}, {"ZZ", 0}, {"ZZ", 0}}};
    EXPECT_FALSE(KeyOrder(index).above("AA"));
}

}  // namespace
}  // namespace torvanek
