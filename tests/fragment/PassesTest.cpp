#include <gtest/gtest.h>

#include "fragment/ScriptedFragment.h"
#include "fragment/accents/DiacriticTable.h"
#include "fragment/passes/BestPath.h"
#include "fragment/passes/WordSpaces.h"
#include "line/RasterLine.h"
#include "line/gaps/GapKinds.h"
#include "platform/corvix/Errors.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

constexpr int BaseRow = 50;
constexpr int Height = 24;

/// A block of ink that the script knows.
struct CBlock {
    const char* name;
    int weight = 52;
    int gapAfter = 2;
    int width = 10;
    int top = BaseRow - Height;
    int bottom = BaseRow;
};

/// A line that is one interval, with its gaps open to every decision.
class CUndividedLine : public CRasterLine {
public:
    explicit CUndividedLine(CLineSource source) : CRasterLine(std::move(source)) {}
    bool CanSplitIntoWords() const override { return false; }
    bool FindSpaces() override {
        ClassifyGaps(gaps, INT_MAX, 0);
        return true;
    }
};

class Passes : public testing::Test, protected CScriptedSession {
protected:
    std::vector<std::pair<Cvx::CRect, CRecVariant>> known;
    const Script script = [this](const Cvx::CRect& piece) {
        std::vector<CRecVariant> readings;
        for (const auto& [rect, reading] : known)
            if (rect == piece)
                readings.push_back(reading);
        return readings;
    };

    /// A stretch other than 1 makes the line of a part at page column 500 read at that width.
    Cvx::CPtr<CLine> Draw(const std::vector<CBlock>& blocks, CLineTypeFlags type = {}, Cvx::rational stretch = 1) {
        known.clear();
        std::vector<Cvx::CRect> rects;
        int x = 20;
        for (const CBlock& block : blocks) {
            rects.emplace_back(x, block.top, x + block.width, block.bottom);
            known.emplace_back(rects.back(), Reading(block.name, block.weight));
            x += block.width + block.gapAfter;
        }
        CRenderedLine drawn;
        drawn.image = ImageFromRects(x + 20, 70, rects);
        drawn.baseLine = BaseRow;
        drawn.xHeight = Height;
        CLineSource source = LineSourceOf(drawn, type);
        source.options.findLeaders = false;
        if (stretch != 1) {
            source.description.origin.x = (500 * stretch).Round();
            source.description.stretch = stretch;
        }
        const auto line = Cvx::MakeObject<CUndividedLine>(source);
        line->Prepare();
        return line;
    }

    /// Lets the script read the first two blocks together.
    void KnowPair(const char* name, int weight) {
        known.emplace_back(known[0].first.Union(known[1].first), Reading(name, weight));
    }

    std::string SpacesOf(const std::vector<CBlock>& blocks, CSpaceLimits limits, CLineTypeFlags type = {}) {
        const auto fragment = Read(Draw(blocks, type), script);
        fragment->RemarkSpaces(limits, 0);
        return TextOf(*fragment);
    }
};

CBlock Comma(int gapAfter) {
    return {",", 52, gapAfter, 5, BaseRow - 6, BaseRow + 6};
}

TEST_F(Passes, MergeTheHalvesOfBrokenLetters) {
    services.readable = "a r n m w v d C | >"_graphemes;
    const struct {
        std::vector<CBlock> blocks;
        const char* merged;
        int weight;
    } cases[] = {
        {{{"v", 50}, {"v", 51}}, "w", 50 + 51 - 1 - 55},
        {{{"n", 54}, {"l", 54}}, "m", 54 + 54 - 2 - 55},  // any stick serves as "|"
        {{{"C", 54}, {"|", 54, 2, 5, 12}}, "d", 54 + 54 - 3 - 55},
        // The first two make "||", which then merges with the third.
        {{{"|", 55, 2, 6}, {"|", 55, 2, 6}, {"|", 55, 2, 6}}, "m", 55 - 1 - 1},
        {{{"v", 50}, {"v", 51, 2, 10, 12}}, "w", 0},  // the tops differ
        {{{"v", 50, 17}, {"v", 51}}, "w", 0},         // too far apart
        {{{"r", 54}, {"n", 54}}, "m", 54 + 54 - 1 - 55},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.blocks[0].name << " " << test.merged << " " << test.weight);
        const auto fragment = Read(Draw(test.blocks), script);
        int weight = 0;
        for (const CImageRecognizer& piece : fragment->FirstSplitter()->Pieces())
            if (const CRecVariant* reading = piece.FindReadingOf(GraphemeByNameA(test.merged));
                reading && piece.To().IsEnd())
                weight = reading->Has(RVF_Merge) ? reading->weight : -1;
        EXPECT_EQ(weight, test.weight);
    }
}

