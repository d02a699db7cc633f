#include <gtest/gtest.h>

#include <algorithm>

#include "classify/patterns/CommonPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/Random.h"
#include "shape/MetricImage.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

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
        const int featureCount = 73 + round % 2, spread = round % 5 == 0 ? 31 : 3;
        std::vector<uint8_t> query(featureCount);
        std::ranges::generate(query, [&] { return random.Between(0, 34); });
        std::vector<CFeaturePattern> records(random.Between(0, 90));
        std::vector<CPatternCandidate> all;
        for (int16_t number = 0; CFeaturePattern & record : records) {
            record.id = {static_cast<Grapheme>(1 + number / 7), number};
            number++;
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
        std::ranges::stable_sort(all, {}, &CPatternCandidate::distance);

        const auto graphemeOf = [](const CPatternCandidate& candidate) { return candidate.id.grapheme; };
        const auto nearest = std::ranges::find(all, 3, graphemeOf);
        EXPECT_EQ(core.NearestOfGrapheme(query, 3, 300).id, nearest == all.end() ? CPatternId{3} : nearest->id);

        const int bound = random.Between(70, 130);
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
        for (const CRecVariant& entry : list)
            found.emplace_back(entry.raster.pattern, entry.raster.distance);
        EXPECT_GT(found.size(), 100u);
        EXPECT_EQ(found, expected);
    }
}

TEST(RasterKernel, WildConstantsDoNotOverflowTheDistance) {
    EXPECT_EQ((CRasterPattern{.scale = INT32_MAX, .base = INT16_MAX}).Distance(1000), 0);
    EXPECT_EQ((CRasterPattern{.scale = INT32_MAX, .base = INT16_MIN}).Distance(0), INT16_MAX);
}

}  // namespace
}  // namespace Draveth::Testing
