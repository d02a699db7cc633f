#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "classify/user/Cache.h"
#include "fragment/ScriptedFragment.h"
#include "fragment/SpoiltLine.h"
#include "fragment/splitters/GothicImageSplitter.h"
#include "fragment/splitters/IndexSplitter.h"
#include "fragment/splitters/MonospaceSplitter.h"
#include "fragment/splitters/TeachImageSplitter.h"
#include "fragment/splitters/TrainingResult.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

class Splitters : public testing::Test, protected CScriptedSession {
protected:
    template <class Splitter>
    std::string ReadPrinted(std::string_view text, const CTypeStyle& style, CLineTypeFlags type = {},
                            int tolerance = 1) {
        const CRenderedLine rendered = RenderLine(text, style);
        return ReadLine<Splitter>(CreateLine(LineSourceOf(rendered, type)), LettersOf(rendered, tolerance));
    }

    template <class Splitter>
    void CheckOnNoise(CLineTypeFlags type);
};

// Only letters whose graphemes bear their own names.
constexpr const char* Sample = "a hard magnet ended the barn";

TEST_F(Splitters, FindLettersThatStandApart) {
    for (const double size : {32, 50, 80}) {
        EXPECT_EQ(ReadPrinted<CFirstPassSplitter>(Sample, {.font = SansFont, .size = size}), Sample);
        EXPECT_EQ(ReadPrinted<CSecondPassSplitter>(Sample, {.size = size}), Sample);
        EXPECT_EQ(ReadPrinted<CItalicSplitter>(Sample, {.size = size}), Sample);
        EXPECT_EQ(ReadPrinted<CGothicImageSplitter>(Sample, {.size = size}, LineType::Gothic), Sample);
    }
}

// A usable piece whose reading stands for several things tells nothing of where the next character starts.
TEST(FirstPassSplitter, CountsTheStringsOfAReadingNotTheirLetters) {
    CGridMap map;
    map.Add("O"_grapheme, CLetterString("O"));
    map.Add("O"_grapheme, CLetterString("0"));
    map.Add("rn"_grapheme, CLetterString("r n"));
    map.Add("n"_grapheme, CLetterString("n"));
    EXPECT_TRUE(HasSeveralReadings(map, "O"_grapheme));
    EXPECT_FALSE(HasSeveralReadings(map, "rn"_grapheme));
    EXPECT_FALSE(HasSeveralReadings(map, "n"_grapheme));
    EXPECT_TRUE(HasSeveralReadings(map, "ae"_grapheme));
}

TEST_F(Splitters, CutThroughLettersThatTouch) {
    const CRenderedLine rendered = RenderLine("handmade", {.tracking = -2});
    const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(rendered));
    ASSERT_LT(line->GapCount(), 9) << "some letters touch";
    EXPECT_EQ(ReadLine<CFirstPassSplitter>(line, LettersOf(rendered, 3)), "handmade");
    EXPECT_EQ(ReadLine<CSecondPassSplitter>(line, LettersOf(rendered, 3)), "handmade");
}

TEST_F(Splitters, FollowThePitch) {
    EXPECT_EQ(ReadPrinted<CMonospaceSplitter>(Sample, {.font = MonoFont}, LineType::Typewriter), Sample);

    // Blocks 21 wide with a step of 24; the middle ones are bridged, and nothing can be read.
    std::vector<Cvx::CRect> blocks{{20 + 2 * 24, 28, 20 + 5 * 24 - 3, 32}};
    for (int i = 0; i < 8; ++i)
        blocks.emplace_back(20 + 24 * i, 10, 41 + 24 * i, 50);
    CRenderedLine drawn;
    drawn.image = ImageFromRects(240, 60, blocks);
    drawn.baseLine = 50;
    drawn.xHeight = 40;
    const Script unreadable = [](const Cvx::CRect&) { return std::vector<CRecVariant>(); };
    EXPECT_EQ(ReadLine<CIndexSplitter>(CreateLine(LineSourceOf(drawn, LineType::Index)), unreadable).size(),
              8 * std::string("UNKNOWN").size());
}

