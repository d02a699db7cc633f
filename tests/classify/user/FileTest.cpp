#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "classify/user/PatternFileFormat.h"
#include "classify/user/TaughtPatterns.h"
#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Archive.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

using Bytes = std::vector<uint8_t>;

/// A record written by hand: a 4 by 4 image, by default with white cells all over.
struct CRecord {
    Grapheme grapheme = "a"_grapheme;
    CLetterString letters;
    std::vector<int32_t> itemWords = {0, 0, 0, 0};
    int imageWidth = 4;
    int imageHeight = 4;
    /// Of the image and of the raster both.
    int base = 4;
    int rasterWidth = 4;
    int rasterHeight = 4;
    int margin = 3;
    /// When set, the margin above and below; `margin` is then the one left and right.
    std::optional<int> marginY;
    int samples = 1;
    int step = -1;
    /// When not empty, the step of each row in place of `step`.
    std::vector<int> rowSteps;
    /// The cells are then black in every sample and white in every sample by turns, from black in each row.
    bool alternates = false;
    /// The cells are then black in every sample within the margins and white in every sample in them.
    bool inkedInside = false;
    /// When set, the cells are white in every sample left of this column and black in every sample from it on.
    std::optional<int> blackFrom;
    int score = 100;
};

Bytes FileOf(int subVersion, const std::vector<CRecord>& records, const std::vector<int32_t>& tail = {1, 300}) {
    Cvx::CArchive file = Cvx::CArchive::ForStoring();
    file.WriteBytes("HCAC", 4);
    file.WriteArray<int32_t>(std::array{7, 0, static_cast<int>(records.size()), subVersion, 0, 0, 0});
    if (subVersion >= 4)
        file.WriteString("banner");
    for (const CRecord& record : records) {
        const int marginY = record.marginY.value_or(record.margin);
        file.Write<int16_t>(record.grapheme);
        if (record.grapheme == 0 || subVersion >= 3) {
            file.Write<uint8_t>(static_cast<uint8_t>(record.letters.size()));
            file.WriteArray<Letter>(record.letters);
        }
        file.WriteArray<int32_t>(record.itemWords);
        file.WriteArray<int32_t>(std::array{record.imageWidth, record.imageHeight, record.base, record.rasterWidth,
                                            record.rasterHeight, record.base, record.margin, marginY, record.samples,
                                            record.score});
        const int width = record.rasterWidth + 2 * record.margin, height = record.rasterHeight + 2 * marginY;
        for (int y = 0; y < height; ++y) {
            int entry = record.alternates ? -(record.samples / 2) : 0;
            file.Write<int16_t>(static_cast<int16_t>(entry));
            for (int x = 0; x < width; ++x) {
                const bool isInside =
                    x >= record.margin && x < width - record.margin && y >= marginY && y < height - marginY;
                if (record.alternates)
                    entry += x % 2 == 0 ? record.samples : -record.samples;
                else if (record.blackFrom)
                    entry += x >= *record.blackFrom ? record.samples : -record.samples;
                else
                    entry += record.inkedInside        ? (isInside ? record.samples : -record.samples)
                             : record.rowSteps.empty() ? record.step
                                                       : record.rowSteps[y];
                file.Write<int16_t>(static_cast<int16_t>(entry));
            }
        }
    }
    if (subVersion >= 5)
        file.WriteArray<int32_t>(tail);
    return file.Bytes();
}

class UserPatternFile : public testing::Test {
protected:
    CCache cache;
    std::vector<std::string> messages;
    std::vector<Cvx::MessageIcon> icons;
    bool agrees = true;

    UserPatternFile() {
        Cvx::SetWarningSink([](std::string_view) {});
        Cvx::SetMessageBoxHandler([this](std::string_view text, Cvx::MessageButtons buttons, Cvx::MessageIcon icon) {
            using enum Cvx::MessageAnswer;
            messages.emplace_back(text);
            icons.push_back(icon);
            return buttons == Cvx::MessageButtons::YesNo ? (agrees ? Yes : No) : (agrees ? Ok : Cancel);
        });
    }
    ~UserPatternFile() override {
        Cvx::SetWarningSink({});
        Cvx::SetMessageBoxHandler({});
    }

