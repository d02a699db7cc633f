/*
 * Writes small omnifont, raster and italic pattern files to a temporary folder, reads them back
 * and compares the contents or the name of the error raised. The fixture fills all three and
 * writes them; a test then changes the contents in memory and calls `Write` again, or alters bytes
 * on disk, before it reads. One rule recurs: a differential record has to be sound if a lookup can
 * reach it and score it, and otherwise loads as it stands. Selections and subsets regroup the
 * records, so they can bring a broken one within reach.
 */
#include <gtest/gtest.h>

#include <functional>

#include "classify/omnifont/ItalicDiffPatterns.h"
#include "classify/omnifont/OmnifontDifPatterns.h"
#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Random.h"
#include "support/RaisedError.h"
#include "support/SmallPatternSets.h"
#include "support/TemporaryFolder.h"

namespace Draveth::Testing {
namespace {

constexpr Grapheme One = "1"_grapheme, Two = "2"_grapheme, Three = "3"_grapheme;
const std::string Corrupted = "ERR_DV_PATTERNS_FILE_CORRUPTED", Incompatible = "ERR_DV_PATTERNS_FILE_INCOMPATIBLE";

/// Files of all three kinds with every optional section.
class PatternFiles : public testing::Test {
protected:
    // Must be declared before the three paths, because members are initialised in order of
    // declaration and the paths are made by this folder.
    CTemporaryFolder folder;
    const std::string pat = folder.File("a.pat"), pts = folder.File("a.pts"), pdi = folder.File("a.pdi");
    // Two variants of three characters give six patterns in order of grapheme: records 0 and 1 are
    // "1", 2 and 3 are "2", 4 and 5 are "3". The indexes used in the tests rest on this.
    CSmallPatternFiles files = TrainSmallPatterns("123", 2);
    CItalicDiffFile italic;

    PatternFiles() {
        CDiffPattern test{
            .constant = 7, .divisor = 3, .rasterCoefficient = -2, .isDisabled = false, .weights = {1, -2}};
        test.terms = {{{.type = DiffFeatureType::Dent, .direction = DiffDirection::Bottom}, -5}, {{.left = 9}, 4}};
        italic.patterns = {{test, Three}, {test, One}};
        // Added only after the italic records have taken their copies, so those keep two terms and
        // the omnifont records get three. The feature asks the set of character parts, which is
        // what a later test about that set needs.
        test.terms.push_back({{.type = DiffFeatureType::GraphemePair, .firstGrapheme = One, .secondGrapheme = Two}, 1});
        files.omnifont.diffPatterns = {{test, {{One}, {Two}}}, {test, {{One, 1}, {Three}}}};
        files.omnifont.pairModel = {1, 2, 3, 4, 5};
        files.omnifont.distanceLimits = {{1, 2}, {3, 4}};
        // Two groups: the first two records share variant 0 of "1", the third starts with variant
        // 1 of "2". Pixel 195 is the highest that a term may name; 196 is refused as damage.
        files.raster.diffPatterns = {{{{One, 0}, {Two, 1}}, 5, 2, 1, 0, {{195, -3}, {0, 9}}},
                                     {{{One, 0}, {Three}}, 0, 1, 0, CRasterDiffPattern::WholeGraphemeKind},
                                     {{{Two, 1}, {Three, 0}}}};
        Write();
    }