TEST_F(Splitters, AreChosenByPrintAndReadingMode) {
    struct CProbe : CRasterLineFragment {
        using CRasterLineFragment::CRasterLineFragment;
        using CRasterLineFragment::CreateFirstVertex;
    };
    const struct {
        CLineTypeFlags type;
        const std::type_info &fast, &careful;
    } cases[] = {
        {{}, typeid(CFirstPassSplitter), typeid(CSecondPassSplitter)},
        {LineType::Italic, typeid(CFirstPassSplitter), typeid(CItalicSplitter)},
        {LineType::Gothic, typeid(CFirstPassSplitter), typeid(CGothicImageSplitter)},
        {LineType::Index, typeid(CIndexSplitter), typeid(CIndexSplitter)},
        {LineType::Typewriter, typeid(CMonospaceSplitter), typeid(CItalicSplitter)},
    };
    for (const auto& test : cases) {
        const CQueuedInterval entry(CreateLine(LineSourceOf(RenderLine(Sample, {.font = MonoFont}), test.type)), 0);
        const auto classFor = [&](FragmentFlags flags) -> const std::type_info& {
            CProbe fragment(state, entry, flags, nullptr);
            const auto splitter = fragment.CreateFirstVertex();
            const CImageSplitter& first = *splitter;
            return typeid(first);
        };
        EXPECT_EQ(classFor({}), test.fast);
        EXPECT_EQ(classFor(FragmentFlag::Careful), test.careful);
    }
}

int CostOf(const CImageRecognizer& piece) {
    return Cvx::RoundDiv(piece.WidthFactor() * (MaxVariantWeight - piece.BestWeight()), 256);
}

/// Training services that note what each question offered and let the user pass on.
class CTrainingServices : public CFakeFragmentServices {
public:
    std::vector<std::string> offers;

    using CFakeFragmentServices::CFakeFragmentServices;
    bool IsTraining() const override { return true; }
    void TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int, bool) override {
        std::string offer;
        for (const CImageRecognizer* piece : pieces)
            offer += piece->BestGrapheme() != 0 ? GraphemeName(piece->BestGrapheme()) : "?";
        offers.push_back(offer);
        result.action = TrainingAction::Stop;
    }
};

CRecVariant UserReading(std::string_view name, int weight, bool italic) {
    CRecVariant reading = MakeReading(GraphemeByNameA(name), weight, RVF_Cache);
    reading.style = italic ? RVS_Italic : 0;
    return reading;
}

// A piece of an earlier cut counts for the slant only once the walk has gone on behind it: the narrow piece that would
// read as an italic "c" is still to be judged when the walk reaches the last letter, which reads well and alone.
TEST(TeachImageSplitter, AsksOnlyAboutTheSlantOfPiecesAlreadyTaken) {
    const CRenderedLine rendered = RenderLine("ox", {});
    const Cvx::CRect o = rendered.letters[0].box, x = rendered.letters[1].box;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    const Script script = [&](const Cvx::CRect& piece) -> std::vector<CRecVariant> {
        if (near(piece.left, o.left) && near(piece.right, o.right))
            return {Reading("o", 56)};
        if (near(piece.left, o.left) && piece.right < o.right - 3)
            return {UserReading("c", 50, true)};
        if (near(piece.left, x.left) && near(piece.right, x.right))
            return {UserReading("x", 60, false), UserReading("y", 50, false)};
        return {};
    };
    CTrainingServices services{ValidGraphemes()};
    const CRecognitionState state;
    CScriptedFragment<CTeachImageSplitter> fragment(state, CQueuedInterval(CreateLine(LineSourceOf(rendered)), 0),
                                                    script);
    fragment.Recognize();
    EXPECT_EQ(TextOf(fragment), "OX");
    ASSERT_FALSE(services.offers.empty());
    EXPECT_THAT(services.offers.front(), testing::HasSubstr("C"));
    EXPECT_EQ(std::ranges::count(services.offers, "X"), 0);
}

