#include "fragment/hypotheses/normal/WordSplitter.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "fragment/hypotheses/SlantVotes.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"
#include "line/Line.h"

#include <algorithm>

namespace Draveth {
namespace {

using enum WordVertexFlag;

constexpr int MaxAcceptedArcs = 5;
/// No word that is longer than this is tried once a chain is known.
constexpr int MaxJoinedSpan = 15;

bool IsReliable(const CContextFragment& word) {
    return word.flags.Has(WordArcFlag::Reliable);
}

}  // namespace

// The piece counts its base line from its own top row; here it is converted to a row of the line image.
std::optional<int> BaseRowOf(const CImageRecognizer& piece) {
    if (!piece.HasImage())
        return std::nullopt;
    return piece.Rect().top + piece.BaselineRow();
}

const CImageRecognizer* PathPieceAt(const CImageSplitter& cut) {
    const std::vector<CImageRecognizer*>& path = cut.Fragment().BestPath();
    const auto piece = std::ranges::find(path, &cut, [](const CImageRecognizer* arc) { return &arc->From(); });
    return piece == path.end() ? nullptr : *piece;
}

const CImageRecognizer* FirstPieceOf(const CContextFragment& word) {
    const CContextVariant& reading = word.Best();
    return reading.LetterCount() > 0 ? reading[reading.FirstReadLetter()].arc : nullptr;
}

std::optional<int> PieceBaseRow(const CImageSplitter& cut) {
    const CImageRecognizer* piece = PathPieceAt(cut);
    return piece ? BaseRowOf(*piece) : std::nullopt;
}

// Reading taken: of the limits that a line keeps, the one that a vertical position can exceed is its lower limit row.
bool IsBelowLineLimit(const CImageSplitter& cut) {
    const std::optional<int> baseRow = PieceBaseRow(cut);
    return baseRow && *baseRow > cut.Line().Description().bottomRow;
}

CWordChain CWordChain::After(CContextFragment& word, Cvx::CFlags<WordVertexFlag> startFlags) const {
    const bool isReliable = IsReliable(word);
    const int length = word.Best().BodyLength();
    const SlantVote vote = ClassifySlantVotes(word.slantVotes);
    const bool isUndecided = vote == SlantVote::Undecided;
    return {.firstWord = &word,
            .span = span + length,
            .reliableSpan = reliableSpan + (isReliable ? length : 0),
            .reliableWords = reliableWords + isReliable,
            .undecidedWords = undecidedWords + isUndecided,
            .minorityVotes = minorityVotes + std::min(word.slantVotes.upright, word.slantVotes.italic),
            .slant = slant == SlantVote::Undecided ? vote : slant,
            .hasSlantConflict = startFlags.HasAny(SlantConflictFlags) ||
                                (slant != SlantVote::Undecided && !isUndecided && slant != vote),
            .isAllReliable = startFlags.HasAny(ReliableToEndFlags) && isReliable};
}

bool CWordChain::IsBetterThan(const CWordChain& other) const {
    if (isAllReliable != other.isAllReliable)
        return isAllReliable;
    if (hasSlantConflict && minorityVotes != other.minorityVotes)
        return minorityVotes < other.minorityVotes;
    if (reliableSpan != other.reliableSpan)
        return reliableSpan > other.reliableSpan;
    if (IsReliable(*firstWord) != IsReliable(*other.firstWord))
        return IsReliable(*firstWord);
    return firstWord->endPosition > other.firstWord->endPosition;
}

CNormalHypothesis& CWordSplitter::Hypothesis() const {
    return static_cast<CNormalHypothesis&>(WordGraph());
}

void CWordSplitter::OnInsert() {
    const CImageSplitter& cut = Cut();
    wordFlags.Set(ReliableFromStart, position == 0);
    if (position > 0 && !cut.Prev()) {
        wordFlags.Set(StartsLaterPart);
    } else if (position == 0 || cut.IsEnd() || cut.flags.Has(SplitterFlag::StrongSpaceMark)) {
        wordFlags.Set(AtSpace);
        wordFlags.Set(BelowLineLimit, IsBelowLineLimit(cut));
    }
}

void CWordSplitter::GenerateArcs() {
    if (Cut().IsEnd() || wordFlags.Has(StartsLaterPart)) {
        MakeEnd();
        hasChain = true;
        wordFlags.Clear(ReliableToEndAlso);
        wordFlags.Set(ReliableToEnd);
        return;
    }
    const CNormalHypothesis& hypothesis = Hypothesis();
    for (int end = hypothesis.cuts.size() - 1; end > position; end--) {
        if (!MayEndWordAt(end))
            continue;
        auto word = std::make_unique<CContextFragment>(hypothesis.initialState, hypothesis.liveState,
                                                       hypothesis.comparisonContext, position, end);
        // Punctuation ends a word even where no space follows, so such an end is one that the word may do without.
        // The end of the fragment and the start of a part end every word, whatever their marks.
        if (!IsEndOfEveryWord(end) && hypothesis.cuts[end]->flags.Has(SplitterFlag::SpaceSure))
            word->SetGlued(true);
        AddArc(std::move(word), VertexAt(end));
    }
}

bool CWordSplitter::IsEndOfEveryWord(int end) const {
    return end == WordGraph().cuts.size() - 1 || !WordGraph().cuts[end]->Prev();
}

bool CWordSplitter::MayEndWordAt(int end) const {
    const CImageSplitter& cut = *WordGraph().cuts[end];
    if (IsEndOfEveryWord(end))
        return true;
    if (!cut.HasAnySpaceMark() || !cut.Next() || cut.IsEnd() ||
        CContextAnalizer::Current().HasFlag(AnalizerFlag::NoWordSplitting))
        return false;
    // Reading taken for the two counters of the piece's line record: the record is the piece's own line, and the pair
    // is its two horizontal scale values, kept as the stretch ratio, which differ when a hypothesis stretched the line;
    // then only a strong mark ends a word. The other pair looked at, the first and last gap that the part's pass
    // record keeps for the raster fragment, differs for every part over more than one gap: so read, no weak space
    // would end a word, and "pretty much" comes out "prettymuch" (books: 15 of 40 pages change, 1.56% of words wrong
    // against 1.94%; all 184 pages: 2.01% against 2.37%).
    return cut.flags.Has(SplitterFlag::StrongSpaceMark) || cut.Line().Description().stretch == 1;
}

CWordSplitter& CWordSplitter::VertexAt(int end) {
    CVX_ASSERT(end > position);
    CWordVertex* place = NextVertex();
    while (place && place->position < end)
        place = place->NextVertex();
    if (place && place->position == end)
        return static_cast<CWordSplitter&>(*place);
    return Graph()->Insert(std::make_unique<CWordSplitter>(end), place);
}

bool CWordSplitter::AcceptArc(CGLDArc& arc) {
    auto& word = static_cast<CContextFragment&>(arc);
    if (!IsWorthReading(EndOf(word)))
        return false;
    word.Recognize();
    acceptedArcs++;
    Hypothesis().acceptedWords++;
    if (word.HasVariants() && IsReliable(word)) {
        word.End().wordFlags.Set(ReliableFromStart);
        word.End().wordFlags.Clear(ReliableFromStartAlso);
    }
    return true;
}

bool CWordSplitter::IsExtraPosition(int end) const {
    return std::ranges::find(extraPositions, end) != extraPositions.end();
}

bool CWordSplitter::IsWorthReading(const CWordSplitter& target) const {
    if (!hasChain || IsExtraPosition(target.position))
        return true;
    // The whole fragment as one word is what remains when no division convinces.
    if (position == 0 &&
        (target.Cut().IsEnd() || (target.wordFlags.Has(StartsLaterPart) && !wordFlags.HasAny(ReliableToEndFlags))))
        return true;
    if (acceptedArcs >= MaxAcceptedArcs)
        return false;
    if (JoinsPunctuationUpTo(target))
        return true;
    if (wordFlags.HasAny(ReliableToEndFlags | LongReliableWordFlags) || HasClearSpaceBefore(target))
        return false;
    return target.wordFlags.HasAny(ReliableToEndFlags) || IsWithinBudget(target);
}

bool CWordSplitter::JoinsPunctuationUpTo(const CWordSplitter& target) const {
    for (const CContextFragment* word = chain.firstWord;
         word && word->Best().model->IsOfModelClass(ModelClass::PunctString); word = EndOf(*word).chain.firstWord)
        if (&word->End() == &target)
            return true;
    return false;
}

// Reading taken for the piece test of the accept test: the value is the width of the gap before the piece, as its cut
// keeps it, and the limit its fragment's strong space limit; a piece fails when its gap is wider, the same test that
// passes a piece for the chain of clear spaces.
bool CWordSplitter::HasClearSpaceBefore(const CWordSplitter& target) const {
    for (const CWordVertex* between = NextVertex(); between != &target; between = between->NextVertex())
        if (between->wordFlags.HasAny(WordStartFlags) &&
            between->Cut().gapWidth > between->Cut().Fragment().SpaceLimits().strong)
            return true;
    return false;
}

/// The longer the fragment, the more words may be read for it in the search for reliable ones.
bool CWordSplitter::IsWithinBudget(const CWordSplitter& target) const {
    const auto& first = static_cast<const CWordSplitter&>(*Graph()->First());
    const int wordsRead = Hypothesis().acceptedWords;
    if (first.hasChain && wordsRead > std::max(first.chain.span, 2))
        return false;

    if (acceptedArcs < 3) {
        const bool leadsToReliable = target.maxReliableSpan > 0 || target.IsEnd();
        if (leadsToReliable && (!wordFlags.HasAny(ReliableWordBelowFlags) || maxReliableSpan == 0))
            return true;
        if (maxReliableSpan == 0 && chain.firstWord->endPosition > target.position)
            return true;
    }
    if (maxReliableSpan >= 5)
        return false;
    // A completed target on which no chain was settled counts its span as -1, the value of one not yet settled.
    const int targetSpan = target.hasChain ? target.chain.span : -1;
    if (target.State() == VertexState::Completed && chain.span - targetSpan > MaxJoinedSpan)
        return false;
    if (!first.hasChain)
        return true;
    return wordsRead < std::max(first.chain.span / 2, 3) && acceptedArcs <= (this == &first ? 1 : 0);
}

bool CWordSplitter::MayPrecedeChain(const CContextFragment& word) const {
    if (!word.HasVariants() || !EndOf(word).hasChain)
        return false;
    const CWordSplitter& target = EndOf(word);
    const CContextVariant& reading = word.Best();
    const CLineFragment& fragment = target.Cut().Fragment();
    // A word that runs on into another fragment is taken only as its pieces read first. Reading taken: the flag is the
    // variant's first-choice mark, in the flag byte of how its path was found, not the dictionary's mark in the next.
    if (&fragment != &Cut().Fragment() && !target.wordFlags.Has(StartsLaterPart) &&
        !reading.flags.Has(VariantFlag::FirstChoice))
        return false;
    // Reading taken: at an end vertex, a later part's first one too, no next word follows to fit the last letter to.
    if (target.IsEnd())
        return true;
    const CContextLetter& left = reading.Letters().back();
    const CContextLetter& right = target.chain.firstWord->Best()[0];
    return fragment.CanBeSpace({*left.arc, left.grapheme}, {*right.arc, right.grapheme});
}

void CWordSplitter::OnArcAccepted(CGLDArc& arc) {
    auto& word = static_cast<CContextFragment&>(arc);
    if (!MayPrecedeChain(word))
        return;
    const CWordSplitter& target = EndOf(word);
    wordFlags.Set(ReliableWordBelow, wordFlags.HasAny(ReliableWordBelowFlags) || target.maxReliableSpan > 0);
    if (IsReliable(word)) {
        const int length = word.Best().BodyLength();
        maxReliableSpan = std::max(maxReliableSpan, length + target.maxReliableSpan);
        wordFlags.Set(LongReliableWord, wordFlags.HasAny(LongReliableWordFlags) ||
                                            (length > 1 && target.wordFlags.HasAny(WordStartFlags)));
    }

    const CWordChain candidate = target.chain.After(word, target.wordFlags);
    if (hasChain && !candidate.IsBetterThan(chain))
        return;
    chain = candidate;
    hasChain = true;
    // The pair holds one value, whether the chain is reliable to its end.
    wordFlags.Clear(ReliableToEndFlags);
    wordFlags.Set(ReliableToEnd, chain.isAllReliable);
    wordFlags.Set(SlantConflict, chain.hasSlantConflict);
}

void CWordSplitter::TakeFirstWord(CContextFragment& word) {
    CVX_ASSERT(&word.Start() == this);
    chain.firstWord = &word;
}

// A word that shows a space inside it asks for a shorter one, which may have been passed over by then.
int CWordSplitter::ProcessArcs() {
    int accepted = CGLDVertex::ProcessArcs();
    for (CContextFragment& word : Arcs<CContextFragment>()) {
        if (word.flags.Has(WordArcFlag::Recognized) || !IsExtraPosition(word.endPosition))
            continue;
        // The base pass has judged the arc already; it is judged afresh here.
        word.Reopen();
        if (!AcceptArc(word)) {
            word.Reject();
            continue;
        }
        word.End().EnsureState(VertexState::Completed);
        OnArcAccepted(word);
        accepted++;
    }
    return accepted;
}

}  // namespace Draveth