/// A splitter whose spans of two pieces hold no ink, as when all of a span is cut away as detached from its halves.
class CInklessSpanSplitter : public CFirstPassSplitter {
public:
    using CFirstPassSplitter::CFirstPassSplitter;
    std::unique_ptr<CImageRecognizer> MakeMergedArc(const CImageRecognizer&, const CImageRecognizer&) override {
        return nullptr;
    }
};

// Halves whose span makes no piece add nothing: no piece across them, and the reading goes on without one.
TEST_F(Passes, MergeNothingWhereTheSpanOfTheHalvesMakesNoPiece) {
    services.readable = "v w"_graphemes;
    const auto fragment = Read<CInklessSpanSplitter>(Draw({{"v", 50}, {"v", 51}}), script);
    EXPECT_EQ(fragment->FirstSplitter()->ArcCount(), 1);
    EXPECT_EQ(fragment->BestPath().size(), 2U);
}

TEST_F(Passes, MergeRulesWidenAnAlphabetByItsHalves) {
    CGridSet graphemes = "m --"_graphemes;
    AddMergeRuleGraphemes(graphemes);
    EXPECT_TRUE(graphemes.Contains("n || | l I i ! н- и- -"_graphemes));
    EXPECT_FALSE(graphemes.Intersects("!1 w a"_graphemes));
}

TEST_F(Passes, LiftALetterThatContainsABetterReadPart) {
    // A stick with a bit at its upper right, which together are a poor "Г".
    const Cvx::CPtr<CLine> line = Draw({{"|", 48, 1, 5, 16}, {"'", 20, 2, 8, 16, 22}, {"a"}});
    KnowPair("Г", 40);
    const auto fragment = Read<CSecondPassSplitter>(line, script);
    std::map<std::string, int> weights;
    for (const CImageRecognizer& piece : fragment->FirstSplitter()->Pieces())
        weights[GraphemeName(piece.BestGrapheme())] = piece.BestWeight();
    EXPECT_EQ(weights["Г"], 48);
    EXPECT_EQ(weights["|"], 45);
}

TEST(DiacriticTable, PairsALetterWithWhatItContains) {
    using enum DiacriticFlag;
    const CDiacriticTable& table = GetDiacriticTable();
    EXPECT_EQ(table.FindPair("h"_grapheme, "n"_grapheme), DiacriticFlags(Above));
    EXPECT_EQ(table.FindPair("j"_grapheme, "1"_grapheme), DiacriticFlags({Above, Left, Right}));
    EXPECT_EQ(table.FindPair("e/"_grapheme, "e"_grapheme), DiacriticFlags({Above, Right}));
    EXPECT_EQ(table.FindPair("g1"_grapheme, "q"_grapheme), DiacriticFlags());
    EXPECT_FALSE(table.FindPair("n"_grapheme, "h"_grapheme));
    EXPECT_FALSE(table.HasEntries(FirstUserGrapheme));
}

