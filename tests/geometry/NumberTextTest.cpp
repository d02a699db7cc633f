/*
 * Checks the text of fixed-point numbers, 1024 to the unit: 1536 gives 1.500, 1 is rounded up to
 * 0.001, and the two extreme words stand for the infinities.
 */
#include "geometry/NumberText.h"

#include <gtest/gtest.h>

#include <climits>

namespace Draveth {
namespace {

TEST(NumberText, ThreeDecimalsAndTheEndsOfTheRange) {
    const struct {
        int32_t raw;
        std::u16string_view text;
    } cases[] = {
        {1536, u"1.500"},   {1, u"0.001"},        {-1, u"-0.001"},      {0, u"0.000"},
        {-3072, u"-3.000"}, {INT32_MAX, u"+inf"}, {INT32_MIN, u"-inf"}, {INT32_MAX - 1, u"2097151.998"},
    };
    for (const auto& [raw, text] : cases)
        EXPECT_EQ(FormatNumberForScript(CFixedNumber::FromRaw(raw)), text) << raw;
}

}  // namespace
}  // namespace Draveth
