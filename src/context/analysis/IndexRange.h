/*
 * Tests a predicate at consecutive positions in rising order; the any and every questions stop at
 * the first position that settles them. An empty or reversed range gives false, true and 0.
 */
#pragma once

// Questions about the positions [from, to) of a word.
namespace Draveth {

template <class Predicate>
bool AnyIndex(int from, int to, Predicate holds) {
    for (int i = from; i < to; i++)
        if (holds(i))
            return true;
    return false;
}

template <class Predicate>
bool EveryIndex(int from, int to, Predicate holds) {
    return !AnyIndex(from, to, [&](int i) { return !holds(i); });
}

template <class Predicate>
int CountIndexes(int from, int to, Predicate holds) {
    int count = 0;
    for (int i = from; i < to; i++)
        count += holds(i) ? 1 : 0;
    return count;
}

}  // namespace Draveth
