#include <gtest/gtest.h>

#include "context/analysis/LeftContext.h"
#include "fragment/LineFragment.h"
#include "fragment/ScriptedFragment.h"
#include "fragment/hypotheses/normal/WordPath.h"
#include "fragment/hypotheses/normal/WordSplitter.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

#include <climits>
#include <memory>
#include <vector>

namespace Draveth::Testing {
namespace {

// Where a word may start, the piece there is set by the row of its base line against the lowest row that its line
// keeps for it: one row above the base line and the piece stands too low, on the base line or below it and it does
// not; a cut from which no piece of the best path starts has no position to test.
TEST(WordSplitter, TestsThePieceBaseLineAgainstTheLineLowerLimitRow) {
    const CScriptedSession session;
    const CRenderedLine rendered = RenderLine("ab", {.size = 40, .tracking = 3});
    for (const int belowBase : {-1, 0, 5}) {
        CLineSource source = LineSourceOf(rendered);
        source.description.bottomRow = rendered.baseLine + belowBase;
        const auto fragment = session.Read(CreateLine(source), LettersOf(rendered));
        ASSERT_EQ(fragment->BestPath().size(), 2u) << belowBase << " " << TextOf(*fragment);
        const CImageSplitter& start = fragment->BestPath()[0]->From();
        ASSERT_EQ(PieceBaseRow(start), rendered.baseLine);
        EXPECT_EQ(IsBelowLineLimit(start), belowBase < 0) << belowBase;
        const CImageSplitter& end = fragment->BestPath()[1]->To();
        EXPECT_FALSE(PieceBaseRow(end).has_value());
        EXPECT_FALSE(IsBelowLineLimit(end));
    }
}

int KnownCutCount(const CLineFragment& fragment) {
    int count = 0;
    for (int x = fragment.FindCutAfter(INT_MIN); x >= 0; x = fragment.FindCutAfter(x))
        count++;
    return count;
}

// The cuts inside a word are told when its letters stand on rows past the geometric mean of the fragment's two
// limits, exactly: a row equal to the mean is not past it. The last word, which no word follows, has none told
// however low its letters stand, nor for the blank inside it, which is wider than that mean.
TEST(WordSplitter, NotesTheCutsOfLowLettersBeforeTheNextWord) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    CHandBuiltWord line(analizer, "ab d`e");
    line.Recognize();
    ASSERT_EQ(line.Words().size(), 2u);
    const std::optional<int> row = BaseRowOf(*line.Words()[0]->Best()[1].arc);
    ASSERT_TRUE(row && *row > 2);
    const int64_t innerBlank = line.Words()[1]->Best()[1].arc->From().Span();
    ASSERT_GT(innerBlank * innerBlank, 8 * 6);
    struct CCase {
        CSpaceLimits limits;
        bool isTold;
    };
    const CCase cases[] = {{{.strong = 8, .ordinary = 6}, true},
                           {{.strong = *row + 1, .ordinary = *row - 1}, true},
                           {{.strong = *row, .ordinary = *row}, false},
                           {{.strong = 4 * *row, .ordinary = *row}, false}};
    for (const CCase& c : cases) {
        CHandBuiltWord fresh(analizer, "ab d`e");
        fresh.Recognize();
        CContextFragment &word = *fresh.Words()[0], &next = *fresh.Words()[1];
        word.Fragment().RemarkSpaces(c.limits, 0);
        NoteLowLetters(next, nullptr);
        EXPECT_EQ(KnownCutCount(word.Fragment()), 0) << c.limits.strong << " " << c.limits.ordinary;
        NoteLowLetters(word, &next);
        EXPECT_EQ(KnownCutCount(word.Fragment()), c.isTold ? 1 : 0) << c.limits.strong << " " << c.limits.ordinary;
    }
}

// A vertex marks a path that mixes upright and italic words, and a path of reliable words to the end, by either bit of
// a pair each. A word put in front of that path inherits the conflict, so that the chain with fewer letters voting
// against their word's slant wins, and a reliable word keeps the path reliable, so that the chain beats one that is
// not.
TEST(WordSplitter, EitherBitOfAPairCarriesItsMarkToTheWordInFront) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    CHandBuiltWord line(analizer, "ab");
    line.Recognize();
    CContextFragment& word = line.Word();
    word.slantVotes = {.upright = 6, .italic = 1};
    word.flags.Set(WordArcFlag::Reliable);
    const CWordChain unreliable = CWordChain{}.After(word, {});
    ASSERT_FALSE(unreliable.isAllReliable);
    const struct {
        Cvx::CFlags<WordVertexFlag> beyond;
        bool isConflict;
        bool isReliable;
    } cases[] = {{{}, false, false},
                 {WordVertexFlag::SlantConflict, true, false},
                 {WordVertexFlag::SlantConflictAlso, true, false},
                 {WordVertexFlag::BelowLineLimitAlso, false, false},
                 {WordVertexFlag::ReliableToEnd, false, true},
                 {WordVertexFlag::ReliableToEndAlso, false, true},
                 {WordVertexFlag::LongReliableWordAlso, false, false}};
    for (const auto& [beyond, isConflict, isReliable] : cases) {
        const CWordChain chain = CWordChain{}.After(word, beyond);
        EXPECT_EQ(chain.hasSlantConflict, isConflict) << beyond.Bits();
        CWordChain moreAgainst = chain;
        moreAgainst.minorityVotes++;
        EXPECT_EQ(chain.IsBetterThan(moreAgainst), isConflict) << beyond.Bits();
        EXPECT_EQ(chain.isAllReliable, isReliable) << beyond.Bits();
        EXPECT_EQ(chain.IsBetterThan(unreliable), isReliable) << beyond.Bits();
    }
}

