#include "engine/page/DropCapList.h"

#include <draveth/Module.h>
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "grapheme/translation/GridMap.h"
#include "line/LineDescription.h"
#include "shape/MetricImage.h"

// The block's third line begins with an upright L, 60 columns wide and 100 rows high, at column 100, row 100.
namespace Draveth::Testing {
namespace {

using Cvx::CRect;

struct DropCaps : testing::Test {
    CTestBlock block{{30, 30, 30}};
    CDropCapList dropCaps;

    DropCaps() {
        InitializeModule();
        StandardPatterns().LoadPatterns("L E T I l 1 |"_graphemes);
        block.fake.image.ink = {{100, 100, 120, 180}, {100, 180, 160, 200}};
    }

    std::vector<CRect> Taken(const CRect& box) {
        block.fake.dropCaps.items.emplace_back(box).lineIndex = 2;
        return dropCaps.FindDropCaps(block, PrimaryGridMaps(0))->GetRects();
    }
};

TEST_F(DropCaps, AGlyphThatFillsItsBoxIsTakenOutUpToTheMargin) {
    // The candidate is widened by a pixel on each side before its ink is measured: up to half the ink's extent may
    // be white.
    const struct {
        CRect box;
        bool taken;
    } cases[] = {
        {{100, 100, 160, 200}, true},  {{72, 100, 160, 200}, true},  {{71, 100, 160, 200}, false},
        {{100, 52, 160, 200}, true},   {{100, 51, 160, 200}, false}, {{100, 100, 160, 248}, true},
        {{100, 100, 160, 249}, false},
    };
    for (const auto& c : cases) {
        block.fake.dropCaps.items.clear();
        CDropCapList fresh;
        block.fake.dropCaps.items.emplace_back(c.box).lineIndex = 2;
        const std::vector<CRect> taken = fresh.FindDropCaps(block, PrimaryGridMaps(0))->GetRects();
        ASSERT_EQ(taken.size(), c.taken ? 1U : 0U) << &c - cases;
        if (c.taken) {
            EXPECT_EQ(taken[0], CRect(0, c.box.top - 1, c.box.right + 1, c.box.bottom + 1)) << &c - cases;
        }
    }
}

TEST_F(DropCaps, AWhiteRowOrTheFlagForPlainTextLeavesTheBlockWhole) {
    block.fake.image.ink = {{100, 100, 120, 150}, {100, 151, 120, 180}, {100, 180, 160, 200}};
    EXPECT_TRUE(Taken({100, 100, 160, 200}).empty());

    block.fake.image.ink = {{100, 100, 120, 180}, {100, 180, 160, 200}};
    block.fakeParams.flags = ParamsFlag::PlainText;
    EXPECT_TRUE(Taken({100, 100, 160, 200}).empty());
}

TEST_F(DropCaps, ALineFindsOnlyItsOwnDropCapital) {
    block.firstLine = 4;
    ASSERT_EQ(Taken({100, 100, 160, 200}).size(), 1U);

    CLineDescription line;
    line.origin = {40, 80};
    CMetricImage image;
    CRecResult result;
    for (const int other : {6, 8})
        EXPECT_FALSE(dropCaps.Query((line.lineNumber = other, line), image, result)) << other;
    line.lineNumber = 7;
    ASSERT_TRUE(dropCaps.Query(line, image, result));
    EXPECT_FALSE(result.IsEmpty());
    EXPECT_EQ(image.rect, CRect(60, 20, 120, 120));

    line.scaleExponent = -1;
    line.scale = {1, 2};
    ASSERT_TRUE(dropCaps.Query(line, image, result));
    EXPECT_EQ(image.rect, CRect(10, -30, 40, 20));

    // A line stretched to 4/7 has its origin stretched too, 40 to 23, and its column x lies at page column
    // (23 + x) 7/4: the capital at page column 100 stands at column 34. Its ink is not stretched.
    line.scaleExponent = 0;
    line.scale = 1;
    line.stretch = {4, 7};
    line.origin.x = 23;
    ASSERT_TRUE(dropCaps.Query(line, image, result));
    EXPECT_EQ(image.rect, CRect(34, 20, 94, 120));

    // The capital's 100 rows halve to none on a line read at 1/128.
    line.stretch = 1;
    line.scaleExponent = -7;
    line.scale = {1, 128};
    EXPECT_FALSE(dropCaps.Query(line, image, result));
}

TEST_F(DropCaps, ALineFindsItsCapitalWhereverTheClientListedIt) {
    // The capital of the first line is listed after that of the third.
    block.fake.image.ink.insert(block.fake.image.ink.end(), {{100, 400, 120, 480}, {100, 480, 160, 500}});
    block.fake.dropCaps.items.emplace_back(CRect{100, 100, 160, 200}).lineIndex = 2;
    block.fake.dropCaps.items.emplace_back(CRect{100, 400, 160, 500}).lineIndex = 0;
    ASSERT_EQ(dropCaps.FindDropCaps(block, PrimaryGridMaps(0))->GetRects().size(), 2U);

    CLineDescription line;
    CMetricImage image;
    CRecResult result;
    for (const int number : {1, 3}) {
        line.lineNumber = number;
        EXPECT_TRUE(dropCaps.Query(line, image, result)) << number;
    }
}

}  // namespace
}  // namespace Draveth::Testing
