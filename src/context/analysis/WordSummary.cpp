#include <algorithm>
#include <climits>

#include "classify/omnifont/ItalicDiffPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/models/Model.h"
#include "fragment/LineFragment.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"

// What a word records about its best variant.
namespace Draveth {
namespace {

/// What a piece that could not be read counts for.
constexpr int UnknownStepWeight = 10;

/// A soft sign and the sticks after it may as well be a yery.
bool MayBeSplitYery(const CContextVariant& variant, int index) {
    static constexpr CGridSet StartWithStick = "||| m Ш Щ ы"_graphemes;
    const int next = variant.NextPathLetter(index);
    return variant[index].grapheme == "ь"_grapheme && next >= 0 && StartWithStick.Has(variant[next].grapheme);
}

/// Measured on the piece's box with the line's slant put back, against the larger of its height and the letter height.
bool IsOverwide(const CContextLetter& letter) {
    const Cvx::CShortRect& box = letter.piece->rect;
    return letter.Reading().Has(RVF_Merge) &&
           Cvx::rational(box.Width(), std::max(box.Height(), letter.arc->LetterHeight())) >
               letter.arc->From().MaxAspect();
}

/// Whether the gap before a letter says anything about a space: beside hyphens and slashes it does not.
bool HasTellingGap(const CContextVariant& variant, int index) {
    const auto tells = [&](int i) {
        return variant[i].arc->HasImage() && !variant.HasCandidateInSet(i, SlashDashPlusCarryLetters);
    };
    return variant[index].piece != variant[index - 1].piece && tells(index) && tells(index - 1);
}

int GapBefore(const CContextVariant& variant, int index) {
    return variant[index].arc->Rect().left - variant[index - 1].arc->Rect().right;
}

/// The gap from which a gap beside a letter counts as a space: the line's space threshold, where its gaps give one.
/// Where they give none the threshold is 0, and every gap between two letters would count as a space; the test of
/// the narrowest gap against it then hardly ever holds, no word is split by its gaps, and "having for" and "was an
/// effectual" were read as one word each. Measured against 0 so, the books read 0.48% of letters and 1.59% of words
/// wrong against 0.47% and 1.51%, c031, e051, g015, g018, g021, g031 and h025 changing (all 184 pages: 0.66% and
/// 2.02% against 0.66% and 1.98%). The threshold is found from the space marks of the cuts inside the line's parts, and
/// needs more than 9 of them with an ordinary and no strong mark, and the line has mostly parted its words already, so
/// its spaces lie between the parts: of the 16230 divisions into words on the books' 40 pages, 423 had any such mark,
/// none more than 6, and not one gave a threshold. In its place the fragment's own space limit is taken, and every page
/// reads as before.
int SpaceLimitAt(const CContextLetter& letter, int lineThreshold) {
    return lineThreshold > 0 ? lineThreshold : letter.arc->Fragment().SpaceLimits().ordinary;
}

/// The two images of a piece that the italic patterns weigh: the one whose features they score and the one on which
/// their terms measure regions. A slanted line has been sheared upright; from there the piece is sheared both ways,
/// the slant put back for the first and taken off once more for the second. An upright piece is both.
struct CSlantViews {
    Cvx::CPtr<const CRecognizerImage> scored, measured;
};

// Which sheared image gives the features and which the regions: so, the books, all 184 pages and the command line's
// Hebrew lines read as before; the other way round, the books read 1.04% of letters and 2.10% of words wrong against
// 0.47% and 1.51%, 14 of their 40 pages worse (h015 9.42% of letters against 0.60%).
CSlantViews SlantViewsOf(const CImageRecognizer& arc) {
    const Cvx::rational slant = arc.Line().GetSlant();
    if (IsShearBelowOnePixel(arc.Piece().image, slant.Numerator(), slant.Denominator())) {
        Cvx::CPtr<const CRecognizerImage> image = arc.PieceWithViews();
        return {image, image};
    }
    const auto sheared = [&](int numerator) -> Cvx::CPtr<const CRecognizerImage> {
        return Cvx::MakeObject<CRecognizerImage>(arc.Piece().MakeSheared(numerator, slant.Denominator()));
    };
    return {sheared(slant.Numerator()), sheared(-slant.Numerator())};
}

}  // namespace

void CContextFragment::ComputeWordStatistics() {
    using enum WordArcFlag;
    const CContextVariant& best = Best();
    statistics = {.allStepsGood = true, .minStepWeight = MaxVariantWeight};
    flags.Clear({HasWeakStep, HasDoubtfulPunctuation, HasWeakCutPiece});
    flags.Set({AllConfident, AllConfidentOrStrong}, !best.flags.Has(VariantFlag::HasDoubtfulPiece));

    for (int index : best.StepStarts()) {
        const int weight = best[index].Reading().weight;
        const bool isUnknown = best.HasCandidate(index, LetterUnknown);
        if (isUnknown || weight < UnknownStepWeight)
            flags.Set(HasWeakStep);
        NoteStepQuality(index, isUnknown ? std::min(weight, UnknownStepWeight) : weight);
        NoteStepDoubts(index);
        if (!NonWordGraphemes.Has(best[index].grapheme))
            CountStep(index, isUnknown ? UnknownStepWeight : std::max(weight, WeakWeight));
    }
}

void CContextFragment::NoteStepQuality(int index, int stepWeight) {
    const CContextLetter& letter = Best()[index];
    statistics.minStepWeight = std::min(statistics.minStepWeight, stepWeight);
    if (stepWeight < (letter.piece->secondConfidence < UsableWeight ? ExcellentWeight : GoodWeight))
        statistics.allStepsGood = false;

    const bool isPlain = letter.variantIndex == 0 && !MayBeSplitYery(Best(), index);
    const bool isConfident = letter.piece->flags.Has(LetterPieceFlag::Strong);
    if (!isPlain || !isConfident)
        flags.Clear(WordArcFlag::AllConfident);
    if (!isPlain || (!isConfident && stepWeight < ExcellentWeight))
        flags.Clear(WordArcFlag::AllConfidentOrStrong);
}

void CContextFragment::NoteStepDoubts(int index) {
    const CContextLetter& letter = Best()[index];
    if (letter.piece->flags.Has(LetterPieceFlag::MuchInkCropped))
        flags.Set(WordArcFlag::HasCroppedPiece);
    if (SlashGraphemes.Has(letter.grapheme) && Best().model->IsOfModelClass(ModelClass::Word))
        flags.Set(WordArcFlag::HasDoubtfulPunctuation);
    if (!IsCutThroughInk(*letter.piece))
        return;
    if (letter.piece->flags.Has(LetterPieceFlag::SpansGap) && letter.Reading().weight <= ExcellentWeight &&
        !SideBySideGraphemes.Has(letter.grapheme))
        flags.Set(WordArcFlag::HasWeakCutPiece);
    if (BracketGraphemes.Has(letter.grapheme) || letter.position != ScriptPosition::Normal)
        flags.Set(WordArcFlag::HasDoubtfulPunctuation);
}

void CContextFragment::CountStep(int index, int stepWeight) {
    const CContextVariant& best = Best();
    const CContextLetter& letter = best[index];
    if (!letter.piece->rect.IsEmpty() && !flags.Has(WordArcFlag::HasOverwidePiece))
        flags.Set(WordArcFlag::HasOverwidePiece, IsOverwide(letter));
    statistics.steps++;
    statistics.weightSum += stepWeight;
    statistics.confidentSteps += letter.piece->secondConfidence >= UsableWeight;
    if (letter.Reading().Has(RVF_Omnifont)) {
        statistics.italicDistanceSum += letter.ItalicDistance();
        statistics.italicDistanceCount++;
    }
    const int next = best.NextPathLetter(index);
    statistics.untranslatedSteps += best.HasUntranslatedLetters(index, next < 0 ? best.LetterCount() : next);
}

void CContextFragment::CountSlantVotes() {
    for (int index = 0; index < Best().LetterCount(); index++) {
        const SlantVote vote = CheckItalicLetter(index);
        slantVotes.upright += vote == SlantVote::Upright;
        slantVotes.italic += vote == SlantVote::Italic;
        slantVotes.undecided += vote == SlantVote::Undecided;
    }
}

SlantVote CContextFragment::CheckItalicLetter(int index) const {
    const CContextLetter& letter = Best()[index];
    const CImageRecognizer& arc = *letter.arc;
    // Not judged: a drop capital, which the recogniser's flags mark with 0x02 (the piece added for the line's capital).
    if (letter.Reading().weight <= GoodWeight || letter.position != ScriptPosition::Normal ||
        arc.flags.Has(PieceFlag::DropCapital) || !arc.HasImage())
        return SlantVote::Undecided;
    const CItalicDiffPatterns* patterns = arc.Fragment().PatternSets().italic;
    if (!patterns || !patterns->HasPatternsFor(letter.Reading().grapheme))
        return SlantVote::Undecided;

    const CSlantViews views = SlantViewsOf(arc);
    const COmnifontPatterns* omnifont = arc.Fragment().PatternSets().omnifont;
    const int score = patterns->Compare(letter.Reading(), views.scored->OmnifontFeatures(),
                                        {views.measured->NormalisedImage(), &views.measured->Descriptor(),
                                         omnifont ? omnifont->PartPatterns() : nullptr});
    return score == NoScore ? SlantVote::Undecided : score < 0 ? SlantVote::Italic : SlantVote::Upright;
}

bool CContextFragment::DecideReliability() {
    const CContextVariant& best = Best();
    const CModel& model = *best.model;
    const bool isRegularWord = best.IsConfirmed() && !best.flags.Has(VariantFlag::IrregularCase);
    if (model.IsOfModelClass(ModelClass::PunctString))
        return best.BodyLength() >= 6 || (isRegularWord && StartsAndEndsBelowLineLimit()) ||
               (best.IsConfirmed() && best.LetterCount() == 1 && best.HasCandidate(0, LetterF1));
    if (best.flags.Has(VariantFlag::JointAtSpace) || IsSplitByGaps() || HasWeakPunctuation())
        return false;

    if (isRegularWord || (best.IsConfirmed() && best.BodyLength() >= 3) || model.IsOfModelClass(ModelClass::RegExp))
        return true;
    if (model.IsOfModelClass(ModelClass::URL) || model.IsOfModelClass(ModelClass::FilePath))
        return best.lengthAllowance != 0;
    const CLetterSet& sureDigits = model.Analizer().Alphabet(model.Pass()).digitLikeLetters;
    return model.IsNumberLike() && (best.BodyLength() > 1 || StartsAndEndsBelowLineLimit() ||
                                    best.EachLetterHasCandidateIn(best.bodyStart, best.bodyEnd, sureDigits));
}

// Either bit of the vertical-test pair counts at each end.
bool CContextFragment::StartsAndEndsBelowLineLimit() const {
    return Start().wordFlags.HasAny(VerticalTestFlags) && End().wordFlags.HasAny(VerticalTestFlags);
}

/// True when a gap inside the word looks like a space, and the word is not letter-spaced throughout.
bool CContextFragment::IsSplitByGaps() {
    const CContextVariant& best = Best();
    const int spaceLimit = SpaceLimitAt(best[best.bodyStart], WordGraph().spaceThreshold);
    int narrowest = INT_MAX, widest = INT_MIN;
    for (int i = best.bodyStart + 1; i < best.bodyEnd; i++) {
        if (HasTellingGap(best, i) && !best[i - 1].piece->flags.Has(LetterPieceFlag::DropCapital)) {
            narrowest = std::min(narrowest, GapBefore(best, i));
            widest = std::max(widest, GapBefore(best, i));
        }
    }
    if (widest > spaceLimit)
        return 3 * narrowest < 2 * spaceLimit;
    return FindSpaceInPunctuation(1, best.bodyStart + 1) || FindSpaceInPunctuation(best.bodyEnd, best.LetterCount());
}

/// Looks before each of these letters. When a dictionary word runs over such a space, asks for the word up to it.
bool CContextFragment::FindSpaceInPunctuation(int from, int to) {
    const CContextVariant& best = Best();
    for (int i = from; i < to; i++) {
        if (!HasTellingGap(best, i) || !best[i].arc->From().flags.Has(SplitterFlag::StrongSpaceMark) ||
            GapBefore(best, i) <= SpaceLimitAt(best[i], WordGraph().spaceThreshold))
            continue;
        if (best.IsConfirmed() && !best.model->IsNumberLike())
            Start().extraPositions.push_back(best[i].piece->endPosition);
        return true;
    }
    return false;
}

/// True when the punctuation around the body rests on poor readings.
bool CContextFragment::HasWeakPunctuation() const {
    const CContextVariant& best = Best();
    const auto isSecondChoice = [&](int i) { return best[i].variantIndex > 0; };
    const auto isWeak = [&](int i) {
        return !best.IsInBody(i) && isSecondChoice(i) && best[i].Reading().weight < WeakWeight;
    };
    return CountIndexes(0, best.bodyStart, isSecondChoice) > 1 ||
           CountIndexes(best.bodyEnd, best.LetterCount(), isSecondChoice) > 1 ||
           AnyIndex(0, best.LetterCount(), isWeak);
}

}  // namespace Draveth