// A chain that is kept has the spaces after all its words checked; where nothing bears the best words out, only the
// first vertex's words are opened again, so only the space after the first word is. Either way the graph ends at the
// later part and the walk is completed again: the vertex after the first word, which the first walk never reached,
// is walked now. Opened again, a longer word from the first vertex leads the walk past the cut, to the vertices
// beyond it that the cut set back; kept, the chain alone is open and they stay set back.
TEST(WordSplitter, WalksOnFromTheFirstVertexOrTheKeptChainAndChecksTheSpacesTheyOpen) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    for (const bool isKept : {true, false}) {
        SCOPED_TRACE(isKept ? "kept" : "walked again");
        CHandBuiltWord line(analizer, "ab cd ef gh");
        line.Recognize();
        ASSERT_EQ(line.Words().size(), 4u);
        const std::vector<CContextFragment*> words(line.Words().begin(), line.Words().begin() + 3);
        CWordGraph& graph = words[0]->WordGraph();
        // Every gap is tight for a space, and no vertex is a sure place for a word to start.
        words[0]->Fragment().RemarkSpaces({.strong = 1000, .ordinary = 1000}, 0);
        for (CWordVertex& vertex : graph.Vertices<CWordVertex>()) {
            vertex.wordFlags.Clear(WordVertexFlag::AtSpace);
            vertex.SetState(VertexState::Completed);
        }
        // The first walk refused the first word and the whole line as one.
        words[0]->Reject();
        words[1]->Start().SetState(VertexState::Created);
        CWordVertex& later = words[2]->End();
        CWordVertex& end = *later.NextVertex();
        const CLeftContext context{};
        CContextFragment& whole =
            words[0]->Start().AddArc(std::make_unique<CContextFragment>(words[0]->InitialState(), words[0]->LiveState(),
                                                                        &context, 0, end.position),
                                     end);
        whole.Reject();
        // The last word starts a later part, which ends every word.
        later.DeleteArcs();
        later.wordFlags.Set(WordVertexFlag::StartsLaterPart);

        if (isKept)
            SettleChosenWords(graph, words);
        else
            WalkAgainFromFirstVertex(graph, words, 1);

        EXPECT_TRUE(words[0]->flags.Has(WordArcFlag::DoubtfulSpace));
        EXPECT_EQ(words[1]->flags.Has(WordArcFlag::DoubtfulSpace), isKept);
        EXPECT_FALSE(words[2]->flags.Has(WordArcFlag::DoubtfulSpace));
        EXPECT_TRUE(words[0]->IsOpen());
        EXPECT_EQ(whole.IsOpen(), !isKept);
        EXPECT_EQ(words[1]->Start().State(), VertexState::Completed);
        EXPECT_TRUE(later.IsEnd());
        EXPECT_EQ(end.State(), isKept ? VertexState::Generated : VertexState::Completed);
    }
}

