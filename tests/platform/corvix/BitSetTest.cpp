/*
 * Builds pairs of bit sets and ordered sets from the same random draws, then expects the bit sets'
 * operators and queries to agree with what the standard set algorithms give.
 */
#include "platform/corvix/BitSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>

namespace {

struct CCodes : Cvx::CBitSet<CCodes, int16_t, 192> {};

std::set<int> Members(const CCodes& codes) {
    std::set<int> members;
    for (int code : codes)
        members.insert(code);
    return members;
}

TEST(BitSet, AgreesWithAnOrderedSet) {
    std::mt19937 random(1);
    // Both ends of the range 0 to 191, and the codes on either side of the multiples of 64 within
    // it.
    const int edges[] = {0, 1, 63, 64, 65, 127, 128, 191};
    for (int round = 0; round < 300; round++) {
        CCodes a, b;
        std::set<int> first, second, both, either, onlyFirst;
        for (int code : edges) {
            if (random() % 3 == 0)
                a.Add(*first.insert(code).first);
            if (random() % 3 == 0)
                b.Add(*second.insert(code).first);
        }
        std::ranges::set_intersection(first, second, std::inserter(both, both.end()));
        std::ranges::set_union(first, second, std::inserter(either, either.end()));
        std::ranges::set_difference(first, second, std::inserter(onlyFirst, onlyFirst.end()));

        EXPECT_EQ(Members(a & b), both);
        EXPECT_EQ(Members(a | b), either);
        EXPECT_EQ(Members(a - b), onlyFirst);
        EXPECT_EQ(a.Intersects(b), !both.empty());
        // Containment is an empty difference: with a = {0, 63} and b = {0}, onlyFirst is {63}, so
        // b must not contain a.
        EXPECT_EQ(b.Contains(a), onlyFirst.empty());
        EXPECT_EQ(a == b, first == second);
        EXPECT_EQ(a.Compare(b), -b.Compare(a));
        EXPECT_FALSE(a.Has(-1) || a.Has(192));
    }
}

}  // namespace