TEST_F(Passes, MarkSpaces) {
    const auto withGaps = [](std::vector<int> gaps) {
        std::vector<CBlock> blocks;
        gaps.push_back(0);
        for (const int gap : gaps)
            blocks.push_back({"a", 52, gap, 18});
        return blocks;
    };
    EXPECT_EQ(SpacesOf(withGaps({5, 8, 5, 9, 5}), {20, 8}), "aaaa aa") << "a space is wider than the limit";
    EXPECT_EQ(SpacesOf(withGaps({2, 2, 7, 2, 2}), {20, 8}), "aaa aaa") << "or much wider than its neighbours";
    EXPECT_EQ(SpacesOf(withGaps({2, 2, 7, 2, 2}), {20, 8}, LineType::E13b), "aaaaaa")
        << "but not in magnetic-ink print, whose narrow signs stand against the right of their cells";
    EXPECT_EQ(SpacesOf(withGaps({3, 6, 7, 5, 8, 9, 3}), {20, 4}), "aa a aa a aa")
        << "letter spacing loses its narrowest";
    EXPECT_EQ(SpacesOf(withGaps({3, 6, 7, 5, 3}), {20, 4}), "aa a a aa");
    EXPECT_EQ(SpacesOf(withGaps({6, 7, 5, 3}), {20, 4}), "a a aaa");
    EXPECT_EQ(SpacesOf(withGaps({6, 7, 5, 3}), {4, 4}), "a a a aa") << "strong spaces stay";
    EXPECT_EQ(SpacesOf({{"a"}, {"a", 52, 10}, Comma(6), {"a", 52, 4}, {"a"}}, {20, 8}), "aa, aa");
    EXPECT_EQ(SpaceAllowance("f"_grapheme, "t"_grapheme, 10, 10, false), 4);

    // Gothic widths asked of a line of another kind: the assertion comes after the new limits are set and the old
    // marks cleared.
    const auto fragment = Read(Draw(withGaps({5, 30, 5})), script);
    const auto marks = [&] {
        int count = 0;
        for (const CImageSplitter& splitter : fragment->Splitters())
            count += splitter.HasAnySpaceMark();
        return count;
    };
    ASSERT_GT(marks(), 0);
    EXPECT_THROW(fragment->RemarkSpaces({20, 8}, 6), Cvx::CAssertionFailure);
    EXPECT_EQ(fragment->SpaceLimits().ordinary, 8);
    EXPECT_EQ(marks(), 0);
}

TEST(WordGapAllowance, CountsALetterThatFallsShortOfItsBoxBetweenChosenWords) {
    const struct {
        const char* left;
        const char* right;
        int leftWidth, rightWidth;
        int allowance;
    } cases[] = {
        {"f", "t", 10, 10, 4},   // one group: the longer overhang
        {"y", "-", 10, 20, 1},   // one group, even where the dash falls short
        {"a", "-", 10, 20, -1},  // -3, halved
        {"a", "-", 10, 30, -2},  // -4.5 rounds away from zero to -5, halved towards zero
        {"a", "A", 10, 10, 1},   // one letter that reaches out: not halved
        {"f", "-", 10, 20, 1},   // two groups: both count, as when the spaces were marked
        {"a", "b", 10, 10, 0},
    };
    for (const auto& each : cases)
        EXPECT_EQ(
            WordGapAllowance(FindGrapheme(each.left), FindGrapheme(each.right), each.leftWidth, each.rightWidth, false),
            each.allowance)
            << each.left << " " << each.right;
    EXPECT_EQ(SpaceAllowance("a"_grapheme, "-"_grapheme, 10, 20, false), 0) << "marking spaces counts no shortfall";
}

TEST_F(Passes, FindAFinalHyphenAlsoAfterJoiningTheNextFragment) {
    const auto first = Read(Draw({{"a"}, {"a"}, {"-", 50, 2, 12, 36, 41}}), script);
    const auto second = Read(Draw({{"a"}, {"-", 50, 2, 12, 36, 41}, {"a"}}), script);
    EXPECT_FALSE(second->CheckPieces().mayBeHyphen);
    CImageSplitter& end = first->BestPath().back()->To();
    first->JoinToNextFragment(*second);
    EXPECT_TRUE(first->CheckPieces().mayBeHyphen && first->CheckPieces().strongHyphen);
    ASSERT_EQ(end.ArcCount(), 1);
    EXPECT_TRUE(end.PieceAt(0).IsNewLinePiece() && end.PieceAt(0).Summary().flags.Has(LetterPieceFlag::NoImage));
    EXPECT_EQ(end.PieceAt(0).Target(), second->First());
}

