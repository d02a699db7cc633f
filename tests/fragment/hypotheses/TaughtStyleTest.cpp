#include "fragment/hypotheses/normal/NormalHypothesis.h"

#include <gtest/gtest.h>

#include "classify/patterns/RecVariant.h"

#include <vector>

namespace Draveth::Testing {
namespace {

CRecVariant Reading(RecVariantFlags flags, uint16_t style) {
    CRecVariant reading;
    reading.flags = flags;
    reading.style = style;
    return reading;
}

// The style counts only where the user patterns or the user's teaching gave it; any other reading is upright, also
// beside an italic first letter, and the first letter decides which side the others are on.
TEST(MixesItalicReadings, CountsReadingsWithoutAStyleAsUpright) {
    const CRecVariant italicByPatterns = Reading(RVF_Cache, RVS_Italic);
    const CRecVariant italicTaught = Reading(RVF_Taught, RVS_Italic);
    const CRecVariant uprightByPatterns = Reading(RVF_Cache, RVS_NotBold);
    const CRecVariant plain = Reading(RVF_Omnifont, 0);
    const CRecVariant styleWithoutBlock = Reading(RVF_Omnifont, RVS_Italic);
    struct Case {
        std::vector<const CRecVariant*> readings;
        bool mixes;
    };
    const Case cases[] = {
        {{&italicByPatterns, &plain}, true},
        {{&plain, &italicByPatterns}, true},
        {{&italicTaught, &uprightByPatterns}, true},
        {{&italicByPatterns, &italicTaught}, false},
        {{&plain, &uprightByPatterns, &styleWithoutBlock}, false},
        {{&italicByPatterns, &styleWithoutBlock}, true},
        {{&italicByPatterns}, false},
        {{}, false},
    };
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(MixesItalicReadings(cases[i].readings), cases[i].mixes) << "case " << i;
}

}  // namespace
}  // namespace Draveth::Testing