// The user may frame a piece anew that lies just where a candidate lies, but holds other ink: that is taught as a piece
// of its own, and the candidate is put aside. The new piece ends at the splitter where the candidate ended, one
// splitter for the one cut, and the walk goes on from there.
TEST(TeachImageSplitter, TeachesAFramedPieceOfOtherInkAsANewPiece) {
    const CRenderedLine rendered = RenderLine("ox", {});
    const Cvx::CRect o = rendered.letters[0].box;
    const Script script = [&](const Cvx::CRect& piece) -> std::vector<CRecVariant> {
        if (std::abs(piece.left - o.left) <= 1 && std::abs(piece.right - o.right) <= 1)
            return {Reading("o", 40)};
        if (std::abs(piece.left - o.left) <= 1)
            return {Reading("c", 30)};
        return {Reading("x", 56)};
    };
    class CFramingServices : public CTrainingServices {
    public:
        using CTrainingServices::CTrainingServices;
        CMetricImage framed;
        /// Where the candidate that the frame lies on ends.
        const CImageSplitter* candidateEnd = nullptr;

        void TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int, bool) override {
            const auto isO = [](const CImageRecognizer* piece) { return piece->BestGrapheme() == "O"_grapheme; };
            const auto isNarrow = [](const CImageRecognizer* piece) { return piece->BestGrapheme() == "C"_grapheme; };
            const auto o = std::ranges::find_if(pieces, isO), narrow = std::ranges::find_if(pieces, isNarrow);
            if (!framed.IsEmpty() || o == pieces.end() || narrow == pieces.end())
                return;
            candidateEnd = &(*o)->To();
            result.action = TrainingAction::Train;
            result.rightCut = (*o)->To().Bound();
            result.metricImage = (*o)->Piece();
            result.metricImage.image = (*narrow)->Piece().image;
            framed = result.metricImage;
            result.item.grapheme = "O"_grapheme;
        }
    };
    CFramingServices services{ValidGraphemes()};
    const Cvx::CPtr<CCache> cache = CreateCacheForParams();
    services.userPatterns = &*cache;
    const CRecognitionState state;
    CScriptedFragment<CTeachImageSplitter> fragment(state, CQueuedInterval(CreateLine(LineSourceOf(rendered)), 0),
                                                    script);
    fragment.Recognize();
    ASSERT_FALSE(services.framed.IsEmpty());
    const CImageSplitter& first = *fragment.Splitters().begin();
    const auto isFramed = [&](const CImageRecognizer& piece) {
        return piece.IsOpen() && piece.Rect() == services.framed.rect &&
               piece.Piece().image.IsEqual(services.framed.image);
    };
    const CImageRecognizer* taught = first.Pieces().Find(isFramed);
    ASSERT_NE(taught, nullptr);
    EXPECT_EQ(&taught->To(), services.candidateEnd);
    EXPECT_EQ(taught->To().State(), VertexState::Completed);
}

/// Training services that note which candidate the dialog would show first.
class CPreselectingServices : public CTrainingServices {
public:
    std::vector<std::string> preselected;

    using CTrainingServices::CTrainingServices;
    void TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int first,
                       bool canGoBack) override {
        preselected.push_back(GraphemeName(pieces[static_cast<size_t>(first)]->BestGrapheme()));
        CTrainingServices::TrainFragment(result, pieces, first, canGoBack);
    }
};

// Of two candidates that read about as well, the longer comes first when it reads as a compound of which the shorter's
// reading is a part, on either side, even where its own reading ranks lower; where it is no part, the shorter does.
TEST(TeachImageSplitter, ShowsFirstTheLongerPieceThatReadsAsACompoundOfTheShorter) {
    const CRenderedLine rendered = RenderLine("ox", {});
    const Cvx::CRect o = rendered.letters[0].box;
    for (const auto& [component, first] : {std::pair{"'", "'A"}, {"A", "'A"}, {"B", "B"}}) {
        const Script script = [&](const Cvx::CRect& piece) -> std::vector<CRecVariant> {
            if (std::abs(piece.left - o.left) > 1)
                return {Reading("x", 56)};
            if (std::abs(piece.right - o.right) <= 1)
                return {Reading("'A", 52)};
            if (piece.right < o.right)
                return {Reading(component, 50)};
            return {};
        };
        CPreselectingServices services{ValidGraphemes()};
        // Read as no letter of the language, the compound alone would rank below its part.
        services.readable.Remove("'A"_grapheme);
        const CRecognitionState state;
        CScriptedFragment<CTeachImageSplitter> fragment(state, CQueuedInterval(CreateLine(LineSourceOf(rendered)), 0),
                                                        script);
        fragment.Recognize();
        ASSERT_FALSE(services.preselected.empty()) << component;
        EXPECT_EQ(services.preselected.front(), first) << component;
    }
}