// The two letters cost 3 each on the way; a whole piece read at 50 costs 5, and 10 where its raster block is its only
// classifier block, be it merged, accented, synthetic or raised too.
TEST_F(Passes, ChooseAPathWithARasterOnlyReadingLessReadily) {
    const struct {
        RecVariantFlags flags;
        size_t pieces;
    } cases[] = {
        {RVF_Omnifont, 1},
        {{RVF_Contour, RVF_Raster}, 1},
        {RVF_Raster, 2},
        {{RVF_Raster, RVF_Merge}, 2},
        {{RVF_Raster, RVF_Accent}, 2},
        {{RVF_Raster, RVF_Synthetic}, 2},
        {{RVF_Raster, RVF_Position}, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.flags.Bits());
        const auto fragment = Read(Draw({{"a"}, {"a"}}), script);
        ASSERT_EQ(fragment->BestPath().size(), 2U);
        const CImageRecognizer& left = *fragment->BestPath()[0];
        const CImageRecognizer& right = *fragment->BestPath()[1];
        auto whole = left.From().MakeMergedArc(left, right);
        whole->result = {};
        whole->result.Add(MakeReading("m"_grapheme, 50, test.flags));
        left.From().AddArc(std::move(whole), right.To());
        EXPECT_EQ(FindBestPath(*fragment).size(), test.pieces);
    }
}

// A kind of splitter that has no way of its own to join two pieces gives the piece from the left one's start to the
// right one's end.
TEST_F(Passes, JoinTwoPiecesByThePieceThatSpansThemWhereASplitterHasNoWayOfItsOwn) {
    const auto fragment = Read(Draw({{"a"}, {"a"}}), script);
    ASSERT_EQ(fragment->BestPath().size(), 2U);
    const CImageRecognizer& left = *fragment->BestPath()[0];
    const CImageRecognizer& right = *fragment->BestPath()[1];
    const auto whole = left.From().CImageSplitter::MakeMergedArc(left, right);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->Rect(), left.Rect().Union(right.Rect()));
}

// The current language's own letters decide whether its Cyrillic letters count as narrow: English beside Russian
// brings "i" and "l" to the pass, but the Russian letters stay wide.
TEST_F(Passes, EstimateTheWidthOfACyrillicLetterByTheLettersOfItsLanguage) {
    const CLetterSet russian = Tongara::GetLanguageAlphabet("Russian"_language);
    const CLetterSet english = Tongara::GetLanguageAlphabet("English"_language);
    const Cvx::CPtr<CLine> line = Draw({{"a"}});
    state.language = "Russian"_language;
    services.passLetters = russian | english;
    const struct {
        CLetterSet letters;
        Cvx::rational expected, least;
    } cases[] = {
        {russian, {4, 5}, {1, 4}},
        {russian | "i"_letters, {3, 4}, {1, 8}},
    };
    for (const auto& [letters, expected, least] : cases) {
        services.languageLetters = letters;
        const CScriptedFragment<CFirstPassSplitter> fragment(state, CQueuedInterval(line, 0), script);
        EXPECT_EQ(fragment.ExpectedWidth(), (expected * line->Height()).Round());
        EXPECT_EQ(fragment.MinPieceWidth(), std::max(line->MinGap(), (least * line->Height()).Round()));
    }
}

// The text writer finds the cut after a letter from the letter's box, which is in page columns: the cuts of a line
// read at twice its width must be too, or they lie past every box of the line.
TEST_F(Passes, KeepTheCutsOfAStretchedLineInTheColumnsOfItsBoxes) {
    for (const Cvx::rational stretch : {Cvx::rational(1), Cvx::rational(2)}) {
        const auto fragment = Read(Draw({{"n"}, {"o"}}, {}, stretch), script);
        ASSERT_EQ(fragment->BestPath().size(), 2U);
        const CImageRecognizer& first = *fragment->BestPath()[0];
        const CImageRecognizer& second = *fragment->BestPath()[1];
        fragment->AddKnownCut(second.From());
        const int cut = fragment->FindCutAfter(first.Summary().rect.left);
        EXPECT_GT(cut, first.Summary().rect.left) << stretch.Numerator();
        EXPECT_LE(cut, second.Summary().rect.left) << stretch.Numerator();
    }
}

