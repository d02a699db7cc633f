#include <gtest/gtest.h>

#include "fragment/accents/AccentsRecognizer.h"
#include "grapheme/Grapheme.h"

namespace Draveth::Testing {
namespace {

// The comma below serves three kinds of mark. It makes the comma and the cedilla letters, but never the letters with a
// tail, which only ever have it joined to the body: a broken Ш must not come back as Щ.
TEST(AccentedForm, AMarkStandsForTheFirstOfItsKinds) {
    const struct {
        Grapheme letter;
        Grapheme mark;
        Grapheme expected;
    } cases[] = {
        {"T"_grapheme, ",_dn"_grapheme, "T,"_grapheme},
        {"C"_grapheme, ",_dn"_grapheme, "C,"_grapheme},
        {"K"_grapheme, ",_dn"_grapheme, "K,"_grapheme},
        {"Ж"_grapheme, ",_dn"_grapheme, 0},
        {"Ш"_grapheme, ",_dn"_grapheme, 0},
        {"A"_grapheme, ",_dn1"_grapheme, "A,"_grapheme},
        {"e"_grapheme, "/_up"_grapheme, "e/"_grapheme},
        {"e`"_grapheme, ":_up"_grapheme, "e:"_grapheme},
    };
    for (const auto& [letter, mark, expected] : cases)
        EXPECT_EQ(CombinedGrapheme(letter, mark), expected) << GraphemeName(letter) << " " << GraphemeName(mark);
}

}  // namespace
}  // namespace Draveth::Testing