// Whatever the user selects or frames is read afresh, and the graph keeps nothing of it: neither the pieces read, nor
// a splitter where a frame ends between cuts, nor their share of the fragment's memory.
TEST(TeachImageSplitter, ReadingWhatTheUserSelectsLeavesTheGraphAsItWas) {
    const CRenderedLine rendered = RenderLine("ox", {});
    const Cvx::CRect o = rendered.letters[0].box;
    const Script script = [&](const Cvx::CRect& piece) -> std::vector<CRecVariant> {
        if (std::abs(piece.left - o.left) > 1)
            return {Reading("x", 56)};
        return {std::abs(piece.right - o.right) <= 1 ? Reading("o", 40) : Reading("c", 30)};
    };
    class CSelectingServices : public CTrainingServices {
    public:
        using CTrainingServices::CTrainingServices;
        bool isDone = false;

        static std::pair<int, int> Count(const CImageSplitter& splitter) {
            std::pair<int, int> count;
            for (const CGLDVertex& vertex : splitter.Graph()->Vertices()) {
                ++count.first;
                count.second += vertex.ArcCount();
            }
            return count;
        }

        void TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int, bool) override {
            result.action = TrainingAction::Stop;
            if (isDone || pieces.size() < 2)
                return;
            isDone = true;
            auto& splitter = dynamic_cast<CTeachImageSplitter&>(pieces.front()->From());
            const std::pair<int, int> before = Count(splitter);
            // Stepping to and fro between two candidates, as the user may for as long as it takes.
            const auto best = [](const CRecResult& readings) { return readings.IsEmpty() ? 0 : readings[0].grapheme; };
            std::array<Grapheme, 2> firstRead{};
            for (int i = 0; i < 600; ++i) {
                const CImageRecognizer& piece = *pieces[static_cast<size_t>(i % 2)];
                const CRecResult readings = splitter.ReadFramedPiece(piece.Piece(), piece.To().Bound());
                if (i < 2)
                    firstRead[i % 2] = best(readings);
                ASSERT_EQ(best(readings), firstRead[i % 2]);
            }
            EXPECT_NE(firstRead, (std::array<Grapheme, 2>{}));
            // A frame drawn to end where no cut of the graph stands.
            const auto isFree = [&](const CGraphicBounds& cut) {
                for (const CImageSplitter& other : splitter.Fragment().Splitters())
                    if (other.Cut().Compare(cut.Cut()) == CutOrder::Same)
                        return false;
                return true;
            };
            CGraphicBounds end = splitter.Bound();
            for (int x = std::max(end.Cut().Left(), end.Cut().Right()) + 2; !isFree(end); ++x)
                end.AdvanceTo(x);
            const CMetricImage framed = splitter.Bound().MakePieceImage(end, splitter.Baseline());
            ASSERT_FALSE(framed.IsEmpty());
            // Drawn again and again: the splitter each reading makes at its end goes with it, and costs the graph
            // nothing.
            for (int i = 0; i < 1000; ++i)
                splitter.ReadFramedPiece(framed, end);
            EXPECT_EQ(Count(splitter), before);
            EXPECT_FALSE(splitter.Fragment().IsOverMemoryLimit());
        }
    };
    CSelectingServices services{ValidGraphemes()};
    CSmallPatternsManager patterns{TrainSmallPatterns("ocx")};
    services.patterns = {.raster = &patterns.Raster(), .omnifont = &patterns.Omnifont()};
    const CRecognitionState state;
    CScriptedFragment<CTeachImageSplitter> fragment(state, CQueuedInterval(CreateLine(LineSourceOf(rendered)), 0),
                                                    script);
    fragment.Recognize();
    EXPECT_TRUE(services.isDone);
}

int CheapestWayOn(const CImageSplitter& splitter, std::map<const CImageSplitter*, int>& known) {
    if (!known.contains(&splitter)) {
        int cheapest = splitter.IsEnd() ? 0 : INT_MAX;
        for (const CImageRecognizer& piece : splitter.Pieces())
            cheapest = std::min(cheapest, CostOf(piece) + CheapestWayOn(piece.To(), known));
        known[&splitter] = cheapest;
    }
    return known[&splitter];
}

