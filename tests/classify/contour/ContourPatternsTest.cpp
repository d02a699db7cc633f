/*
 * Tests the matching of letter shapes by contour features and the file format that stores the
 * patterns. Small letters drawn as text are enlarged, turned into features, and used both as
 * queries and, scaled into descriptors, as the patterns of a three-letter set. The classifier
 * tests query that set in memory, while the file tests write it to a temporary folder, alter bytes
 * or identifiers, and compare the name of the error raised on reading. Files of the older layout
 * are written word by word, since they differ from what WriteContourFile produces.
 */
#include "classify/contour/ContourPatterns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/File.h"
#include "shape/RecognizerImage.h"
#include "support/RaisedError.h"
#include "support/SmallPatternSets.h"
#include "support/TemporaryFolder.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

const CTextArt LetterC = {".####", "#....", "#....", "#....", "#....", ".####"};
const CTextArt LetterE = {"#####", "#....", "####.", "#....", "#....", "#####"};
const CTextArt LetterH = {"#...#", "#...#", "#####", "#...#", "#...#", "#...#"};

CMetricImage MetricOf(const CRLEImage& pixels) {
    return {pixels, {0, 0, pixels.Width(), pixels.Height()}, pixels.Height(), pixels.Height(), 4};
}

CContourFeatures FeaturesOf(const CTextArt& art, int size) {
    return CRecognizerImage(MetricOf(EnlargedImageFromArt(art, size))).ContourFeatures();
}

// Tests rely on the order C, E, H: index 1 is taken to be E, and swapping the two ends must make
// the file unreadable. Each pattern gets the variant number 2, whatever its index.
CContourFile ThreeLetters() {
    CContourFile file;
    for (const auto& [grapheme, art] :
         {std::pair("C"_grapheme, LetterC), {"E"_grapheme, LetterE}, {"H"_grapheme, LetterH}}) {
        CFeaturePattern& pattern = file.patterns.emplace_back(CPatternId{grapheme, 2});
        std::ranges::transform(FeaturesOf(art, 5).values, pattern.descriptors.begin(),
                               [](int value) { return MakeFeatureDescriptor(value, 5); });
    }
    return file;
}

TEST(ContourPatterns, RecognisesALetterOfAnotherSizeAndEstimatesTheOthers) {
    const CContourPatterns patterns(u"Normal", ThreeLetters());
    // The patterns were made from art enlarged at size 5 and the query at size 6, so the match
    // cannot come from identical pixels.
    const CContourFeatures query = FeaturesOf(LetterE, 6);
    CRecVariantList list;
    patterns.Classify(query, {}, list, false);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].grapheme, "E"_grapheme);
    EXPECT_EQ(list[0].weight, 55);
    // E stands at index 1 of the set, so the 2 expected here is the variant number from its
    // identifier and not a position.
    EXPECT_EQ(list[0].contour.pattern, 2);

    // Estimating fills in the contour part of a variant that is already in the list. The overall
    // weight of 33 must survive the call, and a letter as unlike E as H has its distance held at
    // the maximum.
    CRecVariant& other = list.Append("H"_grapheme);
    other.weight = 33;
    const int estimated = patterns.EstimateVariant(other, query, {}, false);
    EXPECT_TRUE(other.Has(RVF_Contour));
    EXPECT_EQ(estimated, other.contour.weight);
    EXPECT_EQ(other.contour.distance, MaxContourDistance);
    EXPECT_EQ(other.contour.pattern, 2);
    EXPECT_EQ(other.weight, 33);

    // X has no pattern in the set, so the estimate is 0 and the contour flag stays unset, which
    // tells "not compared" apart from "compared and poor".
    CRecVariant& unknown = list.Append("X"_grapheme);
    EXPECT_EQ(patterns.EstimateVariant(unknown, query, {}, false), 0);
    EXPECT_FALSE(unknown.Has(RVF_Contour));
}

TEST(ContourPatterns, IsNeededForWeakReadingsAndExtremeShapes) {
    // The image is a solid block 30 high, so the width alone sets its proportions: 20 is an
    // ordinary shape, while 10 and 90 are a third of the height and three times it.
    const auto isNeeded = [](Grapheme grapheme, int16_t weight, int width) {
        CRecVariantList list;
        list.Append(grapheme).weight = weight;
        return CContourPatterns::IsNeeded(list, MetricOf(ImageFromRects(width, 30, {{0, 0, width, 30}})));
    };
    // The weight limit depends on the grapheme: 49 is weak for E and 50 is not, while m still
    // counts as weak at 53. The last two cases use 55, above both limits, so that only the shape
    // can be the reason.
    EXPECT_TRUE(isNeeded("E"_grapheme, 49, 20));
    EXPECT_FALSE(isNeeded("E"_grapheme, 50, 20));
    EXPECT_TRUE(isNeeded("m"_grapheme, 53, 20));
    EXPECT_FALSE(isNeeded("m"_grapheme, 54, 20));
    EXPECT_TRUE(isNeeded("E"_grapheme, 55, 10));
    EXPECT_TRUE(isNeeded("E"_grapheme, 55, 90));
}