// The chain of clear spaces is searched vertex by vertex: each vertex it comes to has its words rejected and the one it
// takes opened again. A search that fails part way keeps what it did, the vertex it failed at left with no word open,
// and the walk again from the first vertex goes on from there: it opens the first vertex's words again, and checks the
// spaces after every word that the search took.
TEST(WordSplitter, ChainOfClearSpacesKeepsItsRejectionsWhereItFails) {
    const Cvx::CPtr<CTestLanguage> language = Cvx::MakeObject<CTestLanguage>();
    CContextAnalizer analizer{language};
    analizer.CreateProcessors();
    for (const bool isFound : {true, false}) {
        SCOPED_TRACE(isFound ? "found" : "failed");
        CHandBuiltWord line(analizer, "ab cd ef gh");
        line.Recognize();
        ASSERT_EQ(line.Words().size(), 4u);
        const std::vector<CContextFragment*>& words = line.Words();
        CWordGraph& graph = words[0]->WordGraph();
        words[0]->Fragment().RemarkSpaces({.strong = 1000, .ordinary = 1000}, 0);
        for (CWordVertex& vertex : graph.Vertices<CWordVertex>()) {
            vertex.wordFlags.Clear(WordVertexFlag::AtSpace);
            vertex.SetState(VertexState::Completed);
        }
        // The spaces after "ab" and "cd" are clear, the one after "ef" only where the chain is found.
        for (int i = 0; i < (isFound ? 3 : 2); i++) {
            CImageSplitter& cut = words[i]->End().Cut();
            cut.flags.Set(SplitterFlag::StrongSpaceMark);
            cut.gapWidth = 2000;
        }
        const CLeftContext context{};
        CWordVertex& end = words[3]->End();
        CContextFragment& whole =
            words[0]->Start().AddArc(std::make_unique<CContextFragment>(words[0]->InitialState(), words[0]->LiveState(),
                                                                        &context, 0, end.position),
                                     end);

        CChosenWords taken;
        EXPECT_EQ(TakeChainOfClearSpaces(words[0]->Start(), taken), isFound);
        ASSERT_EQ(taken.size(), isFound ? 4 : 2);
        for (int i = 0; i < taken.size(); i++)
            EXPECT_EQ(taken[i], words[i]);
        EXPECT_FALSE(whole.IsOpen());
        EXPECT_TRUE(words[0]->IsOpen() && words[1]->IsOpen());
        EXPECT_EQ(words[2]->IsOpen(), isFound);
        if (isFound)
            continue;

        WalkAgainFromFirstVertex(graph, words, static_cast<int>(taken.size()));
        EXPECT_TRUE(whole.IsOpen());
        EXPECT_FALSE(words[2]->IsOpen());
        EXPECT_TRUE(words[0]->flags.Has(WordArcFlag::DoubtfulSpace));
        EXPECT_TRUE(words[1]->flags.Has(WordArcFlag::DoubtfulSpace));
        EXPECT_FALSE(words[2]->flags.Has(WordArcFlag::DoubtfulSpace));
    }
}

}  // namespace
}  // namespace Draveth::Testing
