/*
 * Packs a set of probable graphemes into a few bits and unpacks them through one small table. A
 * bit has a meaning only together with the recognised grapheme, so what Find coded must be read
 * back with that same grapheme. Graphemes that the table lacks share one further bit and cannot be
 * recovered from it.
 */
#include "classify/structural/ProbableGraphemesMapping.h"

#include "classify/patterns/RecVariant.h"

namespace Draveth {

namespace {

struct CProbableGrapheme {
    Grapheme grapheme;
    Grapheme probable;
    int price;
    uint8_t bit;  ///< distinct among the rows of one grapheme
};

constexpr CProbableGrapheme Rows[] = {
    {"2"_grapheme, "z"_grapheme, 0, 0x1},      //
    {"3"_grapheme, "a"_grapheme, 0, 0x1},      //
    {"5"_grapheme, "s"_grapheme, -10, 0x1},    //
    {"o"_grapheme, "bug"_grapheme, -50, 0x1},  //
    {"s"_grapheme, "5"_grapheme, 0, 0x1},      //
    {"|"_grapheme, "]"_grapheme, 0, 0x1},      //
    {"п"_grapheme, "n"_grapheme, 0, 0x1},      //
    {"п"_grapheme, "pi"_grapheme, -50, 0x2},   //
    {"п"_grapheme, "л"_grapheme, -50, 0x4},
};

/// Each bit names one probable grapheme of its grapheme, and the bit for the others is never listed.
constexpr bool IsCodeUnambiguous() {
    for (const CProbableGrapheme& row : Rows) {
        if ((row.bit & CRecVariant::OtherGraphemesClass) != 0)
            return false;
        for (const CProbableGrapheme& other : Rows)
            if (&other != &row && other.grapheme == row.grapheme &&
                (other.bit == row.bit || other.probable == row.probable))
                return false;
    }
    return true;
}
static_assert(IsCodeUnambiguous());

}  // namespace

uint8_t CProbableGraphemesMapping::Find(Grapheme grapheme, const CGridSet& probable) {
    uint8_t bits = 0;
    int listed = 0;
    for (const CProbableGrapheme& row : Rows) {
        if (row.grapheme == grapheme && probable.Has(row.probable)) {
            bits |= row.bit;
            ++listed;
        }
    }
    // For "п" with "n", "л" and "z" the rows give 0x1 | 0x4 and listed is 2, below the 3 in the
    // set, so the bit for the others is added. No row repeats a pair, so listed never counts a
    // grapheme twice.
    return listed < probable.Count() ? bits | CRecVariant::OtherGraphemesClass : bits;
}

CGridSet CProbableGraphemesMapping::GetProbableGraphemes(Grapheme grapheme, uint8_t bits) {
    CGridSet probable;
    for (const CProbableGrapheme& row : Rows) {
        if (row.grapheme == grapheme && (row.bit & bits) != 0)
            probable.Add(row.probable);
    }
    return probable;
}

int CProbableGraphemesMapping::GetPrice(Grapheme grapheme, Grapheme probable, uint8_t bits) {
    for (const CProbableGrapheme& row : Rows) {
        // A listed pair whose bit is not set falls through to NoPrice, while 0 is a real price.
        if (row.grapheme == grapheme && row.probable == probable && (row.bit & bits) != 0)
            return row.price;
    }
    return NoPrice;
}

}  // namespace Draveth