TEST(ContourFile, RoundTripsSelectsAndRefusesDamage) {
    const CTemporaryFolder folder;
    const std::string path = folder.File("letters.ptc");
    CContourFile contents = ThreeLetters();
    contents.weights = {{0, 55}, {400, 0}};
    WriteContourFile(path, contents);
    EXPECT_EQ(ReadContourFile(path), contents);
    const CPatternList onlyE("E"_graphemes);
    EXPECT_EQ(ReadContourFile(path, &onlyE).patterns, std::vector{contents.patterns[1]});

    // Reads whatever is at the path at that moment, so the damaged file has to be written before
    // each call.
    const auto error = [&] { return RaisedError([&] { ReadContourFile(path); }); };
    std::vector<uint8_t> bytes = Cvx::ReadFile(path);
    // Cuts the file at every thirteenth byte, starting with an empty file and stopping short of
    // the full length.
    for (size_t size = 0; size < bytes.size(); size += 13) {
        Cvx::WriteFile(path, std::span(bytes).first(size));
        ASSERT_EQ(error(), "ERR_BAD_ARCHIVE") << size;
    }
    // Works on a copy, so each call damages one word of an otherwise intact file.
    const auto withWord = [&](size_t offset, int32_t value) {
        std::vector<uint8_t> changed = bytes;
        std::memcpy(&changed[offset], &value, sizeof value);
        Cvx::WriteFile(path, changed);
        return error();
    };
    // The weight table ends the file: two points of two 32-bit numbers take 16 bytes and the count
    // before them 4, so the count starts 20 bytes from the end.
    const size_t weightCount = bytes.size() - 2 * 2 * sizeof(int32_t) - sizeof(int32_t);
    EXPECT_EQ(withWord(weightCount, -1), "ERR_BAD_ARCHIVE");
    EXPECT_EQ(withWord(48, -1), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    EXPECT_EQ(withWord(0, 0), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    // This changes the shared bytes themselves, so calls of withWord have to come before it.
    bytes[8] = 1;  // the old sub-version with the present layout
    Cvx::WriteFile(path, bytes);
    EXPECT_EQ(error(), "ERR_DV_PATTERNS_FILE_INCOMPATIBLE");

    // The order is now H, E, C. Writing accepts it, and it is the reader that insists on sorted
    // records.
    std::swap(contents.patterns[0], contents.patterns[2]);
    WriteContourFile(path, contents);
    EXPECT_EQ(error(), "ERR_DV_PATTERNS_FILE_CORRUPTED");

    // A record of any variant is damage, with or without a selection that takes its grapheme, and is dropped by one
    // that does not.
    contents = ThreeLetters();
    contents.patterns[1].id.variant = CPatternId::AnyVariant;
    WriteContourFile(path, contents);
    EXPECT_EQ(error(), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    EXPECT_EQ(RaisedError([&] { ReadContourFile(path, &onlyE); }), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    const CPatternList withoutE(CGridSet{"C"_grapheme, "H"_grapheme});
    EXPECT_EQ(ReadContourFile(path, &withoutE).patterns.size(), 2u);
}

// A file of the present layout brings its weight table as it stands: one that rises with the distance still turns
// distances into weights, and only a subset, which needs a falling table, names the file. An old file's table is
// checked as the file is read.
TEST(ContourFile, APresentWeightTableIsCheckedWhereASubsetIsMade) {
    const CTemporaryFolder folder;
    const std::string path = folder.File("rising.ptc");
    CContourFile contents = ThreeLetters();
    contents.weights = {{0, 10}, {500, 20}};
    WriteContourFile(path, contents);
    const CSmallPatternsManager manager{CSmallPatternFiles()};
    CContourPatterns patterns(u"Normal");
    patterns.Load(path, nullptr);
    // Interpolated halfway between the two points: 10 + (20 - 10) * 250 / 500 = 15.
    EXPECT_EQ(patterns.Core().Weights().WeightOf(250), 15);
    CRecVariantList list;
    patterns.Classify(FeaturesOf(LetterE, 6), {}, list, false);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].grapheme, "E"_grapheme);
    EXPECT_EQ(RaisedError([&] { patterns.CreateSubset(nullptr); }), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    // Built from the same contents in memory, these patterns have no file to blame, so the bad
    // table is a failed assertion instead of a file error.
    EXPECT_THROW(CContourPatterns(u"Normal", contents).CreateSubset(nullptr), Cvx::CAssertionFailure);

    for (const auto& [weights, error] : {std::pair(contents.weights, std::string("ERR_DV_PATTERNS_FILE_CORRUPTED")),
                                         {CWeightTable{{0, 20}, {500, 10}}, std::string()}}) {
        Cvx::CArchive old = Cvx::CArchive::ForStoring();
        old.WriteBytes("PCNV", 4);
        // The fifth word announces the table written after the header, and the last is the number
        // of records.
        for (const int word : {2, 1, 18, 90, 1, 0, 0, 0, 0, 0, 0, 0})  // a weight table and no records
            old.Write<int32_t>(word);
        weights.Write(old);
        old.SaveToFile(path);
        EXPECT_EQ(RaisedError([&] { ReadContourFile(path); }), error);
    }
}

TEST(ContourFile, OldRecordsAreConvertedAndSorted) {
    const CTemporaryFolder folder;
    // Writes an old file with the identifiers in the order given, duplicates included, and reads
    // it back. The fifth word is 0, so no weight table follows the header.
    const auto readOld = [&](std::initializer_list<CPatternId> ids, const CPatternList* selection = nullptr) {
        Cvx::CArchive archive = Cvx::CArchive::ForStoring();
        archive.WriteBytes("PCNV", 4);
        for (const int word : {2, 1, 18, 90, 0, 0, 0, 0, 0, 0, 0, static_cast<int>(ids.size())})
            archive.Write<int32_t>(word);
        std::vector<uint8_t> features(90);
        // Each feature holds its own index, so a converted descriptor shows which old position it
        // came from.
        std::iota(features.begin(), features.end(), 0);
        for (const CPatternId id : ids) {
            id.Write(archive);
            archive.WriteArray<uint8_t>(features);
        }
        archive.SaveToFile(folder.File("old.ptc"));
        return ReadContourFile(folder.File("old.ptc"), selection);
    };

    const CContourFile contents = readOld({{"E"_grapheme, 1}, {"C"_grapheme, 0}});
    // With no table in the file, the weights must be those of a default-constructed CContourFile.
    EXPECT_EQ(contents.weights, CContourFile().weights);
    EXPECT_EQ(contents.patterns.at(0).id.grapheme, "C"_grapheme);
    // The last 18 old features, 72 to 89, move to the front. The rest are not simply shifted by
    // 18: place 18 takes old 0, but place 24 takes old 7 and place 73 old 68.
    for (const auto& [now, before] : {std::pair(0, 72), {17, 89}, {18, 0}, {23, 5}, {24, 7}, {32, 18}, {73, 68}})
        EXPECT_EQ(contents.patterns[0].descriptors[now], before);
    // Only the records that are kept take a place, so only they must be one pattern each of a standard grapheme.
    const Grapheme user = AddUserGrapheme(CLetterString("c t"), 0);
    // Unselected, this list is refused for its repeated E and its user grapheme. Selecting C drops
    // both and leaves one valid record.
    const std::initializer_list<CPatternId> twiceAndUser = {
        {"E"_grapheme, 1}, {"E"_grapheme, 1}, {"C"_grapheme, 0}, {user, 0}};
    const CPatternList selection(CGridSet{"C"_grapheme});
    EXPECT_EQ(readOld(twiceAndUser, &selection).patterns.size(), 1u);
    for (const std::initializer_list<CPatternId> ids : {twiceAndUser, {{FirstUserGrapheme + 1000, 0}}})
        EXPECT_EQ(RaisedError([&] { readOld(ids); }), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    // A code that names no grapheme is damage even when it is dropped.
    EXPECT_EQ(RaisedError([&] {
                  readOld({{"C"_grapheme, 0}, {FirstUserGrapheme + 1000, 0}}, &selection);
              }),
              "ERR_DV_PATTERNS_FILE_CORRUPTED");
    // A record of any variant, which one pattern cannot be asked of, is named as damage when its grapheme is
    // selected and dropped when it is not.
    const std::initializer_list<CPatternId> anyVariant = {{"C"_grapheme, 0}, {"C"_grapheme, CPatternId::AnyVariant}};
    EXPECT_EQ(RaisedError([&] { readOld(anyVariant, &selection); }), "ERR_DV_PATTERNS_FILE_CORRUPTED");
    const CPatternList onlyE(CGridSet{"E"_grapheme});
    EXPECT_TRUE(readOld(anyVariant, &onlyE).patterns.empty());
    CollectUserGraphemes();
}

}  // namespace
}  // namespace Draveth::Testing