    void Load(Bytes bytes) {
        messages.clear();
        icons.clear();
        Cvx::CArchive archive = Cvx::CArchive::FromBytes(std::move(bytes), "file");
        cache.Serialize(archive);
    }
    static Bytes Stored(CCache& patterns) {
        Cvx::CArchive archive = Cvx::CArchive::ForStoring();
        patterns.Serialize(archive);
        return archive.Bytes();
    }
    static Bytes TrainedFile() {
        CCache trained;
        Teach(trained, "a.");
        Teach(trained, "e", SampleKind::Strong);
        // A style bit above the sixteen that readings carry must survive a load and a save.
        const CTrainingItem ligature{AddUserGrapheme(CLetterString("r n"), 0), PositionMark::Superscript, 0,
                                     CLetterString("r n"), RVS_Bold | 0x10000u};
        trained.AddPattern(RenderPiece("rn"), ligature, nullptr, SampleKind::Taught, 0);
        trained.AddResolution(300);
        return Stored(trained);
    }
    CLetterString LettersOfFirst() {
        return PrimaryGridMaps(0).Strings(cache.Patterns().front().Item().grapheme)[0].letters;
    }
};

TEST_F(UserPatternFile, KeepsTrainedPatternsAndTheirLigatures) {
    const Bytes file = TrainedFile();
    EXPECT_FALSE(IsValidGrapheme(FirstUserGrapheme));
    Teach(cache, "m");
    Load(file);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(cache.IsModified());
    EXPECT_EQ(cache.PatternCount(), 3);
    EXPECT_EQ(Stored(cache), file);
    EXPECT_EQ(LettersOfFirst(), CLetterString("r n"));

    const CRecVariant reading = BestReading(cache, RenderPiece("rn"));
    EXPECT_TRUE(IsUserGrapheme(reading.grapheme) && reading.Has(RVF_Superscript));
    EXPECT_EQ(reading.style, RVS_Bold);
    EXPECT_EQ(reading.cache.distance, 0);
}

// Learning never raises a score above 32767, but a stored one above it is the user's and is written back as read.
TEST_F(UserPatternFile, KeepsAStoredScoreAsItWas) {
    Load(FileOf(5, {{.score = 40000}, {.grapheme = "e"_grapheme, .score = 0}}));
    ASSERT_EQ(cache.PatternCount(), 2);
    EXPECT_FALSE(cache.IsModified());
    Load(Stored(cache));
    EXPECT_EQ(cache.Patterns().front().Score(), 40000);
    EXPECT_EQ(cache.Patterns().back().Score(), 0);
}

TEST_F(UserPatternFile, ReadsEveryOlderSubVersion) {
    // A negative sub-version was never written, but nothing in it is beyond the earliest reading.
    for (int subVersion = -1; subVersion <= 4; ++subVersion) {
        SCOPED_TRACE(subVersion);
        const auto words = subVersion < 4 ? std::vector{0x1112} : std::vector<int>{1, 1, RVS_Italic, 2};
        Load(FileOf(subVersion, {{"l"_grapheme, {}, words}, {0, CLetterString("r n"), words}}));
        ASSERT_EQ(cache.PatternCount(), 2);
        const CTrainingItem& item = cache.Patterns().front().Item();
        EXPECT_EQ(item.grapheme, subVersion == 0 ? "I"_grapheme : "l"_grapheme);
        EXPECT_EQ(item.scriptPosition, PositionMark::Subscript);
        EXPECT_EQ(item.translationTable, subVersion >= 2 ? 1 : 0);
        EXPECT_EQ(item.styleFlags, subVersion >= 2 ? RVS_Italic : 0);
        EXPECT_EQ(cache.Patterns().back().Item().letters, CLetterString("r n"));
        EXPECT_TRUE(messages.empty() && cache.HasResolutionNear(72) && !cache.IsModified());
    }
}