void ExpectOrderedGraph(const CLineFragment& fragment) {
    for (const CImageSplitter& splitter : fragment.Splitters()) {
        for (const CImageRecognizer& piece : splitter.Pieces()) {
            EXPECT_LT(splitter.index, piece.To().index);
            EXPECT_EQ(splitter.Cut().Compare(piece.To().Cut()), CutOrder::Left);
        }
    }
}

template <class Splitter>
void Splitters::CheckOnNoise(CLineTypeFlags type) {
    const Script arbitrary = [](const Cvx::CRect& piece) -> std::vector<CRecVariant> {
        const char* const names[] = {"e", "O", "n", "m", "r", "|", "y", "C", "h", "i", ".", ",", "-", "'", "j", "a"};
        std::minstd_rand random(piece.left * 7919 + piece.right * 31 + piece.top + 1);
        random.discard(3);
        return {Reading(names[random() % std::size(names)], static_cast<int>(15 + random() % 41))};
    };
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const bool hasPitch = type.Has(LineType::Typewriter);
        const char* font = hasPitch ? MonoFont : round % 2 ? SerifFont : SerifItalicFont;
        const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(SpoiltLine(random, font), type));
        if (hasPitch && !line->Type().Has(LineType::Monospace))
            continue;
        for (int interval = 0; interval < line->IntervalCount(); ++interval) {
            const auto fragment = Read<Splitter>(line, arbitrary, interval);
            if (fragment->IsEmpty()) {
                EXPECT_TRUE(type.Has(LineType::Gothic));  // The others have a fallback.
                continue;
            }
            ExpectOrderedGraph(*fragment);
            const CImageSplitter* at = fragment->FirstSplitter();
            int cost = 0;
            for (const CImageRecognizer* piece : fragment->BestPath()) {
                ASSERT_EQ(&piece->From(), at);
                at = &piece->To();
                cost += CostOf(*piece);
            }
            EXPECT_TRUE(at->IsEnd());
            std::map<const CImageSplitter*, int> known;
            EXPECT_EQ(cost, CheapestWayOn(*fragment->FirstSplitter(), known));
        }
    }
}

TEST_F(Splitters, LeaveAnOrderedGraphAndItsCheapestPathWhateverTheyAreGiven) {
    CheckOnNoise<CFirstPassSplitter>({});
    CheckOnNoise<CSecondPassSplitter>({});
    CheckOnNoise<CItalicSplitter>(LineType::Italic);
    CheckOnNoise<CGothicImageSplitter>(LineType::Gothic);
    CheckOnNoise<CIndexSplitter>(LineType::Index);
    CheckOnNoise<CMonospaceSplitter>(LineType::Typewriter);
}

TEST_F(Splitters, GiveUpTheRestOfAFragmentThatOutgrowsItsAllowance) {
    CLineSource source = LineSourceOf(RenderLine(std::string(300, 'm'), {.tracking = -2}));
    source.options.findLeaders = false;
    const Script mediocre = [](const Cvx::CRect&) { return std::vector{Reading("x", 25)}; };
    const auto fragment = Read<CSecondPassSplitter>(CreateLine(source), mediocre);
    EXPECT_TRUE(fragment->StateFlags().HasAll({FragmentStateFlag::Truncated, FragmentStateFlag::TruncatedEarly}));
    ASSERT_FALSE(fragment->BestPath().empty());
    EXPECT_TRUE(fragment->BestPath().back()->To().IsEnd());
    EXPECT_LT(fragment->BestPath().back()->Rect().right, fragment->EndBound().Left());
}

/// A fragment whose first cut is moved, row by row, to the given columns.
template <class Splitter>
class CMovedStartFragment : public CRasterLineFragment {
public:
    CMovedStartFragment(const CRecognitionState& state, const CQueuedInterval& entry, std::vector<int> columns)
        : CRasterLineFragment(state, entry, {}, nullptr), columns(std::move(columns)) {}

private:
    std::vector<int> columns;
    Script unreadable = [](const Cvx::CRect&) { return std::vector<CRecVariant>(); };

