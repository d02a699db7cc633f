/*
 * Checks the feature and raster kernels against slow reference calculations written out in the
 * tests. Each randomised test uses a fixed seed, builds records together with their expected
 * distances, hands the records to the pattern classes and compares ids and distances, including
 * the order in which candidates come back. The feature tests share one reference distance; the
 * raster tests derive theirs from generated weights or from a pattern compared on its own. A
 * further table pins down raster distances at the edges of 32-bit arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "classify/patterns/CommonPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/Random.h"
#include "shape/MetricImage.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

// The upper five bits of a descriptor hold the expected value and the lower three choose a weight,
// stored as numerator and denominator. The product is formed before the division, which drops the
// fraction. Feature 10 with descriptor 43 (expected 5, weight 5/32) gives 25 * 5 / 32 = 3.
// Features above 32 count as 32.
int NaiveDistance(int feature, int descriptor) {
    constexpr int Weights[8][2] = {{0, 1}, {1, 16}, {1, 10}, {5, 32}, {1, 4}, {2, 5}, {5, 8}, {1, 1}};
    const int deviation = std::min(feature, 32) - (descriptor >> 3);
    return deviation * deviation * Weights[descriptor & 7][0] / Weights[descriptor & 7][1];
}

TEST(FeatureKernel, EveryFeatureAndDescriptorGiveTheExactWeightedSquare) {
    for (int feature = 0; feature < 256; feature++) {
        for (int descriptor = 0; descriptor < 256; descriptor++)
            ASSERT_EQ(FeatureDistance(feature, descriptor), NaiveDistance(feature, descriptor));
    }
}

TEST(FeatureKernel, FindsWhatANaiveSearchFinds) {
    Cvx::CRandom random(3);
    for (int round = 0; round < 200; round++) {
        // The two feature counts make odd and even lengths take turns. Every fifth round spreads
        // the records widely; in the others they stay close to the query, so that many distances
        // lie near the bound.
        const int featureCount = 73 + round % 2, spread = round % 5 == 0 ? 31 : 3;
        std::vector<uint8_t> query(featureCount);
        std::ranges::generate(query, [&] { return random.Between(0, 34); });
        std::vector<CFeaturePattern> records(random.Between(0, 90));
        std::vector<CPatternCandidate> all;
        for (int16_t number = 0; CFeaturePattern & record : records) {
            // Seven consecutive records share a grapheme while the variant keeps counting, so ids
            // ascend: records 14 to 20 are those of grapheme 3. With fewer than 15 records that
            // grapheme has none.
            record.id = {static_cast<Grapheme>(1 + number / 7), number};
            number++;
            // Entries from featureCount on keep the value 255 and are left out of the reference
            // sum, so a kernel that added them in could come to a different distance.
            record.descriptors.fill(255);
            int distance = 0;
            for (int i = 0; i < featureCount; i++) {
                const int expected = std::clamp(query[i] + random.Between(-spread, spread), 0, 31);
                record.descriptors[i] = MakeFeatureDescriptor(expected, random.Between(0, 7));
                distance += NaiveDistance(query[i], record.descriptors[i]);
            }
            all.push_back({record.id, distance});
        }
        const CCommonPatterns core(featureCount, records, {});
        // The sort must be stable: at equal distances the earlier record stays ahead, and the
        // comparison below expects that very id.
        std::ranges::stable_sort(all, {}, &CPatternCandidate::distance);

        const auto graphemeOf = [](const CPatternCandidate& candidate) { return candidate.id.grapheme; };
        const auto nearest = std::ranges::find(all, 3, graphemeOf);
        EXPECT_EQ(core.NearestOfGrapheme(query, 3, 300).id, nearest == all.end() ? CPatternId{3} : nearest->id);

        const int bound = random.Between(70, 130);
        // The bound itself is excluded. The order of these steps matters: the list is cut to 16
        // records before repeats are removed, so fewer than 16 graphemes may remain. Removal joins
        // neighbours only: graphemes 2, 2, 5, 2 become 2, 5, 2.
        std::erase_if(all, [&](const CPatternCandidate& candidate) { return candidate.distance >= bound; });
        all.resize(std::min<size_t>(all.size(), 16));
        all.erase(std::ranges::unique(all, {}, graphemeOf).begin(), all.end());
        const CCandidateList found = core.FindCandidates(query, bound);
        EXPECT_TRUE(std::ranges::equal(found, all, [](const CPatternCandidate& a, const CPatternCandidate& b) {
            return a.id == b.id && a.distance == b.distance;
        })) << round;
    }
}

TEST(RasterKernel, ScreeningAndEarlyStopKeepTheCandidatesOfAPixelByPixelComparison) {
    Cvx::CRandom random(4);
    for (const CRasterGeometry geometry : {CRasterGeometry(), {32, 32, 0, 0x55555555}, {5, 9, 0, 0}}) {
        const CRLEImage image =
            ImageFromPixels(geometry.width, geometry.rows, [&](int, int) { return random.Chance(0.5); });
        const std::vector<uint8_t> pixels = MakeCompareImage(image);
        CRasterFile contents{geometry};
        std::vector<std::pair<int, int>> expected, found;
        for (int16_t variant = 0; variant < 300; variant++) {
            const double noise = random.Uniform(0, 0.4);
            std::vector<int> weights;
            int mismatch = 0, total = 0;
            for (const uint8_t pixel : pixels) {
                const int size = random.Between(0, 7);
                const bool isWrong = random.Chance(noise);
                // A positive weight asks for a set pixel and a negative one for a clear pixel; a
                // wrong pixel gets the opposite sign. Its size then counts as mismatch, so 700 out
                // of a total of 3500 gives a distance of 2000 * 700 / 3500 = 400.
                weights.push_back((pixel != 0) != isWrong ? size : -size);
                mismatch += isWrong ? size : 0;
                total += size;
            }
            contents.patterns.push_back(CRasterPattern::FromWeights({"a"_grapheme, variant}, 0, weights, geometry));
            if (const int distance = 2000 * mismatch / total; distance < MaxRasterDistance)
                expected.emplace_back(variant, distance);
        }
        CRecVariantList list;
        CRasterPatterns(u"Normal", contents).Classify({}, image, list, PositionMark::None, false);
        // Both lists are in variant order, not sorted by distance, so the comparison also fixes
        // the order in which Classify appends.
        for (const CRecVariant& entry : list)
            found.emplace_back(entry.raster.pattern, entry.raster.distance);
        // Guards against an empty success: two lists with few or no entries would say little about
        // the screening.
        EXPECT_GT(found.size(), 100u);
        EXPECT_EQ(found, expected);
    }
}

TEST(RasterKernel, TheDistanceWrapsIn32BitsAndNeverComesOutNegative) {
    const struct {
        int32_t scale;
        int16_t base;
        int sum, distance;
    } cases[] = {
        {1048576, -1000, 0, 2000},         // constants that match weights of 1000 in all: the negative
        {1048576, -1000, 500, 1000},       //
        {1048576, -1000, 1000, 0},         // a perfect match
        {1048576000, 0, 1024, 1000},       // damaged constants, which wrap back to far
        {1048576000, 0, 1025, INT16_MAX},  // and which would come out below 0
        {INT32_MAX, INT16_MIN, 0, 999},   {INT32_MAX, INT16_MAX, 1000, INT16_MAX},
    };
    for (const auto& [scale, base, sum, distance] : cases)
        EXPECT_EQ((CRasterPattern{.scale = scale, .base = base}).Distance(sum), distance) << scale << " " << sum;
    // The first constants fall evenly from 2000 at sum 0 to 0 at sum 1000. The second give 1000 at
    // sum 1024 as well as a jump to INT16_MAX just after, so their range must not be taken as
    // linear.
    EXPECT_TRUE((CRasterPattern{.scale = 1048576, .base = -1000}).IsDistanceLinear(0, 1000));
    EXPECT_FALSE((CRasterPattern{.scale = 1048576000, .base = 0}).IsDistanceLinear(0, 1024));
}

TEST(RasterKernel, BestVariantOfAGraphemeIsThatOfItsPatternsComparedOneByOne) {
    // Three graphemes of 30 variants each, so that one spans two blocks; a few variants have weights so large that
    // their sums need more than 16 bits.
    Cvx::CRandom random(6);
    const CRasterGeometry geometry(32, 32, 0, 0);
    CRasterFile contents{geometry};
    std::array graphemes{"a"_grapheme, "b"_grapheme, "c"_grapheme};
    std::ranges::sort(graphemes);
    for (const Grapheme grapheme : graphemes) {
        for (int16_t variant = 0; variant < 30; variant++) {
            // Variants 3, 10, 17 and 24 are heavy. On an image that sets just the even or just the
            // odd columns, 512 weights of 120 add up to 61440 in size, beyond the 32767 of a
            // 16-bit sum.
            const bool isHeavy = variant % 7 == 3;
            std::vector<int> weights;
            for (int pixel = 0; pixel < geometry.rows * geometry.width; pixel++)
                weights.push_back(isHeavy ? (pixel % 2 == 0 ? 120 : -120) : random.Between(-7, 7));
            contents.patterns.push_back(CRasterPattern::FromWeights({grapheme, variant}, 0, weights, geometry));
        }
    }
    const std::vector<CRasterPattern> records = contents.patterns;
    const CRasterPatterns patterns(u"Normal", contents);
    const CRasterPatternArray array(records, geometry);
    for (int round = 0; round < 20; round++) {
        const double density = random.Uniform(0.05, 0.95);
        // The first two images meet the heavy variants' weights of one sign only.
        const CRLEImage image = ImageFromPixels(geometry.width, geometry.rows, [&](int x, int) {
            return round < 2 ? x % 2 == round : random.Chance(density);
        });
        const CRasterCompareCode code(image, geometry, false);
        CRasterPatternArray::CLaneSums sums;
        // The lane sums belong to one image, so they start afresh each round with -1, which names
        // no block. Both variables are passed to every call. Going from the last record to the
        // first crosses the block borders downwards.
        int summedBlock = -1;
        for (int number = std::ssize(records) - 1; number >= 0; number--)
            ASSERT_EQ(array.Sum(code, number, sums, summedBlock), code.Compare(records[number])) << number;
        for (const Grapheme grapheme : graphemes) {
            int16_t bestVariant = -1, bestDistance = 0;
            for (const CRasterPattern& record : records) {
                const int distance = record.Distance(code.Compare(record));
                // The strict comparison keeps the lowest variant when distances tie, and
                // EstimateVariant has to settle ties the same way.
                if (record.id.grapheme == grapheme && (bestVariant < 0 || distance < bestDistance))
                    std::tie(bestVariant, bestDistance) = std::pair<int16_t, int16_t>(record.id.variant, distance);
            }
            CRecVariant reading{.grapheme = grapheme};
            patterns.EstimateVariant(reading, {}, code);
            EXPECT_EQ(reading.raster.pattern, bestVariant);
            EXPECT_EQ(reading.raster.distance, bestDistance);
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