// "C" is read as "c" in its own right, but as "e" only by resemblance: a pattern of it for "e" is a shape of the
// user's own. "A" stands for "a" in small capitals, and keeps it.
TEST_F(UserPatternFile, KeepsAStandardGraphemeOnlyForLettersThatItStandsFor) {
    ASSERT_FALSE(PrimaryGridMaps(0).HasTranslation("A"_grapheme, CLetterString("a"), false));
    Load(FileOf(
        5,
        {{"C"_grapheme, CLetterString("c")}, {"A"_grapheme, CLetterString("a")}, {"C"_grapheme, CLetterString("e")}}));
    ASSERT_EQ(cache.PatternCount(), 3);
    EXPECT_EQ(cache.Patterns().front().Item().grapheme, "C"_grapheme);
    EXPECT_EQ(cache.Patterns()[1].Item().grapheme, "A"_grapheme);
    const CTrainingItem& resembling = cache.Patterns().back().Item();
    EXPECT_TRUE(IsUserGrapheme(resembling.grapheme));
    EXPECT_EQ(PrimaryGridMaps(0).Strings(resembling.grapheme)[0].letters, CLetterString("e"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(UserPatternFile, DropsDamagedRecordsWithOneMessage) {
    const CRecord damaged[] = {{.itemWords = {3, 0, 0, 0}},
                               {.itemWords = {0, -1, 0, 0}},
                               {.imageWidth = 3},
                               {.margin = 0},
                               {.samples = 0},
                               {.score = -1},
                               {.step = 2}};
    for (const CRecord& record : damaged) {
        Load(FileOf(5, {record, {"e"_grapheme}, record}));
        EXPECT_EQ(NamesOf(cache), "e");
        EXPECT_EQ(messages.size(), 1u);
        // A save would lose them for good, which the set remembers until it is saved.
        EXPECT_TRUE(cache.IsModified() && cache.HasLostRecords());
        // The attributes tell only that the set is modified.
        EXPECT_EQ(cache.GetAttributes(), IUserPattern::ModifiedAttribute);
    }
    Load(FileOf(5, {{0, CLetterString("a SPACE")}, {"e"_grapheme, CLetterString("SPACE")}}));
    EXPECT_EQ(LettersOfFirst(), CLetterString("? ? ?"));
    EXPECT_EQ(cache.Patterns().back().Item().grapheme, "e"_grapheme);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(cache.HasLostRecords());
}

// Letters that no user grapheme can be made for leave their records out, as a lack of free codes does, and only that:
// the set is as saved.
TEST_F(UserPatternFile, ARecordWithoutAGraphemeCodeIsLeftOutAlone) {
    // The maps have room for about 120 strings of the longest that a record holds.
    std::vector<CRecord> records{{"e"_grapheme}};
    for (size_t a = 0; a < 200; a++)
        records.push_back(
            {.grapheme = 0, .letters = CLetterString(a, "a"_letter) + CLetterString(254 - a, "b"_letter)});
    records.push_back({"e"_grapheme});
    Load(FileOf(5, records));
    EXPECT_NE(NamesOf(cache).find("User0"), std::string::npos);
    EXPECT_GT(cache.Patterns().size(), 50u);
    EXPECT_LT(cache.Patterns().size(), 160u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("no room for more new characters"), std::string::npos) << messages[0];
    EXPECT_FALSE(cache.IsModified() || cache.HasLostRecords());
    EXPECT_TRUE(cache.HasResolutionNear(300));
}

// No page is so large and no engine counts so many samples, but such records are whole: they are kept as stored, and
// what compares, teaches, draws or mirrors them holds their numbers.
TEST_F(UserPatternFile, KeepsSizesAndSampleCountsBeyondAnyPages) {
    const CRecord wide{.imageWidth = 40000,
                       .imageHeight = 30,
                       .rasterWidth = 80,
                       .rasterHeight = 30,
                       .margin = 2,
                       .samples = 3,
                       .score = 0};
    CRecord wideWithManySamples = wide, widest = wide;
    wideWithManySamples.samples = 40000;
    widest.imageWidth = INT32_MAX;
    const std::vector<CRecord> records = {wide,
                                          wideWithManySamples,
                                          widest,
                                          {.samples = 40000, .alternates = true},
                                          {.base = INT32_MAX},
                                          {.base = INT32_MIN},
                                          {.imageHeight = 50, .base = INT32_MAX, .rasterHeight = 40},
                                          {.inkedInside = true, .score = INT32_MAX}};
    const Bytes file = FileOf(5, records);
    Load(file);
    ASSERT_EQ(cache.PatternCount(), std::ssize(records));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(cache.IsModified() || cache.HasLostRecords());
    const uint32_t inked = cache.Patterns().back().Serial();
    // The records and the resolutions, after the header and the banner, are saved back as they were read.
    const size_t recordBytes = file.size() - FileOf(5, {}).size() + 8;
    const Bytes stored = Stored(cache);
    ASSERT_GE(stored.size(), recordBytes);
    EXPECT_TRUE(std::equal(file.end() - recordBytes, file.end(), stored.end() - recordBytes));

    // Its grey cells count all samples: the first is black in all 40000.
    const CCachePattern& manySamples = cache.Patterns()[3];
    const CBlackCounts grey = manySamples.Raster().ToGreyImage();
    EXPECT_EQ(grey.MaxValue(), 40000);
    EXPECT_EQ(grey.At(0, 0), 40000);
    EXPECT_EQ(grey.At(1, 0), 0);

    const CMetricImage piece = Block(4, 4);
    CRecVariantList list;
    cache.RecognizeOpenBound(piece, list, ValidGraphemes(), 0);
    BestReading(cache, piece);
    for (const CCachePattern& pattern : cache.Patterns())
        pattern.DrawImage({16, 16});
    // The piece is the last pattern's ink: it confirms that one, whose score stays at the ceiling of learning.
    for (int round = 0; round < 3; ++round)
        cache.AddPattern(piece, {"a"_grapheme}, nullptr, SampleKind::Taught, 0);
    EXPECT_EQ(cache.FindPattern(inked)->Score(), CCachePattern::MaxScore);

    // Mirrored, it is black in every sample where it was before.
    CTrainingItem item = manySamples.Item();
    item.translationTable = 1;
    cache.ChangePattern(manySamples, item);
    const CCachePattern* mirrored = cache.FindPattern(manySamples.Serial());
    ASSERT_NE(mirrored, nullptr);
    const CBlackCounts mirror = mirrored->Raster().ToGreyImage();
    ASSERT_GT(mirror.MaxValue(), 0);
    for (int y = 0; y < mirror.Height(); ++y)
        for (int x = 0; x < mirror.Width(); ++x)
            ASSERT_EQ(mirror.At(x, y), (mirror.Width() - 1 - x) % 2 == 0 ? mirror.MaxValue() : 0) << x << "," << y;
}

// A stored base may lie any distance from a pattern's rows. An image lined up with it there meets none of the ink,
// which a pattern of one black cell in 49 still lies near enough to read: it is 40 from a blank. Lined up anywhere
// else, the base lines lie too far apart, and an overflow there would wrap them near again.
TEST_F(UserPatternFile, ComparesTheStartOfAnImageWithPatternsOfAnyBase) {
    const CRecord dot{.imageWidth = 1, .imageHeight = 1, .rasterWidth = 1, .rasterHeight = 1, .inkedInside = true};
    const CRecord block{.margin = 1, .inkedInside = true};
    struct CCase {
        CRecord record;
        int base;
        std::optional<int16_t> offsetY;
    };
    for (const CCase& test : {CCase{dot, 40000, int16_t{40000 - 1 - 65536}}, CCase{dot, INT32_MIN, int16_t{-1}},
                              CCase{dot, INT32_MAX, int16_t{-2}}, CCase{block, INT32_MIN, std::nullopt}}) {
        CRecord record = test.record;
        record.base = test.base;
        Load(FileOf(5, {record}));
        ASSERT_EQ(cache.PatternCount(), 1);
        const CMetricImage piece = Block(record.imageWidth, record.imageHeight);
        CRecVariantList list;
        cache.RecognizeOpenBound(piece, list, ValidGraphemes(), 0);
        ASSERT_EQ(list.Count(), test.offsetY ? 1 : 0) << test.base;
        if (!test.offsetY)
            continue;
        EXPECT_EQ(list[0].cache.distance, 40);
        EXPECT_EQ(list[0].weight, 54);
        EXPECT_EQ(list[0].cache.offsetX, 3);
        EXPECT_EQ(list[0].cache.offsetY, *test.offsetY) << test.base;
    }
}

// A row of 60000 cells is whole, and kept as stored; but white in its first 20000 and black after, it would climb to
// 40000 mirrored, so a change to the other table is refused by name and leaves the set as it was.
TEST_F(UserPatternFile, KeepsRowsTooWideToMirrorAndRefusesToMirrorThem) {
    const CRecord wide{.imageWidth = 4,
                       .imageHeight = 1,
                       .base = 0,
                       .rasterWidth = 4,
                       .rasterHeight = 1,
                       .margin = 29998,
                       .marginY = 1,
                       .blackFrom = 20000};
    Load(FileOf(5, {wide}));
    ASSERT_EQ(cache.PatternCount(), 1);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(cache.IsModified() || cache.HasLostRecords());
    const CCachePattern& stored = cache.Patterns()[0];
    ASSERT_EQ(stored.Raster().Width(), 60000);
    BestReading(cache, Block(4, 1));

    const int64_t step = cache.ChangeStep();
    CTrainingItem item = stored.Item();
    item.translationTable = 1;
    EXPECT_EQ(RaisedError([&] { cache.ChangePattern(stored, item); }), "ERR_DV_USER_PATTERN_TOO_WIDE_TO_MIRROR");
    EXPECT_EQ(cache.ChangeStep(), step);
    EXPECT_EQ(cache.Patterns()[0].Item().translationTable, 0);
}

// A stored record of 40000 samples, each cell black in half of them, is the same record when it is mirrored or brought
// to other sizes: its count and its steps, which are written back, do not change.
TEST_F(UserPatternFile, MirrorsAndConvertsManySamplesWithoutChangingTheirCounts) {
    const CRecord halfBlack{.samples = 40000, .step = 0};
    CRecord larger = halfBlack;
    larger.imageWidth = larger.imageHeight = 8;
    Load(FileOf(5, {halfBlack, larger}));
    ASSERT_EQ(cache.PatternCount(), 2);
    const CCachePattern& stored = cache.Patterns()[0];
    CTrainingItem item = stored.Item();
    item.translationTable = 1;
    cache.ChangePattern(stored, item);
    for (const CCachePattern& pattern : cache.Patterns()) {
        EXPECT_EQ(pattern.Raster().SampleCount(), 40000);
        EXPECT_TRUE(std::ranges::all_of(pattern.Raster().Entries(), [](int16_t entry) { return entry == 0; }));
    }
    EXPECT_EQ(cache.Patterns()[1].RasterWidth(), 8);
    EXPECT_EQ(cache.Patterns()[0].Item().translationTable, 1);
}

// Counted out of fewer samples, cells are rounded up, and a wide row's steps could then climb beyond the entries' 16
// bits. Fewer samples still are taken until every row fits.
TEST_F(UserPatternFile, RebuildsWideRowsWithinTheEntries) {
    // Kept at its sizes, 30000 cells wide: every cell is black in 51 of 101 samples.
    const CRecord wide{.imageWidth = 80,
                       .imageHeight = 40,
                       .rasterWidth = 80,
                       .rasterHeight = 40,
                       .margin = 14960,
                       .marginY = 2,
                       .samples = 101,
                       .step = 1};
    // Converted to 10004 by 3 cells: the first row black in 5 of 6 samples, the others in half of them.
    const CRecord converted{.imageWidth = 4,
                            .imageHeight = 1,
                            .base = 0,
                            .rasterWidth = 1,
                            .rasterHeight = 1,
                            .margin = 1250,
                            .marginY = 1,
                            .samples = 6,
                            .rowSteps = {4, 0, 0},
                            .score = 0};
    Load(FileOf(5, {wide, converted}));
    ASSERT_EQ(cache.PatternCount(), 2);
    const CBalanceRaster& conversion = cache.Patterns()[1].Raster();
    ASSERT_EQ(conversion.Width(), 10004);
    // 4 of 4 samples in the first row would climb to 40016; 3 of 3 reach 30012.
    EXPECT_EQ(conversion.SampleCount(), 3);
    EXPECT_EQ(conversion.Row(0)[conversion.Width()], 30012);
    EXPECT_TRUE(conversion.HasPossibleSteps());

    for (const int index : {0, 1}) {
        const CCachePattern& pattern = cache.Patterns()[index];
        CTrainingItem item = pattern.Item();
        for (const int table : {1, 0}) {
            item.translationTable = table;
            cache.ChangePattern(pattern, item);
            const CCachePattern* changed = cache.FindPattern(pattern.Serial());
            ASSERT_NE(changed, nullptr);
            EXPECT_TRUE(changed->Raster().HasPossibleSteps()) << index << " " << table;
        }
    }
    // Out of 2 samples every cell of the wide one would be black in both, a row of 60000; out of 1 it reaches 30000.
    const CBalanceRaster& mirrored = cache.Patterns()[0].Raster();
    EXPECT_EQ(mirrored.SampleCount(), 1);
    EXPECT_EQ(mirrored.Row(0)[mirrored.Width()], 30000);
}

// A raster kept at its sizes may have more cells than a sample can be added to: 184 by 184 cells here. It is kept as
// it was stored, compared, drawn and mirrored, and mirrored back it is as it was.
TEST_F(UserPatternFile, KeepsRastersOfMoreCellsThanASampleCanBeAddedTo) {
    const CRecord wideMargins{.margin = 90};
    CRecord inked = wideMargins;
    inked.inkedInside = true;
    const Bytes file = FileOf(5, {wideMargins, inked});
    Load(file);
    ASSERT_EQ(cache.PatternCount(), 2);
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(cache.IsModified() || cache.HasLostRecords());
    const size_t recordBytes = file.size() - FileOf(5, {}).size() + 8;
    const Bytes stored = Stored(cache);
    ASSERT_GE(stored.size(), recordBytes);
    EXPECT_TRUE(std::equal(file.end() - recordBytes, file.end(), stored.end() - recordBytes));
    EXPECT_GE(std::ssize(cache.Patterns()[1].Raster().Entries()), CBalanceRaster::StepTotalLimit);

    const CMetricImage piece = Block(4, 4);
    EXPECT_EQ(BestReading(cache, piece).grapheme, "a"_grapheme);
    CRecVariantList list;
    cache.RecognizeOpenBound(piece, list, ValidGraphemes(), 0);
    EXPECT_EQ(list.Count(), 1);
    for (const CCachePattern& pattern : cache.Patterns())
        pattern.DrawImage({16, 16});

    const CCachePattern& pattern = cache.Patterns()[1];
    const std::vector<int16_t> before(pattern.Raster().Entries().begin(), pattern.Raster().Entries().end());
    CTrainingItem item = pattern.Item();
    for (const int table : {1, 0}) {
        item.translationTable = table;
        cache.ChangePattern(pattern, item);
    }
    const CCachePattern* back = cache.FindPattern(pattern.Serial());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Raster().SampleCount(), 1);
    EXPECT_TRUE(std::ranges::equal(back->Raster().Entries(), before));
}

// The sizes are checked before the raster is read: a record that is damaged and cut short tells both.
TEST_F(UserPatternFile, TellsOfDamagedSizesBeforeTheRecordEnds) {
    Bytes file = FileOf(5, {{}, {.score = -1}}, {});
    file.resize(file.size() - 20);
    Load(file);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], Cvx::CMessage("MSG_DV_USER_PATTERN_CONTAINS_CORRUPTED_ITEMS").Text());
    EXPECT_NE(messages[1].find("1 of its 2"), std::string::npos) << messages[1];
    EXPECT_EQ(cache.PatternCount(), 1);
}

