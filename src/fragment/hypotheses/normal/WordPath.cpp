#include "fragment/hypotheses/normal/WordPath.h"

#include "fragment/LineFragment.h"
#include "fragment/hypotheses/SlantVotes.h"
#include "fragment/hypotheses/normal/WordSplitter.h"
#include "fragment/passes/WordSpaces.h"

#include <algorithm>

namespace Draveth {
namespace {

using CWords = CChosenWords;

CWords BestChain(const CWordSplitter& first) {
    CWords words;
    for (CContextFragment* word = first.Chain().firstWord; word; word = CWordSplitter::EndOf(*word).Chain().firstWord)
        words.push_back(word);
    return words;
}

/// Whether the words themselves bear out the spaces between them.
bool IsConvincing(const CWordSplitter& first, const CWords& words) {
    if (first.wordFlags.HasAny(ReliableToEndFlags))
        return true;
    const CWordChain& chain = first.Chain();
    if (chain.reliableSpan >= 5 &&
        (chain.reliableSpan > 3 * chain.reliableWords || 4 * chain.reliableSpan >= 3 * chain.span))
        return true;
    const int firstSpan = chain.firstWord->Best().BodyLength();
    if (firstSpan >= 2 && 2 * firstSpan >= chain.span && chain.firstWord->IsNumberWord())
        return true;
    CSlantMixture slants;
    for (const CContextFragment* word : words)
        slants.Add(word->slantVotes);
    return slants.IsMixed();
}

/// A strong space whose gap exceeds its fragment's limit, or, on an italic line, one whose piece stands lower than its
/// line allows, as the word graph tests it where a word may start.
bool IsClearSpace(const CImageSplitter& cut) {
    return cut.flags.Has(SplitterFlag::StrongSpaceMark) &&
           (cut.gapWidth > cut.Fragment().SpaceLimits().strong ||
            (cut.Fragment().LineKinds().Has(LineType::Italic) && IsBelowLineLimit(cut)));
}

/// The shortest word from the vertex that was read and whose end passes the test, or null. Reading taken: a word is
/// read when its recognition left it variants; one left without any could not be harvested.
CContextFragment* ShortestWord(const CWordVertex& start, auto mayEndAt) {
    CContextFragment* shortest = nullptr;
    for (CContextFragment& word : start.Arcs<CContextFragment>())
        if (word.HasVariants() && word.End().State() == VertexState::Completed && mayEndAt(word.End()) &&
            (!shortest || word.endPosition < shortest->endPosition))
            shortest = &word;
    return shortest;
}

}  // namespace

bool TakeChainOfClearSpaces(CWordVertex& first, CChosenWords& taken) {
    for (CWordVertex* vertex = &first; !vertex->IsEnd(); vertex = &taken.back()->End()) {
        for (CGLDArc& word : vertex->Arcs())
            word.Reject();
        CContextFragment* word =
            ShortestWord(*vertex, [](const CWordVertex& end) { return end.IsEnd() || IsClearSpace(end.Cut()); });
        if (!word)
            return false;
        word->Reopen();
        taken.push_back(word);
    }
    return true;
}

namespace {

/// Takes back a space that, between the letters as they were finally read, is no wider than a gap within a word.
void GlueIfTight(CContextFragment& word, const CContextFragment& next) {
    const CContextLetter &left = word.Best().Letters().back(), &right = next.Best()[0];
    // Reading taken for the record of the last letter: its piece's own record, whose first flag marks a drop capital.
    if (left.piece->flags.Has(LetterPieceFlag::DropCapital) || !left.arc->HasImage() || !right.arc->HasImage())
        return;
    const CLineFragment& fragment = next.Fragment();
    const int gap = right.arc->Rect().left - left.arc->Rect().right +
                    WordGapAllowance(left.grapheme, right.grapheme, left.arc->Width(), right.arc->Width(),
                                     fragment.LineKinds().Has(LineType::Italic));
    // Reading taken for the next piece's gap limit: the step of its line (an eighth of the letter height, at least 3),
    // the line's own limit for how near a cut may come to a gap; the line's reference gap width was looked at too, but
    // it is the width that the line expects between letters, not a limit that it keeps for a gap.
    if (gap < fragment.SpaceLimits().ordinary && gap <= fragment.Line().MinGap())
        word.SetGlued(true);
}

bool EndsAtLaterPart(std::span<CContextFragment* const> words) {
    return words.back()->End().wordFlags.Has(WordVertexFlag::StartsLaterPart);
}

/// The graph ends at the vertex: the walk goes no further, and every vertex beyond it is sorted and completed again
/// should the walk come to it.
void CutAt(CGLDVertex& vertex) {
    vertex.MakeEnd();
    for (CGLDVertex* later = vertex.Next(); later; later = later->Next())
        later->SetState(VertexState::Generated);
}

/// Leaves each word the only open arc of its vertex.
void KeepOnly(std::span<CContextFragment* const> words) {
    for (CContextFragment* word : words) {
        for (CGLDArc& rival : word->Start().Arcs())
            rival.Reject();
        word->Reopen();
    }
}

// The next word's first piece, the piece of its first letter as the line meets it, is set by its vertical position,
// the row its base line stands on, against the two limits of its fragment, strong and ordinary, in that order. It is
// the word's own piece: a word may start at a cut that the fragment's best path passes over.
bool IsSpaceDoubtful(const CContextFragment& word, const CContextFragment& next) {
    if (next.Start().wordFlags.HasAny(LaterPartFlags | WordStartFlags))
        return false;
    const CImageRecognizer* piece = FirstPieceOf(next);
    if (!piece)
        return false;
    const CSpaceLimits limits = piece->From().Fragment().SpaceLimits();
    const std::optional<int> position = BaseRowOf(*piece);
    // The piece's own flag that it was offered to its graph: a piece taken over from an earlier reading of the line
    // has it cleared.
    const bool isAdded = piece->flags.Has(PieceFlag::Added);
    if (!isAdded && !(position && *position < limits.strong))
        return false;
    const bool wordsVouchForIt = (word.flags & next.flags).Has(WordArcFlag::Reliable) &&
                                 std::max(word.Best().LetterCount(), next.Best().LetterCount()) >= 5;
    return !(position && *position >= limits.ordinary && !isAdded && wordsVouchForIt);
}

/// The spaces after the first `reopened` words are checked, and the letters of every word that stand low before the
/// next one are told.
void CorrectWords(std::span<CContextFragment* const> words, int reopened) {
    for (int i = 0; i < static_cast<int>(words.size()); i++) {
        CContextFragment& word = *words[i];
        CContextFragment* next = i + 1 < static_cast<int>(words.size()) ? words[i + 1] : nullptr;
        if (i < reopened && next && IsSpaceDoubtful(word, *next))
            word.flags.Set(WordArcFlag::DoubtfulSpace);
        NoteLowLetters(word, next);
    }
}

}  // namespace

void SettleChosenWords(CWordGraph& graph, std::span<CContextFragment* const> words) {
    KeepOnly(words);
    if (EndsAtLaterPart(words))
        CutAt(words.back()->End());
    CorrectWords(words, static_cast<int>(words.size()));
    graph.CompleteWalk();
}

void WalkAgainFromFirstVertex(CWordGraph& graph, std::span<CContextFragment* const> words, int reopened) {
    for (CGLDArc& word : graph.First()->Arcs())
        word.Reopen();
    for (CWordVertex& vertex : graph.Vertices<CWordVertex>())
        if (vertex.wordFlags.Has(WordVertexFlag::StartsLaterPart)) {
            CutAt(vertex);
            break;
        }
    CorrectWords(words, std::max(reopened, 1));
    graph.CompleteWalk();
}

bool SettleWordPath(CWordGraph& graph) {
    auto& first = static_cast<CWordSplitter&>(*graph.First());
    CVX_ASSERT(first.HasChain());
    const CWords best = BestChain(first);
    bool takesDictionaryMark = false;
    if (IsConvincing(first, best)) {
        for (int i = 0; i + 1 < best.size(); i++)
            GlueIfTight(*best[i], *best[i + 1]);
        SettleChosenWords(graph, best);
        // The path kept for its slant conflicts takes the mark only where it is cut at a later part, as the chain of
        // clear spaces does, and not always. Such a path is mostly one of dictionary words to its end, and the word
        // summary starts from the mark as its doubt: marked, the reading of "A definite way to produce" lost to one
        // of "ivay", and "with" to "xvith". Marked always, the books went from 0.47% to 0.69% of their characters
        // wrong (1.51% to 2.16% of their words), all the books' pages from 0.66% to 0.93% (1.98% to 2.75%), at
        // 0.23 s a page against 0.15.
        takesDictionaryMark = EndsAtLaterPart(best);
    } else {
        // The search leaves what it chose where it stopped, found or not: the words it took are the first of their
        // vertices' chains, alone open there, and the vertex it stopped at has every word rejected. Where it failed,
        // the walk goes on from that state.
        CWords taken;
        const bool isFound = TakeChainOfClearSpaces(first, taken);
        for (CContextFragment* word : taken)
            static_cast<CWordSplitter&>(word->Start()).TakeFirstWord(*word);
        if (isFound) {
            SettleChosenWords(graph, taken);
            takesDictionaryMark = EndsAtLaterPart(taken);
        } else {
            // A vertex that the search reached and failed at may hold no chain of its own, where every word read from
            // it was passed over; the chain from the first vertex then stops short of an end and could not be
            // harvested, so the best chain as the walk found it is kept in its place.
            const CWords chosen = BestChain(first);
            const bool reachesEnd = chosen.back()->End().IsEnd();
            WalkAgainFromFirstVertex(graph, reachesEnd ? chosen : best,
                                     reachesEnd ? static_cast<int>(taken.size()) : 1);
            // Reading taken for what the harvest is given: every vertex of its path keeps one arc alone, so the graph
            // is cut down to the chain from the first vertex as the walk has left it. At the vertex where the search
            // failed that chain's word is opened again: with every word there rejected, the pruning would drop the
            // vertex as a dead end, and with it the words that the search took before it, leaving the first vertex
            // with all its words and no path to harvest.
            KeepOnly(reachesEnd ? BestChain(first) : best);
        }
    }
    CVX_ASSERT(graph.First() != nullptr);
    graph.PruneGraph();
    return takesDictionaryMark;
}

// A letter is set, as the next word's first piece is above, by its vertical position against its fragment's two
// limits, here their geometric mean: the row exceeds it when it is positive and its square exceeds their product.
// Reading taken for the letters that are excused and for the fragment's operation: a word that the dictionary
// confirms and that is reliable has none told, and each other letter after the first has the cut at its left edge
// noted; the first letter's left edge is the word's own boundary, no cut inside the word.
void NoteLowLetters(const CContextFragment& word, const CContextFragment* next) {
    const CContextVariant& reading = word.Best();
    if (!next || (reading.IsConfirmed() && word.flags.Has(WordArcFlag::Reliable)))
        return;
    const CLine& nextLine = next->Start().Cut().Line();
    for (int i = reading.NextPathLetter(0); i > 0; i = reading.NextPathLetter(i)) {
        const CImageSplitter& cut = reading[i].arc->From();
        const CSpaceLimits limits = cut.Fragment().SpaceLimits();
        const std::optional<int> row = BaseRowOf(*reading[i].arc);
        if (&cut.Line() == &nextLine && cut.Prev() && row && *row > 0 &&
            int64_t{*row} * *row > int64_t{limits.strong} * limits.ordinary)
            cut.Fragment().AddKnownCut(cut);
    }
}

}  // namespace Draveth