    void Write() {
        WriteOmnifontFile(pat, files.omnifont);
        WriteRasterFile(pts, files.raster);
        WriteItalicDiffFile(pdi, italic);
    }
    // Overwrites four bytes of the file on disk and leaves the contents in memory as they were, so
    // the next `Write` undoes it. The offset must leave room for all four bytes.
    void Patch(const std::string& path, size_t offset, int32_t value) {
        std::vector<uint8_t> bytes = Cvx::ReadFile(path);
        std::memcpy(&bytes.at(offset), &value, sizeof value);
        Cvx::WriteFile(path, bytes);
    }
    // Picks the reader by the path and gives the name of the error, or an empty string when the
    // file loads. The selection plays no part for the italic file, whose reader takes none.
    std::string ErrorOf(const std::string& path, const CPatternList* selection = nullptr) {
        return RaisedError([&] {
            path == pat   ? void(ReadOmnifontFile(pat, selection))
            : path == pts ? void(ReadRasterFile(pts, selection))
                          : void(ReadItalicDiffFile(pdi));
        });
    }
};

TEST_F(PatternFiles, RoundTripInTheirFixedLayouts) {
    EXPECT_EQ(ReadOmnifontFile(pat), files.omnifont);
    EXPECT_EQ(ReadRasterFile(pts), files.raster);
    EXPECT_EQ(ReadItalicDiffFile(pdi), italic);

    // The geometry tables are indexed by grapheme, so they hold a row for each value from 0 up to
    // that of "3". The sums below pin the layout down even where writer and reader would agree on
    // a changed one. A term takes 14 bytes, so the two omnifont records make 2 * (92 + 3 * 14) =
    // 268 bytes and the two italic ones 2 * (86 + 2 * 14) = 228.
    const size_t rows = Three + 1;
    EXPECT_EQ(Cvx::ReadFile(pat).size(), 40 + 4 + 6 * 78 + 68 + 4 + 2 * (92 + 3 * 14) + 10 + rows * 32 + 44 + 12);
    EXPECT_EQ(Cvx::ReadFile(pts).size(), 40 + 16 + 6 * 232 + rows * 48 + 4 + 3 * 12 + 4 + 4 + 2 * 8 + 52);
    EXPECT_EQ(Cvx::ReadFile(pdi).size(), 40u + 4 + 2 * (86 + 2 * 14));
}

TEST_F(PatternFiles, ARasterSetIsReadOnlyOnce) {
    CRasterPatterns set(u"Normal");
    set.Load(pts, nullptr);
    // A second read would replace the differential patterns that the set holds.
    EXPECT_THROW(set.Load(pts, nullptr), Cvx::CAssertionFailure);
    EXPECT_EQ(set.DiffPatterns().Records(), files.raster.diffPatterns);
}

TEST_F(PatternFiles, ARasterGroupThatRepeatsItsFirstPatternStaysApart) {
    std::vector<CRasterDiffPattern>& records = files.raster.diffPatterns;
    // Variant 0 of "1" now has two groups in a row, records 0 and 1 and records 2 and 3. Their
    // first patterns are equal, so the mark on record 2 is all that keeps them apart when the file
    // is written and read.
    records.insert(records.begin() + 2, {.ids = {{One, 0}, {Two, 2}}, .repeatsGroup = true});
    records.insert(records.begin() + 3, {{{One, 0}, {Two, 3}}});
    Write();
    EXPECT_EQ(ReadRasterFile(pts), files.raster);

    CPatternList selection(CGridSet{One, Two});
    // This drops record 0 and the last one by variant, and record 1 because "3" is not selected.
    // The first group is gone, so the repeated one becomes the first and its mark must be cleared.
    selection.excludedIds = {{Two, 1}};
    const std::vector<CRasterDiffPattern> kept = ReadRasterFile(pts, &selection).diffPatterns;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_FALSE(kept[0].repeatsGroup || kept[1].repeatsGroup);
    EXPECT_EQ(kept, CRasterDiffPatterns(records, &selection).Records());
}

TEST_F(PatternFiles, AnEmptyRasterGroupHidesALaterOneUntilASelectionDropsIt) {
    std::vector<CRasterDiffPattern>& records = files.raster.diffPatterns;
    // A mark on the very first record means that an empty group of the same first pattern stands
    // before it. A lookup stops at that empty group, so the two records of variant 0 of "1" are
    // out of reach, while the group of "2" is found as usual.
    records[0].repeatsGroup = true;
    records[0].divisor = 0;  // out of reach, so no reason to refuse the file
    Write();
    const CRasterFile read = ReadRasterFile(pts);
    EXPECT_EQ(read, files.raster);
    const CRasterPatterns whole(u"Normal", read);
    EXPECT_EQ(whole.DiffPatterns().Find({One, 0}, {Two, 1}), nullptr);
    EXPECT_NE(whole.DiffPatterns().Find({Two, 1}, {Three, 0}), nullptr);

    // A selection drops the empty group: the record comes within reach, and its divisor is damage.
    const CPatternList selection(CGridSet{One, Two, Three});
    EXPECT_EQ(ErrorOf(pts, &selection), Corrupted);
    EXPECT_EQ(RaisedError([&] { whole.CreateSubset(&selection); }), Corrupted);
    records[0].divisor = 2;
    Write();
    const CRasterFile kept = ReadRasterFile(pts, &selection);
    EXPECT_FALSE(kept.diffPatterns[0].repeatsGroup);
    EXPECT_NE(CRasterPatterns(u"Normal", kept).DiffPatterns().Find({One, 0}, {Two, 1}), nullptr);
    // The other way to the same end: reading the whole file and cutting the set down afterwards
    // must leave the same records as the selected read.
    const auto subset = CRasterPatterns(u"Normal", ReadRasterFile(pts)).CreateSubset(&selection);
    EXPECT_EQ(static_cast<const CRasterPatterns&>(*subset).DiffPatterns().Records(), kept.diffPatterns);
}

TEST_F(PatternFiles, RasterRecordsOutOfReachOrNeverScoredLoadAsTheyStand) {
    const Grapheme user = FirstUserGrapheme + 3;
    std::vector<CRasterDiffPattern>& records = files.raster.diffPatterns;
    records.insert(records.begin() + 1, {{{One, 0}, {Two, 1}}, 0, 0});           // a later record of one pair
    records.insert(records.begin() + 2, {{{One, 0}, {Two, -1}}, 0, 0, 0, 2});    // never scored, any variant
    records.push_back({{{Two, 1}, {user, 0}}, 0, 1});                            // a user grapheme second
    records.push_back({.ids = {{user, 0}, {One, 0}}, .divisor = 0, .kind = 0});  // never looked up
    // The records now stand like this: 0 is the sound one, 1 its double with divisor 0, 2 the one
    // for any variant of "2", 3 and 4 are the fixture's second and third, and 5 and 6 name the
    // user grapheme. The indexes below count on this order.
    Write();
    const CRasterFile read = ReadRasterFile(pts);
    EXPECT_EQ(read.diffPatterns, records);
    const CRasterPatterns patterns(u"Normal", read);
    const CRasterDiffPatterns& found = patterns.DiffPatterns();
    EXPECT_EQ(found.Find({One, 0}, {Two, 1}), &found.Records()[0]);
    EXPECT_EQ(found.Find({One, 0}, {Two, -1}), &found.Records()[2]);
    EXPECT_EQ(found.Find({Two, 1}, {user, 0}), &found.Records()[5]);
    EXPECT_EQ(found.Find({user, 0}, {One, 0}), nullptr);
    const CRecVariant one{.flags = RVF_Raster, .grapheme = One, .raster = {0, 10, 0}};
    const CRecVariant any{.flags = RVF_Raster, .grapheme = Two, .raster = {0, 30, -1}};
    EXPECT_EQ(RasterDiffScore(patterns, one, any, std::vector<uint8_t>(196)), NoScore);

    // A selected group's records must be sound, while those of a group that is not walked are not looked at.
    CPatternList selection(CGridSet{One, Two, Three});
    EXPECT_EQ(ErrorOf(pts, &selection), Corrupted);
    // Without variant 0 of "1" its group is not walked, so the zero divisors in records 1 and 2 no
    // longer matter. Records 5 and 6 name a grapheme that is not selected, which leaves record 4.
    selection.excludedIds = {{One, 0}};
    EXPECT_EQ(ReadRasterFile(pts, &selection).diffPatterns, std::vector({records[4]}));
}

/// A raster record as it stands in the area: its second pattern, bias, divisor 1, kind 0 and the bytes of its terms.
std::vector<uint8_t> StoredRasterRecord(CPatternId second, int16_t bias, std::span<const uint8_t> terms = {}) {
    Cvx::CArchive record = Cvx::CArchive::ForStoring();
    second.Write(record);
    for (const int16_t field : {bias, int16_t{1}, int16_t{0}})
        record.Write<int16_t>(field);
    record.Write<uint8_t>(0);
    // A term is two bytes long, and the record without terms is 12: four for the second pattern,
    // six for the three fields and two for the last bytes.
    record.Write<uint8_t>(static_cast<uint8_t>(terms.size() / 2));
    record.WriteArray<uint8_t>(terms);
    return record.Bytes();
}

// The groups of a selected read may begin anywhere from the end of the records kept so far to the end of the area,
// and their records may run past the next group's offset. A group that begins within the kept records, or a record
// that runs past the area, is damage.
TEST_F(PatternFiles, RasterGroupsAreReadWhereverTheirOffsetsPoint) {
    // The records a, b and c are 12 bytes long each. `holdingC` carries the bytes of c as six
    // terms, so it is 24 bytes long, and a group that begins at offset 12 reads c out of its
    // middle.
    const std::vector<uint8_t> a = StoredRasterRecord({Three, 0}, 1), b = StoredRasterRecord({Three, 0}, 2),
                               c = StoredRasterRecord({Three, 0}, 3), holdingC = StoredRasterRecord({Three, 5}, 4, c);
    std::vector<uint8_t> abc = a;
    abc.insert(abc.end(), b.begin(), b.end());
    abc.insert(abc.end(), c.begin(), c.end());
    const std::vector<uint8_t> cutShort(abc.begin(), abc.begin() + 18);
    // In the first case the group at 24 would end at the next offset, 12, and holds nothing; the
    // last group runs from 12 to the end and gives the biases 2 and 3. With `holdingC`, the record
    // at 0 runs past offset 12. If it is left out, the group at 12 yields bias 3; if it is kept,
    // that group begins within kept bytes and is refused. An offset of 40 lies beyond the 36 bytes
    // of the area, which is damage even for a group that is not selected.
    const struct {
        std::vector<uint8_t> area;
        std::vector<std::pair<CPatternId, uint32_t>> groups;
        std::vector<CPatternId> excluded;
        std::string outcome;  // the biases of the kept records, or the error
        bool selects = true;
    } cases[] = {
        {abc, {{{One, 0}, 0}, {{One, 1}, 24}, {{Two, 0}, 12}}, {{One, 0}}, "2 3"},
        {abc, {{{One, 1}, 0}, {{Two, 0}, 12}, {{Two, 1}, 6}}, {{One, 0}}, Corrupted},
        {holdingC, {{{One, 1}, 0}, {{Two, 0}, 12}}, {{Three, 5}}, "3"},
        {holdingC, {{{One, 1}, 0}, {{Two, 0}, 12}}, {}, Corrupted},
        {cutShort, {{{Two, 0}, 0}}, {}, Corrupted},
        {cutShort, {{{Two, 0}, 0}}, {{Two, 0}}, ""},
        {abc, {{{Two, 0}, 40}}, {{Two, 0}}, Corrupted},
        // Groups of user graphemes are never looked up, so their order among themselves is no damage.
        {abc, {{{One, 0}, 0}, {{FirstUserGrapheme + 1, 0}, 12}, {{FirstUserGrapheme, 0}, 24}}, {}, "1 2 3", false},
        {abc, {{{FirstUserGrapheme, 0}, 0}, {{One, 0}, 12}}, {}, Corrupted, false},
        // Out of order, the file is damage for a selected read too, before the selection indexes it.
        {abc, {{{Two, 0}, 0}, {{One, 0}, 12}, {{Three, 0}, 24}}, {}, Corrupted},
    };
    for (size_t index = 0; index < std::size(cases); index++) {
        const auto& [area, groups, excluded, outcome, selects] = cases[index];
        // Written without differential records first, so that the file has no such section and the
        // one built by hand can be put in.
        files.raster.diffPatterns.clear();
        Write();
        std::vector<uint8_t> bytes = Cvx::ReadFile(pts);
        Cvx::CArchive section = Cvx::CArchive::ForStoring();
        section.Write<int32_t>(static_cast<int32_t>(area.size()));
        section.WriteArray<uint8_t>(area);
        section.Write<uint32_t>(static_cast<uint32_t>(groups.size()));
        for (const auto& [first, offset] : groups) {
            first.Write(section);
            section.Write<uint32_t>(offset);
        }
        // The weight table ends the file: a count of four bytes and eight bytes for each point.
        // The section has to stand directly before it, so its place is counted from the end.
        const size_t weightsSize = sizeof(int32_t) + 2 * sizeof(int32_t) * files.raster.weights.Points().size();
        bytes.insert(bytes.end() - static_cast<ptrdiff_t>(weightsSize), section.Bytes().begin(), section.Bytes().end());
        bytes[16] |= 1;  // the header's mark of a differential section
        Cvx::WriteFile(pts, bytes);

        CPatternList selection(CGridSet{One, Two, Three});
        selection.excludedIds = excluded;
        std::string biases;
        const std::string error = RaisedError([&] {
            for (const CRasterDiffPattern& record : ReadRasterFile(pts, selects ? &selection : nullptr).diffPatterns)
                biases += (biases.empty() ? "" : " ") + std::to_string(record.bias);
        });
        EXPECT_EQ(error.empty() ? biases : error, outcome) << index;
    }
}

TEST_F(PatternFiles, OnlyTheItalicRecordThatIsScoredMustBeSound) {
    // The grapheme has to be defined while the file is read, or its record would be refused for
    // that reason alone. Definitions outlast the fixture, so the test collects them at the end.
    const Grapheme user = AddUserGrapheme(CLetterString("c t"), 0);
    const CDiffPattern broken{.constant = 1, .divisor = 0, .isDisabled = false};
    const CDiffPattern sound{.constant = 3, .divisor = 1, .isDisabled = false};
    italic.patterns = {{broken, One}, {sound, One}, {broken, user}};
    Write();
    const CItalicDiffFile read = ReadItalicDiffFile(pdi);
    EXPECT_EQ(read, italic);
    const CItalicDiffPatterns patterns(read);
    const CGraphImage graph(RenderPiece("2"), false);
    // The later of the two records of "1" is the one scored: 3 * 100 / 1 = 300. The broken one
    // before it is never used, until the swap below makes it the later one.
    EXPECT_EQ(patterns.Compare({.grapheme = One}, {}, {graph}), 300);
    EXPECT_EQ(patterns.Compare({.grapheme = user}, {}, {graph}), NoScore);

    std::swap(italic.patterns[0], italic.patterns[1]);
    Write();
    EXPECT_EQ(ErrorOf(pdi), Corrupted);
    CollectUserGraphemes();
}

TEST_F(PatternFiles, AnOmnifontRecordThatNoLookupFindsNeedNotBeSound) {
    std::vector<COmnifontDifPattern>& records = files.omnifont.diffPatterns;
    const CDiffPattern sound = records[0];
    CDiffPattern broken = sound;
    broken.divisor = 0;
    // Only the first run of records of a second grapheme is searched, and a greater second grapheme ends the search:
    // only the first record is in reach.
    records = {{sound, {{One, 1}, {Three}}}, {sound, {{One}, {Two}}}, {broken, {{One, 0}, {Three}}}};
    Write();
    const COmnifontFile read = ReadOmnifontFile(pat);
    EXPECT_EQ(read.diffPatterns, records);
    const COmnifontDifPatterns found(read.diffPatterns);
    // Variant 1 matches record 0. For variant 0 the run of "3" is already over at record 1, so the
    // broken record 2 is not reached. The search for "2" stops at record 0, whose second grapheme
    // is greater.
    EXPECT_EQ(found.Find({One, 1}, {Three, 0}), 0);
    EXPECT_EQ(found.Find({One, 0}, {Three, 0}), -1);
    EXPECT_EQ(found.Find({One, 0}, {Two, 4}), -1);

    // A subset puts the records in order, and there the broken one is found.
    CPatternList selection(CGridSet{One, Two, Three});
    selection.excludedIds = {{Two, 1}};
    EXPECT_EQ(RaisedError([&] { COmnifontPatterns(u"Normal", read).CreateSubset(&selection); }), Corrupted);
    // So is it when an earlier record that covers it is not there.
    records = {{sound, {{One}, {Three}}}, {broken, {{One, 0}, {Three}}}};
    Write();
    EXPECT_EQ(ReadOmnifontFile(pat).diffPatterns, records);
    records.erase(records.begin());
    Write();
    EXPECT_EQ(ErrorOf(pat), Corrupted);
}

TEST_F(PatternFiles, RasterRecordsThatASelectionDropsNeedNotBeInOrder) {
    const Grapheme user = AddUserGrapheme(CLetterString("c t"), 0);
    // The swap puts a record of "3" first and one of "1" last, which is out of order for a full
    // read. The two records of "2" keep their places at 2 and 3, and they are all that the
    // selection takes.
    std::swap(files.raster.patterns[0], files.raster.patterns[5]);
    files.raster.patterns[4].id.grapheme = user;
    Write();
    EXPECT_EQ(ErrorOf(pts), Corrupted);
    const CPatternList selection(CGridSet{Two});
    const CRasterFile kept = ReadRasterFile(pts, &selection);
    EXPECT_EQ(kept.patterns, std::vector(files.raster.patterns.begin() + 2, files.raster.patterns.begin() + 4));
    // Every record must still name a defined grapheme.
    CollectUserGraphemes();
    EXPECT_EQ(ErrorOf(pts, &selection), Corrupted);
}

TEST_F(PatternFiles, TwoRecordsOfOneIdAreBothKeptAndSelectedTogether) {
    const CPatternId twice = files.omnifont.patterns[0].id;
    // Records 0 and 1 now share one id, so an id does not single out a record: both count for the
    // grapheme, and excluding the id removes both.
    files.omnifont.patterns[1].id = twice;
    files.raster.patterns[1].id = files.raster.patterns[0].id;
    Write();
    EXPECT_EQ(ReadOmnifontFile(pat), files.omnifont);
    EXPECT_EQ(ReadRasterFile(pts), files.raster);

    CPatternList selection(CGridSet{twice.grapheme});
    EXPECT_EQ(COmnifontPatterns(u"Normal", ReadOmnifontFile(pat, &selection)).Core().CountOf(twice.grapheme), 2);
    selection.excludedIds = {twice};
    EXPECT_FALSE(COmnifontPatterns(u"Normal", ReadOmnifontFile(pat, &selection)).HasPatterns(twice.grapheme));
}

TEST_F(PatternFiles, SelectionsAndSubsetsKeepTheSamePatterns) {
    CPatternList selection(CGridSet{One, Three});
    // Without variant 1 of "1" its omnifont record with "3" goes as well, and the other one needs
    // "2", so none is left. Of the raster records only the second stays, which pairs variant 0 of
    // "1" with "3".
    selection.excludedIds = {{One, 1}};
    const COmnifontPatterns omnifont(u"Normal", ReadOmnifontFile(pat, &selection));
    EXPECT_EQ(omnifont.Core().CountOf(One), 1);
    EXPECT_FALSE(omnifont.HasPatterns(Two));
    EXPECT_TRUE(omnifont.DiffPatterns().Records().empty());
    EXPECT_EQ(ReadRasterFile(pts, &selection).diffPatterns, std::vector({files.raster.diffPatterns[1]}));

    selection.excludedIds.clear();
    const auto subset = COmnifontPatterns(u"Normal", files.omnifont).CreateSubset(&selection);
    EXPECT_EQ(static_cast<COmnifontPatterns&>(*subset).DiffPatterns().Records(),
              std::vector({files.omnifont.diffPatterns[1]}));
    // A null selection keeps what the set holds, so the subset of a subset has the graphemes of
    // the first selection. Sets of all three kinds must report exactly the selected graphemes.
    for (const auto& set :
         {subset->CreateSubset(nullptr), CRasterPatterns(u"Normal", files.raster).CreateSubset(&selection),
          CItalicDiffPatterns(italic).CreateSubset(&selection)}) {
        CGridSet graphemes;
        set->GetGraphemes(graphemes);
        EXPECT_EQ(graphemes, selection.graphemes);
    }
}

TEST_F(PatternFiles, BadHeadersAreNamed) {
    // Offset 40 is the first word after the omnifont header and counts the patterns. A negative
    // count is refused as damage, while INT32_MAX passes that check and fails in the archive,
    // where the bytes run out. Offset 28 holds the omnifont version.
    const struct {
        std::string path;
        size_t offset;
        int32_t value;
        std::string error;
    } cases[] = {{pat, 0, 1, Corrupted},     {pat, 4, 14, Incompatible}, {pat, 20, -1, Corrupted},
                 {pat, 28, 5, Incompatible}, {pat, 40, -1, Corrupted},   {pat, 40, INT32_MAX, "ERR_BAD_ARCHIVE"},
                 {pts, 4, 8, Incompatible},  {pts, 24, 1, Incompatible}, {pts, 44, 33, Incompatible},
                 {pts, 8, -1, Corrupted},    {pdi, 4, 2, Incompatible},  {pdi, 12, -1, Corrupted}};
    for (const auto& [path, offset, value, error] : cases) {
        // Restores the sound files, so that a round sees one bad field and not those of the rounds
        // before.
        Write();
        Patch(path, offset, value);
        EXPECT_EQ(ErrorOf(path), error) << path << " at " << offset;
    }
}

// Scaling about the centre puts it in the middle of each side, which a side of one has not.
TEST_F(PatternFiles, ARasterGeometryScaledAboutTheCentreNeedsSidesOfTwo) {
    // Offsets within the 16 bytes of geometry that follow the 40 byte raster header.
    constexpr size_t Rows = 40, Width = 44, Options = 48;
    const auto keepCentre = static_cast<int32_t>(ScalingOption::KeepCentre);
    Write();
    Patch(pts, Options, keepCentre);
    // With the sides as trained the option is accepted, so the refusals below come from the side
    // of 1 and not from the option.
    EXPECT_EQ(ReadRasterFile(pts).geometry.options, static_cast<uint32_t>(keepCentre));
    for (const size_t side : {Rows, Width}) {
        Write();
        Patch(pts, Options, keepCentre);
        Patch(pts, side, 1);
        EXPECT_EQ(ErrorOf(pts), Incompatible) << side;
    }
}

TEST_F(PatternFiles, RecordsThatCouldNotBeUsedAreRefusedAtLoad) {
    // One fault for each entry, made in memory by a lambda that changes the fixture's contents.
    // The variant 40000 does not fit 16 signed bits and becomes -25536. The user grapheme is not
    // defined here. The direction 4 and the pixel 196 lie one past the highest valid value.
    const std::pair<std::string, std::function<void()>> faults[] = {
        {pat, [&] { std::swap(files.omnifont.patterns[0], files.omnifont.patterns[5]); }},
        {pat, [&] { files.omnifont.patterns[1].id.variant = static_cast<int16_t>(40000); }},
        {pat, [&] { files.omnifont.patterns[5].id.grapheme = FirstUserGrapheme; }},
        {pat,
         [&] {
             // A single point is too short a table once a pattern is weighed by it. The next test
             // shows that the same table loads when there are no patterns.
             files.omnifont.weights = {{0, 55}};
         }},
        {pat, [&] { files.omnifont.diffPatterns[0].divisor = 0; }},
        {pat, [&] { files.omnifont.diffPatterns[0].terms[0].feature.direction = DiffDirection{4}; }},
        {pts, [&] { std::swap(files.raster.patterns[0], files.raster.patterns[5]); }},
        {pts, [&] { files.raster.diffPatterns[0].terms[0].pixel = 196; }},
        {pdi, [&] { italic.patterns[0].terms[0].feature.type = DiffFeatureType{11}; }},
    };
    // The faults would otherwise add up, and a later one could pass because of an earlier one. The
    // copy is put back before each is made.
    const auto sound = std::pair(files, italic);
    for (const auto& [path, spoil] : faults) {
        std::tie(files, italic) = sound;
        spoil();
        Write();
        EXPECT_EQ(ErrorOf(path), Corrupted) << &path - &faults[0].first;
    }
}

TEST_F(PatternFiles, AnOmnifontWeightTableThatNoRecordLeadsToMayBeShort) {
    // Without records of the marks weighed by position, nothing reads their table; without records, nothing reads
    // the main one.
    files.omnifont.punctuationWeights = {};
    Write();
    EXPECT_EQ(ReadOmnifontFile(pat).punctuationWeights, CWeightTable{});
    COmnifontFile empty;
    empty.weights = {{0, 55}};
    WriteOmnifontFile(pat, empty);
    EXPECT_EQ(ReadOmnifontFile(pat).weights, empty.weights);

    std::vector<CFeaturePattern>& records = files.omnifont.patterns;
    records.push_back({.id = {"."_grapheme, 0}});
    // The new record has to be brought into grapheme order. Left at the end it could raise the
    // same error for its place, and the test would say nothing about the weight table.
    std::ranges::stable_sort(records, {}, [](const CFeaturePattern& record) { return record.id.grapheme; });
    Write();
    EXPECT_EQ(ErrorOf(pat), Corrupted);
    const CPatternList withoutMarks(CGridSet{One, Two, Three});
    EXPECT_EQ(ReadOmnifontFile(pat, &withoutMarks).punctuationWeights, CWeightTable{});
}

TEST_F(PatternFiles, DiffPatternsOfUserGraphemesAreKeptButNeverAskedFor) {
    const Grapheme user = AddUserGrapheme(CLetterString("c t"), 0);
    std::vector<COmnifontDifPattern>& records = files.omnifont.diffPatterns;
    const CDiffPattern scored = records[0];
    records.push_back({scored, {{Two}, {user}}});
    records.push_back({scored, {{user}, {One}}});
    Write();
    COmnifontDifPatterns read(ReadOmnifontFile(pat).diffPatterns);
    EXPECT_EQ(read.Records(), records);
    // Having the user grapheme second is no hindrance to a lookup, having it first is: record 2 is
    // found, record 3 is not.
    EXPECT_EQ(read.Find({Two, 0}, {user, 0}), 2);
    EXPECT_EQ(read.Find({user, 0}, {One, 0}), -1);
    // `Add` answers the index of the record that already holds the pair, here 3. For a new pair it
    // appends a record, so the four records become five.
    EXPECT_EQ(read.Add({{user}, {One}}), 3);
    EXPECT_EQ(read.Add({{user}, {Two}}), 4);
    EXPECT_EQ(read.Records().size(), 5u);
    CollectUserGraphemes();
}

TEST_F(PatternFiles, OldOmnifontVersionsAreUpgraded) {
    // Emptied so that what follows the pair model has a known length. Its ten bytes then stand
    // from 54 to 44 bytes before the end, where they are cut out, as the versions tried below are
    // read without them.
    files.omnifont = {};
    const CDiffPattern constantOnly{.constant = 1, .divisor = 1, .isDisabled = false};
    files.omnifont.diffPatterns = {{constantOnly, {{One}, {Two}}}, {constantOnly, {{One, 1}, {Three}}}};
    Write();
    std::vector<uint8_t> bytes = Cvx::ReadFile(pat);
    bytes.erase(bytes.end() - 54, bytes.end() - 44);  // The pair model.
    Cvx::WriteFile(pat, bytes);
    // Version 2 still scales constants, version 1 also drops pairs of single variants; a negative version is no
    // old one.
    const struct {
        int32_t version;
        bool isScaled;
        bool dropsVariants;
    } cases[] = {{1, true, true}, {2, true, false}, {-1, false, false}};
    // The same bytes are read under three version numbers, since `Patch` changes nothing else.
    // Under 1 and 2 the constant 1 with divisor 1 becomes 240 with divisor 100. The second record
    // names variant 1 of "1", so version 1 disables it as well. For want of a stored pair model
    // the default one is expected.
    for (const auto& [version, isScaled, dropsVariants] : cases) {
        Patch(pat, 28, version);
        const COmnifontFile old = ReadOmnifontFile(pat);
        EXPECT_EQ(old.diffPatterns[0].constant, isScaled ? 240 : 1) << version;
        EXPECT_EQ(old.diffPatterns[0].divisor, isScaled ? 100 : constantOnly.divisor) << version;
        EXPECT_EQ(old.diffPatterns[1].isDisabled, dropsVariants) << version;
        EXPECT_EQ(old.pairModel, CPairModel());
    }
}

/// An old raster file of the records given, each as the record of `files` it stands for.
void WriteOldRasterFile(const std::string& path, const CRasterFile& contents, std::span<const CRasterPattern> records) {
    // The old layout has no geometry block and no differential section: the ten words of the
    // header are followed at once by the pattern records and then by the weights. A record is
    // stored with gaps, filled with zeros here.
    Cvx::CArchive archive = Cvx::CArchive::ForStoring();
    for (const int32_t field : {0x53B46, 6, 6, 0, 0x8, 0, 0, 0, 0, 0})
        archive.Write<int32_t>(field);
    for (const CRasterPattern& record : records) {
        record.id.Write(archive);
        WriteZeros(archive, 2);
        archive.Write<int16_t>(record.base);
        archive.Write<int32_t>(record.scale);
        archive.Write<uint8_t>(record.quality);
        WriteZeros(archive, 15);
        archive.WriteArray<uint8_t>(record.sums);
        WriteZeros(archive, 2);
    }
    contents.weights.Write(archive);
    archive.SaveToFile(path);
}

TEST_F(PatternFiles, OldRasterRecordsAreSortedAndGetThresholds) {
    // Written in reverse, so the reader must sort the records to give back the order of the
    // fixture. A new file in this state would be refused.
    WriteOldRasterFile(pts, files.raster, std::vector(files.raster.patterns.rbegin(), files.raster.patterns.rend()));
    EXPECT_EQ(ReadRasterFile(pts), (CRasterFile{files.raster.geometry, files.raster.patterns}));
    // Hits the scale of the first record: 40 bytes of header, four of id, two of zeros and two of
    // base come before it.
    Patch(pts, 48, 1);
    EXPECT_EQ(ErrorOf(pts), Corrupted);
}

TEST_F(PatternFiles, DiffRecordsThatNoLookupAsksForLoadAsTheyStand) {
    CDiffPattern broken = files.omnifont.diffPatterns[0];
    broken.divisor = 0;
    // A pair is asked with the lower grapheme first, so a record that starts with the higher is never scored.
    files.omnifont.diffPatterns.push_back({broken, {{Three}, {One}}});
    std::vector<CRasterDiffPattern>& raster = files.raster.diffPatterns;
    raster.push_back({{{Three, 0}, {One, 0}}, 5, 0});
    // Nor does a raster reading carry a pattern of any variant.
    raster.insert(raster.begin(), {{{One, CPatternId::AnyVariant}, {Two, 1}}, 5, 0});
    Write();
    EXPECT_EQ(ReadOmnifontFile(pat).diffPatterns, files.omnifont.diffPatterns);
    EXPECT_EQ(ReadRasterFile(pts).diffPatterns, raster);
    // In reach, the same records are damage.
    std::swap(files.omnifont.diffPatterns.back().ids.first, files.omnifont.diffPatterns.back().ids.second);
    std::ranges::swap(raster.back().ids.first, raster.back().ids.second);
    // Left at the end, the turned raster record would stand behind the first group of variant 0 of
    // "1". At the front it forms that group itself, where a lookup reads it.
    std::ranges::rotate(raster, raster.end() - 1);
    Write();
    EXPECT_EQ(ErrorOf(pat), Corrupted);
    EXPECT_EQ(ErrorOf(pts), Corrupted);
}

TEST_F(PatternFiles, OmnifontRecordsOfPatternsThatTheFileLacksLoadAsTheyStand) {
    CDiffPattern broken = files.omnifont.diffPatterns[0];
    broken.divisor = 0;
    // Found by a lookup, but never scored: only this set's patterns give a reading the omnifont block that a pair
    // needs, and the file has no fifth variant of "1" and no "4".
    std::vector<COmnifontDifPattern>& records = files.omnifont.diffPatterns;
    // Put first, the record still leaves the others in reach, as the unchanged result of the read
    // shows; its zero divisor is passed over because no pattern of the file has variant 5.
    records.insert(records.begin(), {broken, {{One, 5}, {Two}}});
    records.push_back({broken, {{Three}, {"4"_grapheme}}});
    Write();
    EXPECT_EQ(ReadOmnifontFile(pat).diffPatterns, records);
    // Of a variant that the file has, the same record is damage.
    records.front().ids.first.variant = 1;
    Write();
    EXPECT_EQ(ErrorOf(pat), Corrupted);
}

TEST_F(PatternFiles, TheSetOfCharacterPartsRefusesToDecideByItself) {
    // The first record settles its pair with a feature that asks the set of character parts, which that set
    // cannot ask of itself.
    const CSmallPatternsManager manager(files);
    // The name given to the set decides: the same file is refused as "Part" and loads as "Normal".
    EXPECT_EQ(RaisedError([&] { COmnifontPatterns(u"Part").Load(pat, nullptr); }), Corrupted);
    COmnifontPatterns(u"Normal").Load(pat, nullptr);
    // Disabled, the records are never scored.
    for (COmnifontDifPattern& record : files.omnifont.diffPatterns)
        record.isDisabled = true;
    Write();
    COmnifontPatterns(u"Part").Load(pat, nullptr);
}

TEST_F(PatternFiles, ANegativeTermCountReadsNoTerms) {
    // Grapheme 0 names no grapheme, so the first record of each file is dropped; the marked body finds its term count.
    const CDiffPattern marked{.constant = 12345, .divisor = 4321, .isDisabled = false};
    files.omnifont.diffPatterns.insert(files.omnifont.diffPatterns.begin(), {marked, {{0}, {Two}}});
    italic.patterns.insert(italic.patterns.begin(), {marked, 0});
    Write();
    for (const std::string& path : {pat, pdi}) {
        std::vector<uint8_t> bytes = Cvx::ReadFile(path);
        // The marked constant and divisor as they stand in the file, low byte first: 12345 is
        // 0x3039 and 4321 is 0x10E1.
        const uint8_t body[] = {0x39, 0x30, 0xE1, 0x10};
        const auto found = std::ranges::search(bytes, body).begin();
        ASSERT_NE(found, bytes.end()) << path;
        // The count is a 16 bit field 82 bytes after the constant. In the italic record it comes
        // two bytes later, since the grapheme stands before it. Both bytes set to 0xFF make it -1.
        // The marked record has no terms, so reading none leaves the records after it where they
        // are expected.
        const size_t termCount = (found - bytes.begin()) + 82 + (path == pdi ? 2 : 0);
        bytes.at(termCount) = bytes.at(termCount + 1) = 0xFF;
        Cvx::WriteFile(path, bytes);
    }
    EXPECT_EQ(ReadOmnifontFile(pat).diffPatterns,
              std::vector(files.omnifont.diffPatterns.begin() + 1, files.omnifont.diffPatterns.end()));
    EXPECT_EQ(ReadItalicDiffFile(pdi).patterns, std::vector(italic.patterns.begin() + 1, italic.patterns.end()));
}

TEST_F(PatternFiles, ARasterRecordOfAnyVariantIsNamedWithOrWithoutASelection) {
    const CPatternList selection(CGridSet{One, Two}), others(CGridSet{Three});
    // Record 1 belongs to "1". A selection that takes "1" must refuse the variant just as a full
    // read does, while one of "3" alone drops the record and keeps the two of its own. The old
    // layout has to behave in the same way.
    files.raster.patterns[1].id.variant = CPatternId::AnyVariant;
    Write();
    EXPECT_EQ(ErrorOf(pts), Corrupted);
    EXPECT_EQ(ErrorOf(pts, &selection), Corrupted);
    EXPECT_EQ(ReadRasterFile(pts, &others).patterns.size(), 2u);
    WriteOldRasterFile(pts, files.raster, files.raster.patterns);
    EXPECT_EQ(ErrorOf(pts, &selection), Corrupted);
    EXPECT_EQ(ReadRasterFile(pts, &others).patterns.size(), 2u);
}

TEST_F(PatternFiles, WeightsBeyondSixteenBitsAreReadAsTheyStand) {
    // Cut to 16 bits, 70000 would come back as 4464.
    files.raster.weights = {{0, 70000}, {400, 0}};
    Write();
    EXPECT_EQ(ReadRasterFile(pts).weights, files.raster.weights);
}

TEST_F(PatternFiles, RasterGroupsAreReadFromTheirOwnOffsetsAndOnlyReadGroupsMustFit) {
    files.raster.diffPatterns = {{{{One, 0}, {Two, 1}}, 5, 2, 1, 0, {}}};
    Write();
    const std::vector<uint8_t> sound = Cvx::ReadFile(pts);
    // The weights end the file, and before them stands the section to be replaced: four bytes for
    // the size of the area, one record of 12, four for the number of groups and eight for the one
    // group.
    const size_t sectionEnd = sound.size() - 4 - 8 * files.raster.weights.Points().size();
    const size_t section = sectionEnd - (4 + 12 + 4 + 8);
    const Grapheme user = FirstUserGrapheme + 3;
    // Writes 12 bytes and only claims the terms. With a count above 0 the record is thus longer
    // than what is stored, and as the last one it runs past the area.
    const auto record = [](Cvx::CArchive& area, CPatternId second, int termCount = 0) {
        second.Write(area);
        for (const int16_t field : {7, 1, 0})
            area.Write<int16_t>(field);
        area.Write<uint8_t>(0);
        area.Write<uint8_t>(static_cast<uint8_t>(termCount));
    };
    // Puts a section made by hand between the sound start and the sound weights. The header
    // already tells of a differential section, since the file was written with one, and so needs
    // no change.
    const auto withSection = [&](const std::function<void(Cvx::CArchive&)>& writeArea,
                                 std::initializer_list<std::pair<CPatternId, int32_t>> groups) {
        Cvx::CArchive area = Cvx::CArchive::ForStoring(), bytes = Cvx::CArchive::ForStoring();
        writeArea(area);
        bytes.Write<int32_t>(static_cast<int32_t>(area.Position()));
        bytes.WriteArray<uint8_t>(area.Bytes());
        bytes.Write<uint32_t>(static_cast<uint32_t>(groups.size()));
        for (const auto& [first, offset] : groups) {
            first.Write(bytes);
            bytes.Write<int32_t>(offset);
        }
        std::vector<uint8_t> file(sound.begin(), sound.begin() + section);
        file.insert(file.end(), bytes.Bytes().begin(), bytes.Bytes().end());
        file.insert(file.end(), sound.begin() + sectionEnd, sound.end());
        Cvx::WriteFile(pts, file);
    };
    // Reads the file again on each call, so it tells what a lookup finds in the section written
    // last.
    const auto found = [&](CPatternId first, CPatternId second) {
        return CRasterPatterns(u"Normal", ReadRasterFile(pts)).DiffPatterns().Find(first, second) != nullptr;
    };

    // The group of "1" runs from 12 up to 0 and holds nothing; that of "2" holds both records.
    withSection(
        [&](Cvx::CArchive& area) {
            record(area, {Three, 0}), record(area, {Three, 1});
        },
        {{{One, 0}, 12}, {{Two, 0}, 0}});
    EXPECT_EQ(ReadRasterFile(pts).diffPatterns.size(), 2u);
    EXPECT_TRUE(found({Two, 0}, {Three, 1}));
    EXPECT_FALSE(found({One, 0}, {Three, 1}));

    // Stray bytes at the end of a group that no lookup reads, or a record there that runs past the area.
    const std::pair<CPatternId, int32_t> neverRead[] = {
        {{user, 0}, 12}, {{One, 0}, 12}, {{One, CPatternId::AnyVariant}, 12}};
    // The area is 24 bytes long, and its second record claims five terms, ten bytes more than
    // there are. The group of "1" ends at 12, before that record, and no lookup goes to the group
    // that begins there, so one record is read and the rest is passed over.
    for (const auto& [first, offset] : neverRead) {
        withSection(
            [&](Cvx::CArchive& area) {
                record(area, {Two, 1}), record(area, {Three, 0}, 5);
            },
            {{{One, 0}, 0}, {first, offset}});
        EXPECT_EQ(ReadRasterFile(pts).diffPatterns.size(), 1u) << first.grapheme;
        EXPECT_TRUE(found({One, 0}, {Two, 1}));
    }
    // A group whose first pattern is of any variant is never looked up, even when it is the only one.
    withSection([&](Cvx::CArchive& area) { record(area, {Two, 0}, 5); }, {{{One, CPatternId::AnyVariant}, 0}});
    EXPECT_TRUE(ReadRasterFile(pts).diffPatterns.empty());
    // In a group that a lookup reads, the same record would be read out of bounds.
    withSection([&](Cvx::CArchive& area) { record(area, {Two, 1}), record(area, {Three, 0}, 5); }, {{{One, 0}, 0}});
    EXPECT_EQ(ErrorOf(pts), Corrupted);

    // The group of "3" shares the record of that of "1". A selection keeps the records of "1" in place, over which
    // the group of "3" would then be read: a subset of the whole set refuses it as a selected read does, while one
    // that does not keep the records of "1" walks the group of "3" from its offset.
    withSection(
        [&](Cvx::CArchive& area) {
            record(area, {Three, 0});
        },
        {{{One, 0}, 0}, {{Two, 0}, 12}, {{Three, 0}, 0}});
    CRasterPatterns whole(u"Normal");
    whole.Load(pts, nullptr);
    // The offsets are 0, 12 and 0 in an area of 12 bytes. The first group reads 0 to 12, the
    // second would run from 12 to 0 and is empty, and the third reads 0 to 12 again, so the one
    // stored record is held twice.
    ASSERT_EQ(whole.DiffPatterns().Records().size(), 2u);
    const CPatternList overlapping(CGridSet{One, Three}), apart(CGridSet{Two, Three});
    EXPECT_EQ(ErrorOf(pts, &overlapping), Corrupted);
    EXPECT_EQ(RaisedError([&] { whole.CreateSubset(&overlapping); }), Corrupted);
    // A subset made without a selection keeps the knowledge of where its records stood, so cutting
    // it down later is refused in the same way.
    EXPECT_EQ(RaisedError([&] { whole.CreateSubset(nullptr)->CreateSubset(&overlapping); }), Corrupted);
    const auto subset = whole.CreateSubset(&apart);
    EXPECT_EQ(static_cast<const CRasterPatterns&>(*subset).DiffPatterns().Records(),
              ReadRasterFile(pts, &apart).diffPatterns);
}

TEST_F(PatternFiles, TheErrorsOfASubsetNameTheFileOfItsRecords) {
    // In both files the broken record is out of reach, so they load whole. The error comes only
    // when a subset regroups the records, when no file is being read any more, and it must still
    // name the path that `Load` was given.
    std::vector<CRasterDiffPattern>& raster = files.raster.diffPatterns;
    raster[0].repeatsGroup = true;
    raster[0].divisor = 0;
    CDiffPattern broken = files.omnifont.diffPatterns[1];
    broken.divisor = 0;
    files.omnifont.diffPatterns = {{files.omnifont.diffPatterns[0], {{One, 1}, {Three}}},
                                   {files.omnifont.diffPatterns[0], {{One}, {Two}}},
                                   {broken, {{One, 0}, {Three}}}};
    Write();
    const CSmallPatternsManager manager(files);
    CPatternList selection(CGridSet{One, Two, Three});
    CRasterPatterns rasterSet(u"Normal");
    rasterSet.Load(pts, nullptr);
    COmnifontPatterns omnifontSet(u"Normal");
    omnifontSet.Load(pat, nullptr);
    // Gives the full text of the error, not just its name. If nothing is raised the text is empty,
    // and the search for the path in it fails the test.
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const Cvx::CCheckException& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_NE(message([&] { rasterSet.CreateSubset(&selection); }).find(pts), std::string::npos);
    selection.excludedIds = {{Two, 1}};
    EXPECT_NE(message([&] { omnifontSet.CreateSubset(&selection); }).find(pat), std::string::npos);
}

TEST_F(PatternFiles, DamagedFilesRaiseANamedErrorOrWork) {
    const CMetricImage piece = RenderPiece("2");
    const CGraphImage graph(piece, false);
    const COmnifontFeatures features = FeaturesOf(piece);
    // Loads the one damaged file beside the sound contents of the others and puts the result to
    // work, since a fault that gets past the reader would show only in classifying. The italic
    // file is not part of the manager, so it is only built into a set and asked for a grapheme.
    const auto use = [&](const std::string& path) {
        CSmallPatternFiles loaded = files;
        if (path == pat)
            loaded.omnifont = ReadOmnifontFile(path);
        else if (path == pts)
            loaded.raster = ReadRasterFile(path);
        else
            CItalicDiffPatterns(ReadItalicDiffFile(path)).HasPatternsFor(One);
        CSmallPatternsManager manager(loaded);
        const CRLEImage comparison = manager.Raster().MakeComparisonImage(piece);
        CRecVariantList list;
        manager.Raster().Classify(piece, comparison, list, PositionMark::None, true);
        manager.Omnifont().Classify(features, graph, list, PositionMark::None, true);
        // Puts in the pair that the differential records are about, even if the damaged sets have
        // read nothing.
        list.Append(One);
        list.Append(Three);
        list.Normalize(0);
        manager.Omnifont().ApplyDiffPatterns({features, piece, graph, comparison}, list);
    };
    // The fixed seed repeats the same damage on each run, so a failure can be reproduced.
    Cvx::CRandom random(5);
    for (const std::string& path : {pat, pts, pdi}) {
        const std::vector<uint8_t> sound = Cvx::ReadFile(path);
        for (int round = 0; round < 150; round++) {
            std::vector<uint8_t> bytes = sound;
            const auto anywhere = [&] { return random.Between(0, static_cast<int>(sound.size()) - 1); };
            // One round in five, 30 of the 150 for each file, also cuts the file short. A cut file
            // lacks at least its last byte and must raise an error; one with changed bytes alone
            // may also load and work.
            const bool truncates = round % 5 == 0;
            for (int change = 0; change < 6; change++)
                bytes[anywhere()] = static_cast<uint8_t>(random.Next());
            if (truncates)
                bytes.assign(sound.begin(), sound.begin() + anywhere());
            Cvx::WriteFile(path, bytes);
            const std::string error = RaisedError([&] { use(path); });
            EXPECT_TRUE(!truncates || !error.empty());
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