TEST_F(UserPatternFile, ConvertsAnotherGeometryIfTheUserAgrees) {
    const Bytes file = FileOf(5, {{}, {.imageWidth = 8}, {.imageWidth = 6}});
    Load(file);
    EXPECT_EQ(cache.Patterns()[1].Raster().Width(), 8 + 2 * 6);
    EXPECT_EQ(cache.Patterns()[2].MarginX(), 5);
    EXPECT_TRUE(messages.size() == 1 && cache.IsModified() && !cache.HasLostRecords());

    // Converted, it has more cells than even one sample can count, unless they are black in half the samples.
    Load(FileOf(5, {{.imageWidth = 80, .margin = 30}}));
    EXPECT_EQ(cache.PatternCount(), 0);
    EXPECT_TRUE(messages.size() == 1 && cache.IsModified() && !cache.HasLostRecords());
    Load(FileOf(5, {{.imageWidth = 80,
                     .imageHeight = 40,
                     .rasterWidth = 40,
                     .rasterHeight = 20,
                     .margin = 40,
                     .samples = 2,
                     .step = 0}}));
    ASSERT_EQ(cache.PatternCount(), 1);
    EXPECT_EQ(cache.Patterns()[0].Raster().Width(), 240);
    EXPECT_EQ(cache.Patterns()[0].Raster().Height(), 200);
    EXPECT_EQ(cache.Patterns()[0].Raster().SampleCount(), 2);
    EXPECT_TRUE(messages.size() == 1 && cache.IsModified() && !cache.HasLostRecords());

    agrees = false;
    EXPECT_THROW(Load(file), Cvx::CUserException);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(UserPatternFile, OffersToRecoverWhatPrecedesTheDamage) {
    Bytes file = FileOf(5, {{}, {}, {}});
    file.resize(file.size() - 20);
    Load(file);
    EXPECT_NE(messages.at(0).find("2 of its 3"), std::string::npos);
    // A question, but asked with a warning: what it offers loses patterns.
    EXPECT_EQ(icons.at(0), Cvx::MessageIcon::Exclamation);
    EXPECT_TRUE(cache.PatternCount() == 2 && cache.IsModified() && cache.HasLostRecords());
    EXPECT_TRUE(cache.HasResolutionNear(72));
    for (const std::vector<int32_t>& tail : {std::vector{1, 0}, {1, -2}, {-1}, {INT32_MAX, 300}}) {
        Load(FileOf(5, {}, tail));
        EXPECT_TRUE(messages.size() == 1 && cache.IsModified() && cache.HasResolutionNear(72));
    }
    // A list cut short keeps the resolutions read before the damage, and every resolution after them.
    Load(FileOf(5, {}, {3, 300, 600}));
    EXPECT_EQ(std::vector(cache.Resolutions().begin(), cache.Resolutions().end()), (std::vector{300, 600, -1}));

    agrees = false;
    EXPECT_THROW(Load(file), Cvx::CUserException);
    file.resize(100);
    EXPECT_THROW(Load(file), Cvx::CUserException);
    EXPECT_TRUE(messages.empty());
}

// Where nobody can answer, the readable records are kept, the messages go to the log and nothing is asked; the set
// knows that it lost records, so that a save over the file waits for someone to agree. Damage in the first record
// cancels the load all the same, as it does where someone could be asked.
TEST_F(UserPatternFile, WithNobodyToAskTheReadableRecordsAreKept) {
    Cvx::SetMessageBoxHandler({});
    std::vector<std::string> warnings;
    Cvx::SetWarningSink([&](std::string_view text) { warnings.emplace_back(text); });
    Bytes cut = FileOf(5, {{}, {}, {}});
    cut.resize(cut.size() - 20);
    const struct {
        const char* name;
        Bytes file;
        int kept;
        const char* told;
    } cases[] = {
        {"the second record without a width", FileOf(5, {{}, {.rasterWidth = 0}, {}}), 1, "1 of its 3"},
        {"a file cut in its last record", cut, 2, "2 of its 3"},
        {"two records of no letter case", FileOf(5, {{}, {.itemWords = {0, 0, 0, 9}}, {.itemWords = {0, 0, 0, 9}}, {}}),
         2, "damaged and have been left out"},
    };
    for (const auto& [name, file, kept, told] : cases) {
        SCOPED_TRACE(name);
        warnings.clear();
        Load(file);
        EXPECT_TRUE(cache.PatternCount() == kept && cache.IsModified() && cache.HasLostRecords());
        EXPECT_TRUE(std::ranges::any_of(warnings,
                                        [&](const std::string& text) { return text.find(told) != std::string::npos; }));
        for (const std::string& text : warnings)
            EXPECT_EQ(text.find('?'), std::string::npos) << text;
    }
    for (const Bytes& damagedFirst : {FileOf(5, {{.rasterWidth = 0}}), Bytes(cut.begin(), cut.begin() + 100)}) {
        warnings.clear();
        EXPECT_THROW(Load(damagedFirst), Cvx::CUserException);
        EXPECT_EQ(warnings.size(), 1u);
    }
}

// A file reads as far as its counts go: what follows the last record of a file without resolutions, or the list of
// one with them, is not read and changes nothing. A count short of the records shows only where the next record is
// then read as the resolution list.
TEST_F(UserPatternFile, BytesAfterTheEndAreNotRead) {
    for (const int subVersion : {4, 5}) {
        SCOPED_TRACE(subVersion);
        Bytes file = FileOf(subVersion, {{}});
        file.insert(file.end(), {1, 2, 3, 4});
        Load(file);
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(cache.PatternCount() == 1 && !cache.IsModified() && !cache.HasLostRecords());
    }

    // The count of three records said to be two: the third is read as the resolution list, which it is not.
    Bytes miscounted = FileOf(5, {{}, {}, {}});
    miscounted[12] = 2;
    Load(miscounted);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("2 of its 2"), std::string::npos) << messages[0];
    EXPECT_TRUE(cache.PatternCount() == 2 && cache.IsModified() && cache.HasLostRecords());
}