// The text writer places a letter by its box in page columns. Read at twice its width from page column 500, the
// letters 20 to 30 and 32 to 42 columns into the stretched image lie 10 to 15 and 16 to 21 columns into the page's.
TEST_F(Passes, PutTheBoxesOfAStretchedLineOnThePage) {
    const struct {
        Cvx::rational stretch;
        int firstLeft, firstRight, secondLeft, secondRight;
    } cases[] = {
        {1, 20, 30, 32, 42},
        {2, 510, 515, 516, 521},
    };
    for (const auto& [stretch, firstLeft, firstRight, secondLeft, secondRight] : cases) {
        const auto fragment = Read(Draw({{"n"}, {"o"}}, {}, stretch), script);
        ASSERT_EQ(fragment->BestPath().size(), 2U);
        const Cvx::CShortRect first = fragment->BestPath()[0]->Summary().rect;
        const Cvx::CShortRect second = fragment->BestPath()[1]->Summary().rect;
        EXPECT_EQ(first.left, firstLeft) << stretch.Numerator();
        EXPECT_EQ(first.right, firstRight) << stretch.Numerator();
        EXPECT_EQ(second.left, secondLeft) << stretch.Numerator();
        EXPECT_EQ(second.right, secondRight) << stretch.Numerator();
    }
}

TEST_F(Passes, FinishTheReadingsOfAPiece) {
    const auto finished = [&](const CBlock& block, const std::vector<CRecVariant>& others) {
        const Cvx::CPtr<CLine> line = Draw({block});
        for (const CRecVariant& reading : others)
            known.emplace_back(Cvx::CRect(known[0].first), reading);
        const auto fragment = Read(line, script);
        std::string text;
        for (const CRecVariantEntry& reading : fragment->BestPath().at(0)->result)
            text +=
                GraphemeName(reading.grapheme) + (reading.tag ? "*" : "") + ":" + std::to_string(reading.weight) + " ";
        return text;
    };
    EXPECT_EQ(finished({"-", 50, 2, 30, 36, 41}, {}), "--:52 -:50 UNKNOWN:10 ");
    EXPECT_EQ(finished({"l", 50}, {Reading("I", 49), Reading("t", 8)}), "l:50 t:8 UNKNOWN:7 ");
    EXPECT_EQ(finished({"||", 52}, {Reading("n", 50)}), "n:50 UNKNOWN:10 ");
    EXPECT_EQ(finished({"||", 45}, {Reading("n", 40), Reading("|||", 30)}), "||:45 n*:40 UNKNOWN:10 ");
    EXPECT_EQ(finished({"n", 45}, {Reading("||", 40), Reading("U", 30)}), "n:45 ||:40 UNKNOWN:10 ");
}

TEST_F(Passes, PutADropCapitalBeforeTheFirstFragmentOnly) {
    services.dropCapital = CMetricImage(ImageFromRects(40, 60, {{0, 0, 40, 60}}), {-45, 20, -5, 80}, 60, 60, 1);
    services.dropCapitalReadings.Add(Reading("T", 50));
    const Cvx::CPtr<CLine> line = Draw({{"h"}, {"e"}});
    const auto first = Read(line, script);
    EXPECT_EQ(TextOf(*first), "T he");
    state.position = first->Position();
    EXPECT_EQ(TextOf(*Read(line, script)), "he");
}

TEST_F(Passes, ReadALeaderAsOneCharacter) {
    const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(RenderLine("Chapter one .............................. 12")));
    const auto leader = std::ranges::find_if(line->Intervals(), &CWordInterval::isLeader);
    ASSERT_NE(leader, line->Intervals().end());
    const auto fragment = CreateFragment(state, {line, static_cast<int>(leader - line->Intervals().begin())}, {});
    fragment->Recognize();
    ASSERT_EQ(TextOf(*fragment), ".");
    EXPECT_TRUE(fragment->BestPath()[0]->result[0].Has(RVF_Trivial));
}

}  // namespace
}  // namespace Draveth::Testing
