// The passes of the search, and the search over the slants. The other hypotheses are in SecondaryHypotheses.cpp.

#include "fragment/hypotheses/FragmentRecognizer.h"

#include "fragment/FragmentServices.h"
#include "fragment/hypotheses/HypothesisComparison.h"
#include "fragment/hypotheses/SlantVotes.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "fragment/hypotheses/transforms/ItalicHypothesis.h"
#include "fragment/hypotheses/transforms/SlantCandidates.h"

namespace Draveth {
namespace {

using enum HypothesisKind;

constexpr int MaxPasses = 4;
/// Slants that differ by less look alike.
constexpr Cvx::rational SlantTolerance{3, 20};

constexpr CHypothesisKinds TrainingHypotheses{Normal, Careful, Underline};
constexpr CHypothesisKinds SpecialPrintHypotheses = TrainingHypotheses | Mirror;
constexpr CHypothesisKinds DraftPrintHypotheses = SpecialPrintHypotheses | Matrix;
constexpr CHypothesisKinds AllHypotheses =
    DraftPrintHypotheses |
    CHypothesisKinds{Italic, SuperBold, SuperThin, MultiFragment, OcrA, Lighter, Darker, Condensed, Expanded};

/// A leader is always read on its own.
std::span<CQueuedInterval> PartsOfFragment(std::span<CQueuedInterval> queue) {
    CVX_ASSERT(!queue.empty());
    const size_t limit = std::min<size_t>(queue.size(), CFragmentRecognizer::MaxParts);
    size_t count = 0;
    while (count < limit && !queue[count].Interval().isLeader)
        count++;
    return queue.first(std::max<size_t>(count, 1));
}

CLineTypeFlags LineTypeOf(CParts parts) {
    CLineTypeFlags type = parts.front().line->Type();
    for (const CQueuedInterval& part : parts)
        type |= part.line->Type() & LineType::Monospace;
    return type;
}

/// Whether the user patterns know a fair share of the letters.
bool IsInKnownFont(const CReadingSummary& summary) {
    return summary.HasGoodShare(40) && summary.goodLetters >= 2;
}

bool IsNeverFinal(const CFragmentHypothesis& reading) {
    const CReadingSummary& summary = reading.Summary();
    if (summary.slantKinds.Has(SlantKind::Slanted) && reading.Has(ContextFlag::AllNumbers))
        return true;
    if (reading.Kind() == MultiFragment && !summary.slantKinds.Has(SlantKind::Upright))
        return true;
    if (reading.Has(DefectFlag::DoubtfulPunctuation) &&
        summary.ratedLetters < (reading.Has(ContextFlag::AllConfirmed) ? 5 : 10))
        return true;
    return reading.Has(DefectFlag::CroppedPiece) && summary.ratedLetters < 5;
}

bool IsConvincing(const CFragmentHypothesis& reading, int expectedQuality) {
    const CReadingSummary& summary = reading.Summary();
    const int shortfall = expectedQuality - summary.quality;
    if (summary.quality >= 45 && shortfall < 5 && reading.Has(ContextFlag::AllConfirmed))
        return true;
    return summary.wordClass >= 2 && summary.quality >= 40 && shortfall < 10 &&
           (summary.minWordQuality >= 35 || summary.ratedLetters >= 4);
}

/// Whether every word reads in the line's direction as letters of its script, with no figure or sign among them. A
/// reading's flags gather those of all its words, so a number among them, as a Latin word read mirrored may be, is
/// ruled out by its own flag.
bool ReadsOwnLetters(const CFragmentHypothesis& reading) {
    return reading.Has(DefectFlag::LettersOfDirection) && !reading.Has(DefectFlag::FiguresAgainstDirection) &&
           !reading.Has(DefectFlag::NumberOfDirection);
}

}  // namespace

CFragmentRecognizer::CFragmentRecognizer(const CRecognitionState& state, std::span<CQueuedInterval> queue,
                                         CRecognitionFlags flags, const CLeftContext* context)
    : state(state),
      comparisonContext(context),
      parts(PartsOfFragment(queue)),
      lineType(LineTypeOf(parts)),
      expectedQuality(state.ExpectedQuality()),
      flags(flags) {}

std::unique_ptr<CFragmentHypothesis> CFragmentRecognizer::Run() {
    Prepare();
    CVX_ASSERT(best != nullptr);
    CVX_ASSERT(best->RecognizedParts() > 0);
    best->CountAccepted(retried, triedAtBest);
    // The slant of a short word in an unknown font is best judged again later.
    if (best->Summary().letterCount < 5 && tried.Has(Italic) && best->LineSlant() == 0 &&
        best->Summary().goodLetters == 0)
        best->Finish();
    return std::move(best);
}

void CFragmentRecognizer::Prepare() {
    for (CQueuedInterval& part : parts) {
        part.useStrictBase = false;
        // The text recogniser sets this mark as a yes or a no, so there is no second bit of it to fold in.
        part.useLineBase |= StartsFromLineBase(part);
    }
    replaced = false;
    triedAtBest = {};

    // A leader and a training reading are one search each, which the pass counter does not count: it counts the
    // passes over the base-line choices below.
    if (parts.front().Interval().isLeader) {
        RunSearch(Normal);
        triedAtBest = tried;
    } else if (IFragmentServices::Current().IsTraining()) {
        RunSearch(TrainingHypotheses);
        triedAtBest = tried;
        if (best->Has(ContextFlag::Unsupported)) {
            best = nullptr;
            KeepIfBetter(RunHypothesis(MakeNormalHypothesis(FragmentFlag::Training)));
        }
    } else {
        const CHypothesisKinds allowed = lineType.Has(LineType::DraftPrinter) ? DraftPrintHypotheses
                                         : IsSpecialPrint()                   ? SpecialPrintHypotheses
                                                                              : AllHypotheses;
        const bool mayRepeat = flags.HasAll({RecognitionFlag::FullSearch, RecognitionFlag::AlternativesAllowed});
        do
            RunPass(allowed);
        while (mayRepeat && passCount < MaxPasses && ChooseNextBaseLines());
    }
}

void CFragmentRecognizer::RunSearch(CHypothesisKinds allowed) {
    search = {.allowed = allowed};
    tried = {};
    RecognizeFragment();
}

void CFragmentRecognizer::RunPass(CHypothesisKinds allowed) {
    RunSearch(allowed);
    // Once some pass has found a better reading, every later pass hands on what it tried, whether it found a better
    // one itself or not.
    if (replaced)
        triedAtBest = tried;
    passCount++;
}

/// Whether the part is open: its line measured its base rows, and it is the line's first interval, or its second while
/// no interval of the line has yet set the base line. The entry's pass count is its place among the line's intervals.
bool CFragmentRecognizer::StartsFromLineBase(const CQueuedInterval& part) const {
    return part.line->IsBaseLineMeasured() &&
           (part.intervalIndex == 0 || (part.intervalIndex == 1 && state.position.passIndicator < 0));
}

/// Counts through the choices of the loose or the strict base line, with a binary digit for each part that starts
/// from its line's base rows. A part whose two rows agree still counts: a reading marked as strict compares otherwise.
bool CFragmentRecognizer::ChooseNextBaseLines() {
    for (CQueuedInterval& part : parts) {
        part.useStrictBase = !part.useStrictBase && StartsFromLineBase(part);
        if (part.useStrictBase)
            return true;
    }
    return false;
}

auto CFragmentRecognizer::RunHypothesis(CHypothesisPtr hypothesis) const -> CHypothesisPtr {
    hypothesis->Recognize(comparisonContext);
    return hypothesis;
}

void CFragmentRecognizer::KeepIfBetter(CHypothesisPtr hypothesis) {
    if (hypothesis->RecognizedParts() == 0 || (best && CompareHypotheses(*hypothesis, *best, comparisonContext) < 1))
        return;
    best = std::move(hypothesis);
    replaced = true;
    if (best->Summary().HasGoodShare(70) && best->Summary().minWordQuality >= 45)
        flags.Set(RecognitionFlag::GoodReadingSeen);
}

void CFragmentRecognizer::Try(CHypothesisPtr hypothesis) {
    tried.Set(hypothesis->Kind());
    KeepIfBetter(RunHypothesis(std::move(hypothesis)));
}

auto CFragmentRecognizer::MakeNormalHypothesis(FragmentFlags mode, const CNormalHypothesis* previous) const
    -> CHypothesisPtr {
    const bool isTraining = mode.Has(FragmentFlag::Training);
    // The contour classifier and the full checks follow the careful bit of the mode as built here, not as asked: they
    // go with a careful reading, so training and repeated readings, which are careful without being asked, get them
    // too. Following the bit as asked, a repeated reading went without them: "Lizzie" on a page of names read again as
    // "Vxzzyz" and "Joseph" as "J'oseph"; the books went from 0.47% to 0.48% of their characters wrong (1.51% to 1.52%
    // of their words), all the books' pages from 0.66% to 0.67% (1.98% to 2.00%; 13 pages worse, 3 better), and the
    // rendered Armenian italic at 150 dpi from 0.36% to 1.09%.
    const bool isCareful = mode.Has(FragmentFlag::Careful) || isTraining || flags.Has(RecognitionFlag::Repeat);
    const bool hasKnownCuts = lineType.HasAny({LineType::Monospace, LineType::Index});

    mode.Set(FragmentFlag::Careful, isCareful);
    mode.Set(FragmentFlag::SecondStage, flags.Has(RecognitionFlag::SecondStage));
    mode.Set(FragmentFlag::Contour, hasKnownCuts || (isCareful && !flags.Has(RecognitionFlag::GoodReadingSeen)));
    mode.Set({FragmentFlag::FullStructural, FragmentFlag::LanguageMachine}, hasKnownCuts || isCareful);
    mode.Set(FragmentFlag::Structural, !flags.Has(RecognitionFlag::NoStructural));
    mode.Set(FragmentFlag::OpenBound, !flags.Has(RecognitionFlag::NoOpenBound));
    mode.Set(FragmentFlag::TrustConfidentPieces, flags.Has(RecognitionFlag::TrustConfidentPieces));
    mode.Set(FragmentFlag::StrictAcceptance, flags.Has(RecognitionFlag::StrictAcceptance));
    mode.Set(FragmentFlag::Hasty, flags.Has(RecognitionFlag::Hasty));
    return std::make_unique<CNormalHypothesis>(mode, state, isTraining ? parts.first(1) : parts, previous);
}

void CFragmentRecognizer::RecognizeFragment() {
    if (!flags.Has(RecognitionFlag::FullSearch) || lineType.Has(LineType::Italic)) {
        KeepIfBetter(RunHypothesis(MakeNormalHypothesis({})));
        return;
    }
    if (search.allowed.Has(Underline) && TryUnderline())
        return;

    const MirrorTurn mirrorTurn = search.allowed.Has(Mirror) ? MirrorState() : MirrorTurn::Last;
    if (mirrorTurn == MirrorTurn::First)
        TryMirror();
    if (search.allowed.Has(Italic) && !flags.Has(RecognitionFlag::NoSlantSearch))
        SearchSlants(mirrorTurn);

    if (!search.hasItalicEvidence && !tried.HasAny({Normal, Careful}))
        TryNormal(0);
    if (search.hasItalicEvidence)
        search.allowed.Clear(Careful);
    CHypothesisPtr nothingFresh;
    TrySecondaryHypotheses(nothingFresh, true);

    if (!search.allowed.Has(Mirror))
        return;
    // The plain closing try, the mirror image unless the search has settled, reads 13 cases of
    // tests/apps/command_line_test.py wrong, while the Hebrew cells of the accuracy bench (Hebrew 0.00%, Hebrew numbers
    // 150 1.26%, pointed 14.54%, quoted 1.54%) and the books (0.47%, every page) read the same either way and the
    // Hebrew cells take longer (Hebrew 0.023 to 0.062 s a page, pointed 0.080 to 0.133, on a busy machine). Followed
    // reading by reading, none of them comes from a step that reads otherwise than it is meant to:
    // - "Google", "Berlin" and "Yellow" among Hebrew words, in David and in Caladea, read from right to left as
    //   figures and signs ("615006", "61;;006", "מ11ז66") at quality 50 or 51 over six or seven upright letters,
    //   which settles the search near the base slant, though no model holds them (class 0, unsupported, score -88).
    //   That quality is the mean weight of the letters' shapes, and a mirrored o, l or e is a fair 0, 1 or 6, so
    //   the weights are sound; only the mirror image, never read, holds the English word. So a settled reading of
    //   figures or signs in the line's own direction is weighed against its mirror image, which is kept only where
    //   it reads as a Latin word.
    // - "ו-300", "ו-30" and "ו-12" read mirrored as "300-1", "30-1" and "12-1" in four faces: in David "300-1" is a
    //   sure number (class 2, quality 53, score -12) and wins the comparison over "ו-300" (class 0, quality 54, score
    //   -3) by the bonus of a sure five-letter word (30), as the comparison is meant to weigh it; for the number
    //   models hold the currency prefixes of left-to-right languages alone, and no model holds a Hebrew letter before
    //   a hyphen and a number. The vav and the figure one are the same stroke, so the shape cannot choose; such a
    //   reading keeps its direction.
    // - A short Hebrew word after a Latin one, "והיא" at quality 55, fits no model either (no dictionary holds
    //   Hebrew words: class 0, score -26), and its mirror image "N'm" (-23) wins the comparison, so "הוא Linux והיא
    //   Berlin שם" reads "הוא N'm Linux מ11ז66 שם" and "היא Paris והוא London שם" reads "היא London Nim Paris שם".
    //   So a reading of the line's own letters alone is not mirrored.
    // The thirteenth, a he cut from its legs in Miriam, reads "71 17 (11" with the plain try (not followed further).
    // With these gates all 13 read as printed, and the figures above are the same.
    if (!search.isSettled && !(best && (best->Has(DefectFlag::PrefixedNumber) || ReadsOwnLetters(*best))))
        TryMirror();
    else if (best && best->Has(DefectFlag::FiguresAgainstDirection))
        TryMirrorForLatinWord();
}

void CFragmentRecognizer::SearchSlants(MirrorTurn mirrorTurn) {
    const CSlantCandidates candidates(parts.front().image, FirstLine().Height(), state);
    search.baseSlant = candidates.BaseSlant();
    tried.Clear(Normal);
    tried.Clear(Careful);
    for (int index = 0; index < candidates.Count(); index++) {
        const Cvx::rational slant = candidates[index];
        if (slant > 0 && search.isUprightSeen && index >= 2)
            continue;
        if (slant == 0)
            CVX_ASSERT(!tried.HasAny({Normal, Careful}));
        if (slant == 0 ? TryNormal(index) : TryItalic(slant, index))
            break;
        if (mirrorTurn == MirrorTurn::AfterFirstSlant)
            TryMirror();
        if (flags.Has(RecognitionFlag::FewSlants) && index >= 1)
            break;
    }
    RepeatItalic();
}

/// True when the search over the slants may end.
bool CFragmentRecognizer::TryNormal(int index) {
    if (!search.allowed.Has(Normal))
        return false;
    CVX_ASSERT(!tried.HasAny({Normal, Careful}));
    const bool isCareful =
        flags.Has(RecognitionFlag::SecondStage) && !parts.front().Interval().isLeader && !IsSpecialPrint();
    CVX_ASSERT(!isCareful || search.allowed.Has(Careful));
    tried.Set(isCareful ? Careful : Normal);
    CHypothesisPtr reading = RunHypothesis(MakeNormalHypothesis(isCareful ? FragmentFlag::Careful : FragmentFlags()));

    const SlantVote vote = ClassifySlantVotes(reading->Summary().slantVotes);
    CVX_ASSERT(vote == SlantVote::Upright || vote == SlantVote::Italic || vote == SlantVote::Undecided);
    if (vote == SlantVote::Upright) {
        search.hasItalicEvidence = false;
        search.isUprightSeen = true;
    } else if (vote == SlantVote::Italic || search.hasItalicEvidence) {
        KeepIfBetter(std::move(reading));
        return false;
    }

    const CVerdict verdict = IsReadingFinal(*reading, index);
    if (TrySecondaryHypotheses(reading, verdict.needsMoreTries))
        return IsReadingFinal(*best, index).isFinal;
    KeepIfBetter(std::move(reading));
    return verdict.isFinal;
}

/// True when the search over the slants may end.
bool CFragmentRecognizer::TryItalic(Cvx::rational slant, int index) {
    tried.Set(Italic);
    CHypothesisPtr reading = RunHypothesis(std::make_unique<CItalicHypothesis>(slant, state, parts, NestedFlags()));
    const SlantVote vote = ClassifySlantVotes(reading->Summary().slantVotes);

    CVerdict verdict;
    if (index > 0 && search.isUprightSeen) {
        search.isUprightSeen = vote != SlantVote::Italic;
    } else if (index > 0 || vote != SlantVote::Upright) {
        verdict = IsReadingFinal(*reading, index);
        search.hasItalicEvidence |= verdict.isItalicEvidence || (index == 0 && vote == SlantVote::Italic);
    }
    KeepIfBetter(std::move(reading));
    return verdict.isFinal;
}

void CFragmentRecognizer::RepeatItalic() {
    if (flags.Has(RecognitionFlag::NoRepeatedItalic) || !best || !best->IsItalic() || !best->Has(ContextFlag::Doubtful))
        return;
    CHypothesisPtr reading = RunHypothesis(
        std::make_unique<CItalicHypothesis>(best->GetPenalty(), state, parts, NestedFlags() | RecognitionFlag::Repeat));
    search.hasItalicEvidence |= IsReadingFinal(*reading, 0).isItalicEvidence;
    KeepIfBetter(std::move(reading));
}

/// `index` is the place of the reading's slant among the candidates.
auto CFragmentRecognizer::IsReadingFinal(const CFragmentHypothesis& reading, int index) -> CVerdict {
    if (IsNeverFinal(reading))
        return {};
    const CReadingSummary& summary = reading.Summary();
    // A convincing reading only ever adds italic evidence: with upright votes it leaves the evidence as it was, else
    // evidence already found stays set ("set when it is set already" keeps it, it never clears it); only an upright
    // plain reading clears it.
    if ((reading.GetPenalty() - search.baseSlant).Abs() < SlantTolerance && IsConvincing(reading, expectedQuality)) {
        search.isSettled = summary.quality >= 50;
        const bool isLongEnough = (summary.ratedLetters >= 3 && search.baseSlant > SlantTolerance) ||
                                  (summary.ratedLetters >= 2 && IsInKnownFont(summary));
        return {.isFinal = true,
                .isItalicEvidence = isLongEnough && ClassifySlantVotes(summary.slantVotes) != SlantVote::Upright};
    }
    return summary.slantKinds.Has(SlantKind::Slanted) ? CVerdict() : JudgeUprightReading(reading, index);
}

auto CFragmentRecognizer::JudgeUprightReading(const CFragmentHypothesis& reading, int index) -> CVerdict {
    const CReadingSummary& summary = reading.Summary();
    const int shortfall = expectedQuality - summary.quality;
    const Cvx::rational lean = search.baseSlant.Abs();
    const auto finalVerdict = [&](bool isSettled) {
        search.isSettled = isSettled;
        return CVerdict{.isFinal = true};
    };

    const bool isMerePunctuation = summary.ratedLetters == 0;
    if (index == 0 && isMerePunctuation && summary.minWordQuality >= 30)
        return {.isFinal = true};

    const bool isGoodNumber = reading.Has(ContextFlag::AllNumbers) && summary.quality >= 40 && shortfall < 10 &&
                              (summary.secondWeight == 0 || summary.secondScore >= 30);
    if (isGoodNumber && (summary.ratedLetters >= 3 || lean < SlantTolerance))
        return finalVerdict(summary.quality >= 50);

    const bool mayBeSlanted = (summary.ratedLetters < 5 || lean > SlantTolerance) &&
                              (search.baseSlant > Cvx::rational(1, 10) || reading.Pass() == 1);
    if (mayBeSlanted && reading.Has(DefectFlag::UnmodelledWord) && summary.wordClass == 0 && !IsInKnownFont(summary))
        return {};

    const CSlantVotes& votes = summary.slantVotes;
    if (summary.quality >= 50 && lean < SlantTolerance &&
        (votes.upright > 2 * votes.italic || votes.italic <= summary.ratedLetters / 5))
        return finalVerdict(true);
    if (!IsInKnownFont(summary))
        return {};
    return summary.quality >= 45 && shortfall < 5 ? finalVerdict(true) : CVerdict{.needsMoreTries = true};
}

}  // namespace Draveth