TEST_F(UserPatternFile, AForeignFileLeavesTheSetAsItWas) {
    Teach(cache, "a");
    EXPECT_EQ(RaisedError([&] { Load(Bytes(40, 'x')); }), "ERR_DV_USER_PATTERN_IS_CORRUPTED");
    EXPECT_EQ(RaisedError([&] { Load(FileOf(6, {})); }), "ERR_DV_USER_PATTERN_HAS_INCOMPATIBLE_VERSION");
    EXPECT_EQ(NamesOf(cache), "a");
}

TEST_F(UserPatternFile, MutatedFilesLoadIntoUsableSetsOrAreRefused) {
    Cvx::SetWarningSink([](std::string_view text) { EXPECT_EQ(text.find("Internal error"), text.npos) << text; });
    const Bytes original = FileOf(5, {{0, CLetterString("r n")}, {.imageWidth = 6, .samples = 3, .step = 1}});
    const CMetricImage piece = Block(4, 4);
    std::mt19937 random(3);
    for (size_t round = 0; round < 12 * original.size(); ++round) {
        Bytes file = original;
        file[round % file.size()] = static_cast<uint8_t>(random());
        if (round % 5 == 0)
            file.resize(random() % file.size());
        try {
            RaisedError([&] { Load(file); });
        } catch (const Cvx::CUserException&) {
        }
        CRecVariantList list;
        cache.RecognizeOpenBound(piece, list, ValidGraphemes(), 0);
        cache.AddPattern(piece, {"a"_grapheme}, nullptr, SampleKind::Taught, 0);
        BestReading(cache, piece);
        for (const CCachePattern& pattern : cache.Patterns())
            pattern.DrawImage({16, 16});
        // Mirrored and back, whatever the reading gave them.
        for (int index = 0; index < cache.PatternCount(); ++index) {
            CTrainingItem item = cache.Patterns()[index].Item();
            for (const int table : {1 - item.translationTable, item.translationTable}) {
                item.translationTable = table;
                cache.ChangePattern(cache.Patterns()[index], item);
                EXPECT_TRUE(cache.Patterns()[index].Raster().HasPossibleSteps()) << round;
            }
        }
        Stored(cache);
    }
}

}  // namespace
}  // namespace Draveth::Testing
