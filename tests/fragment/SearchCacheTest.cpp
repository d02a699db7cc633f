/*
 * Checks when two comparison images come from the same cache entry, by asking whether they share
 * one body, and that a cached image equals a freshly made one. Entries belong to the innermost
 * open scope.
 */
#include <gmock/gmock.h>

#include "classify/raster/RasterPatterns.h"
#include "fragment/SearchCache.h"
#include "support/SmallPatternSets.h"

namespace Draveth::Testing {
namespace {

TEST(SearchCache, EqualPiecesShareTheirComparisonImageWithinOneSearchOnly) {
    const CRasterPatterns patterns(u"Normal");
    const CRasterPatterns otherPatterns(u"Normal");
    const CMetricImage piece = RenderPiece("a");
    const CMetricImage twin = RenderPiece("a");
    // Were the two renderings one body already, later sharing would prove nothing about the cache.
    ASSERT_FALSE(piece.image.SharesBodyWith(twin.image));
    CMetricImage lower = twin;
    lower.baseLine += 1;
    CMetricImage moved = twin;
    moved.rect = moved.rect.Shifted(1, 0);

    CRLEImage first;
    {
        const CSearchCache::CScope search;
        first = CSearchCache::ComparisonImage(patterns, piece);
        EXPECT_TRUE(first.IsEqual(patterns.MakeComparisonImage(piece)));
        EXPECT_TRUE(CSearchCache::ComparisonImage(patterns, twin).SharesBodyWith(first));
        for (const CMetricImage* other : {&lower, &moved}) {
            const CRLEImage own = CSearchCache::ComparisonImage(patterns, *other);
            EXPECT_FALSE(own.SharesBodyWith(first));
            EXPECT_TRUE(own.IsEqual(patterns.MakeComparisonImage(*other)));
        }
        // This set bears the same name, so the name alone must not identify the patterns.
        EXPECT_FALSE(CSearchCache::ComparisonImage(otherPatterns, twin).SharesBodyWith(first));
        {
            const CSearchCache::CScope inner;
            EXPECT_FALSE(CSearchCache::ComparisonImage(patterns, twin).SharesBodyWith(first));
        }
        // The inner scope hid the outer entries without dropping them.
        EXPECT_TRUE(CSearchCache::ComparisonImage(patterns, twin).SharesBodyWith(first));
    }
    // The variable first still holds its image here, so a different body shows that the entry went
    // with its scope.
    EXPECT_FALSE(CSearchCache::ComparisonImage(patterns, twin).SharesBodyWith(first));
}

}  // namespace
}  // namespace Draveth::Testing