    std::unique_ptr<CImageSplitter> CreateFirstVertex() override {
        const auto real = CRasterLineFragment::CreateFirstVertex();
        CRLEBound moved = real->Cut().Clone();
        moved.SetPositions(columns);
        CGraphicBounds bound = real->Bound();
        bound.MaxWith(moved);
        return std::make_unique<CScriptedSplitter<Splitter>>(bound, real->Baseline(), *this, unreadable);
    }
};

/// A fragment whose graph is its first cut alone, given up at once with the given state marks already set.
class CGivenUpFragment : public CRasterLineFragment {
public:
    CGivenUpFragment(const CRecognitionState& state, const CQueuedInterval& entry, FragmentStateFlags marks)
        : CRasterLineFragment(state, entry, {}, nullptr), marks(marks) {}

private:
    FragmentStateFlags marks;

    void BuildGraph() override {
        Insert(CreateFirstVertex());
        SetStateFlags(marks);
        TruncateGraph();
    }
};

// A truncation is marked once, and not at all while it is to go unmarked; marking it clears the other defect mark,
// which the truncation stands for from then on. The last cut becomes an end either way.
TEST_F(Splitters, MarkAGraphGivenUpOnceAndOnlyWhenItMayBe) {
    using enum FragmentStateFlag;
    const FragmentStateFlags marks = {Truncated, TruncationUnmarked, TruncatedEarly, Defective};
    const struct {
        FragmentStateFlags before, after;
    } cases[] = {
        {{}, {Truncated, TruncatedEarly}},
        {Defective, {Truncated, TruncatedEarly}},
        {Truncated, Truncated},
        {TruncationUnmarked, TruncationUnmarked},
        {{TruncationUnmarked, Defective}, {TruncationUnmarked, Defective}},
    };
    const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(RenderLine("ab")));
    for (const auto& [before, after] : cases) {
        CGivenUpFragment fragment(state, CQueuedInterval(line, 0), before);
        fragment.Recognize();
        EXPECT_EQ((fragment.StateFlags() & marks).Bits(), after.Bits()) << before.Bits();
        ASSERT_FALSE(fragment.IsEmpty());
        EXPECT_TRUE(fragment.LastSplitter()->IsEnd());
    }
}

// A speckle from a page, 4 pixels to its line's small letters. A cut after a matched pattern left the upper rows in
// front of the ink and crossed the lower ones near column 10; with nothing read, the piece that falls back to the
// next gap must still end right of that cut in every row, though the cut's right edge is column 0.
TEST_F(Splitters, FallBackBeyondACutThatWindsRoundTheInk) {
    CTextArt art;
    AddRows(art, 6, "................");
    for (const char* row :
         {"######..........", ".######.........", ".######.........", "..######........", "..########......",
          "..########......", ".......####.....", ".......####.....", "####....######..", "####....######..",
          "####....######..", ".####....######.", ".....##########.", "......##########", "..##########....",
          "..##########....", "...##########...", "...##########..."})
        art.emplace_back(row);
    AddRows(art, 16, "................");
    CRenderedLine drawn;
    drawn.image = ImageFromArt(art);
    drawn.baseLine = 24;
    drawn.xHeight = 4;
    const Cvx::CPtr<CLine> line = CreateLine(LineSourceOf(drawn));
    ASSERT_EQ(line->Image().Height(), 40);
    ASSERT_EQ(line->IntervalCount(), 1);
    std::vector<int> columns(40, 0);
    const int windingRows[] = {0, 1, 1, 2, 2, 2, 7, 7, 8, 8, 8, 9, 8, 9, 9, 9, 10, 10};
    std::ranges::copy(windingRows, columns.begin() + 6);

    const auto readFrom = [&]<class Splitter>(const Splitter*) {
        CMovedStartFragment<Splitter> fragment(state, CQueuedInterval(line, 0), columns);
        fragment.Recognize();
        const CImageSplitter& first = *fragment.FirstSplitter();
        ASSERT_EQ(first.LeftEdge(), 10);
        ASSERT_EQ(first.RightEdge(), 0);
        ExpectOrderedGraph(fragment);
        ASSERT_FALSE(fragment.BestPath().empty());
        EXPECT_TRUE(fragment.BestPath().back()->To().IsEnd());
    };
    readFrom(static_cast<const CSecondPassSplitter*>(nullptr));
    readFrom(static_cast<const CFirstPassSplitter*>(nullptr));
}

}  // namespace
}  // namespace Draveth::Testing
