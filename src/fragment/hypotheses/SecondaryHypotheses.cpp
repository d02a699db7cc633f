// The hypotheses that the fragment recogniser tries only when something speaks for them, and what that is.

#include "context/analysis/ContextAnalizer.h"
#include "fragment/hypotheses/FragmentRecognizer.h"
#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "fragment/hypotheses/transforms/BinarHypothesis.h"
#include "fragment/hypotheses/transforms/MultiFragmentHypothesis.h"
#include "fragment/hypotheses/transforms/StretchMeasures.h"
#include "fragment/hypotheses/transforms/TransformHypotheses.h"
#include "fragment/hypotheses/underline/UnderlineHypothesis.h"

#include <draveth/TextLanguage.h>
#include <algorithm>

namespace Draveth {
namespace {

using enum HypothesisKind;
using enum ContextFlag;

constexpr CLineTypeFlags ErasedStrokeTypes{LineType::Underlined, LineType::StruckThrough};

bool ReadsBothDirections(const CContextAnalizer& analizer) {
    return analizer.HasProcessors(0) && analizer.HasProcessors(1);
}

}  // namespace

/// Goes on from `fresh`, or from the best reading when that is null. False, with `fresh` untouched, when nothing was
/// tried.
bool CFragmentRecognizer::TrySecondaryHypotheses(CHypothesisPtr& fresh, bool force) {
    const bool isSecondStage = flags.Has(RecognitionFlag::SecondStage);
    if (tried.Has(Careful) && !isSecondStage)
        return false;
    CVX_ASSERT(fresh || best);
    const CFragmentHypothesis& reading = fresh ? *fresh : *best;

    CHypothesisPtr ocrA = MakeOcrA(reading);
    CHypothesisPtr multiFragment = MakeMultiFragment(reading);
    std::vector<CHypothesisPtr> redrawn;
    if (!search.allowed.Has(Careful) || reading.IsNormal())
        AddRedrawnCandidates(reading, redrawn);
    const bool hasCandidates = ocrA || !redrawn.empty();
    if (!hasCandidates && !multiFragment && !force)
        return false;

    // The words of a divided fragment get their own careful readings, and the second stage has begun with one.
    const bool hasSuperThin = std::ranges::count(redrawn, SuperThin, &CFragmentHypothesis::Kind) > 0;
    const bool needsCarefulReading =
        (!multiFragment || (reading.Has(DefectFlag::AddedPieceAtWordStart) && !hasSuperThin)) &&
        (!isSecondStage || IsSpecialPrint());

    if (fresh)
        KeepIfBetter(std::move(fresh));
    for (CHypothesisPtr& candidate : redrawn)
        Try(std::move(candidate));
    if (ocrA && best->Has(MayBeOcrA))
        Try(std::move(ocrA));
    if (hasCandidates && !best->HasAny({Doubtful, MayBeMisdivided}))
        return true;

    if (multiFragment && best->Has(MayBeMisdivided))
        Try(std::move(multiFragment));
    if (needsCarefulReading && search.allowed.Has(Careful))
        RepeatNormal();
    if (search.allowed.Has(Matrix))
        TryMatrixPrint();
    tried.Set(Careful);
    return true;
}

/// The test that all candidates share: the best reading, if there is one, must have one of the flags.
bool CFragmentRecognizer::MayTry(HypothesisKind kind, Cvx::CFlags<ContextFlag> askedByBest) const {
    return search.allowed.Has(kind) && !tried.Has(kind) && !flags.Has(RecognitionFlag::NoAlternativeHypotheses) &&
           (!best || best->HasAny(askedByBest));
}

/// In the order in which they are to be tried. A grey image does better what changing the strokes can only imitate.
void CFragmentRecognizer::AddRedrawnCandidates(const CFragmentHypothesis& reading,
                                               std::vector<CHypothesisPtr>& candidates) const {
    const auto add = [&](CHypothesisPtr candidate) {
        return candidate && candidates.emplace_back(std::move(candidate));
    };
    if (!add(MakeBinarization(Lighter, reading)))
        add(MakeSuperBold(reading));
    if (!add(MakeBinarization(Darker, reading)))
        add(MakeSuperThin(reading));
    add(MakeStretch(reading));
}

auto CFragmentRecognizer::MakeBinarization(HypothesisKind kind, const CFragmentHypothesis& reading) const
    -> CHypothesisPtr {
    Cvx::CFlags<ContextFlag> signs = DoubtfulBold;
    signs.Set(MayBeSuperThin, kind == Darker);
    const int step = kind == Lighter ? CBinarHypothesis::StepSize : -CBinarHypothesis::StepSize;
    if (!reading.HasAny(signs) || flags.Has(RecognitionFlag::NoRebinarization) || !MayTry(kind, signs | Doubtful) ||
        !std::ranges::all_of(parts, [&](const auto& part) { return CBinarHypothesis::IsWorthTrying(part, step); }))
        return nullptr;
    const CRecognitionFlags nested = flags.Without({RecognitionFlag::MirrorAllowed, RecognitionFlag::NoStrokeChange});
    CVX_ASSERT(!IsSpecialPrint());
    return std::make_unique<CBinarHypothesis>(step, state, parts, nested | RecognitionFlag::NoRebinarization);
}

auto CFragmentRecognizer::MakeSuperBold(const CFragmentHypothesis& reading) const -> CHypothesisPtr {
    if (!reading.Has(DoubtfulBold) || flags.Has(RecognitionFlag::NoStrokeChange) ||
        !MayTry(SuperBold, {Doubtful, DoubtfulBold}))
        return nullptr;
    CVX_ASSERT(!IsSpecialPrint());
    return std::make_unique<CSuperBoldHypothesis>(state, parts, NestedFlags());
}

auto CFragmentRecognizer::MakeSuperThin(const CFragmentHypothesis& reading) const -> CHypothesisPtr {
    if (!reading.Has(MayBeSuperThin) || flags.Has(RecognitionFlag::NoStrokeChange) ||
        !MayTry(SuperThin, MayBeSuperThin))
        return nullptr;
    const CReadingSummary& summary = (best ? *best : reading).Summary();
    CRecognitionFlags nested = NestedFlags();
    if (summary.ratedLetters >= 6)
        nested.Set(RecognitionFlag::FewSlants);
    else if (summary.letterCount <= 2 && summary.wordClass == 2 && !state.flags.Has(StateFlag::SuperThin))
        return nullptr;
    CVX_ASSERT(!IsSpecialPrint());
    return std::make_unique<CSuperThinHypothesis>(state, parts, nested);
}

auto CFragmentRecognizer::MakeStretch(const CFragmentHypothesis& reading) const -> CHypothesisPtr {
    if (!reading.IsNormal() || !reading.Has(Doubtful) || flags.Has(RecognitionFlag::SecondStage))
        return nullptr;
    const bool mayBeCondensed = MayTry(Condensed, Doubtful), mayBeExpanded = MayTry(Expanded, Doubtful);
    if (!mayBeCondensed && !mayBeExpanded)
        return nullptr;

    using Cvx::rational;
    const auto [narrow, wide] = MeasureStretch(static_cast<const CNormalHypothesis&>(reading), state.language);
    const bool isCondensed = mayBeCondensed && narrow > rational(1, 3) && narrow < rational(4, 5);
    const bool isExpanded = mayBeExpanded && wide > rational(7, 5) && wide < 2;
    // Narrow letters far apart are letter-spaced text, not another font.
    if (isCondensed == isExpanded)
        return nullptr;
    CVX_ASSERT(!IsSpecialPrint());
    return std::make_unique<CStretchHypothesis>(
        isCondensed ? narrow : wide, state, parts,
        flags.Without({RecognitionFlag::MirrorAllowed, RecognitionFlag::FullSearch}));
}

auto CFragmentRecognizer::MakeOcrA(const CFragmentHypothesis& reading) const -> CHypothesisPtr {
    if (!FirstLine().Description().flags.Has(LineFlag::MayBeOcrA) || !reading.IsNormal() || !reading.Has(MayBeOcrA) ||
        !flags.Has(RecognitionFlag::AlternativesAllowed) || !MayTry(OcrA, MayBeOcrA))
        return nullptr;
    CVX_ASSERT(!IsSpecialPrint());
    return std::make_unique<COcrAHypothesis>(state, parts, NestedFlags());
}

auto CFragmentRecognizer::MakeMultiFragment(const CFragmentHypothesis& reading) const -> CHypothesisPtr {
    if (!reading.Has(MayBeMisdivided) || !(reading.IsNormal() || reading.IsItalic()) ||
        !flags.Has(RecognitionFlag::AlternativesAllowed) || !MayTry(MultiFragment, {Doubtful, MayBeMisdivided}))
        return nullptr;
    CRecognitionFlags nested = flags.Without(RecognitionFlag::AlternativesAllowed);
    nested.Set(RecognitionFlag::NoRebinarization,
               !flags.Has(RecognitionFlag::NoRebinarization) || !reading.Has(DoubtfulBold));
    CVX_ASSERT(!IsSpecialPrint());
    return std::make_unique<CMultiFragmentHypothesis>(state, parts, reading, nested);
}

/// Reads a doubtful fragment again with more cuts, unless that has failed to help in a fifth of all words already.
void CFragmentRecognizer::RepeatNormal() {
    if (tried.Has(Careful) || flags.Has(RecognitionFlag::NoAlternativeHypotheses) || !best->Has(Doubtful))
        return;
    if (!lineType.Has(LineType::Monospace) &&
        (lineType.Has(LineType::Index) || 5 * state.repeatedReadings > state.recognizedParts + 5))
        return;
    const auto* previous = best->IsNormal() ? static_cast<const CNormalHypothesis*>(best.get()) : nullptr;
    CHypothesisPtr reading = RunHypothesis(MakeNormalHypothesis(FragmentFlag::Careful, previous));
    retried |= reading->Has(Doubtful);
    KeepIfBetter(std::move(reading));
}

void CFragmentRecognizer::TryMatrixPrint() {
    if (!flags.Has(RecognitionFlag::AlternativesAllowed) ||
        !FirstLine().Description().flags.Has(LineFlag::MayBeMatrixPrint))
        return;
    // The dots as printed are read under the fragment's own flags: on their draft-printer line the search may still
    // try the underline, the mirror and the joined dots. The joined dots go without alternatives and the mirror, so
    // that nothing is derived from them in turn.
    if (!lineType.Has(LineType::DraftPrinter))
        Try(std::make_unique<CMatrixHypothesis>(state, parts, flags, MatrixDots::AsPrinted));
    Try(std::make_unique<CMatrixHypothesis>(state, parts, NestedFlags(), MatrixDots::Joined));
}

/// An underline joins the letters into a stretch of ink without gaps.
bool CFragmentRecognizer::MayBeUnderlined() const {
    // The first part is held to half its width when its entry starts a line, or when the state's mode word, the line
    // kinds of the latest fragment, has an underline or a strike-through erased. The entry's two marks tested here
    // are the two bits of its starts-a-line field, which is set or cleared as a whole.
    const bool isLikely = parts.front().startsLine || state.position.lineType.HasAny(ErasedStrokeTypes);
    int count = 0, widestInk = 0, heightSum = 0;
    for (const CQueuedInterval& part : parts) {
        const CWordInterval& interval = part.Interval();
        if (interval.isLeader)
            return false;
        count++;
        // Two accounts give the interval record, and they disagree. The outline that this test is written against
        // lists "start column, end column, a height, a flags word, the grapheme" and two more words; the line's own
        // account, which fills the record, lays it out as left, right, a leader's value, the widest ink piece
        // between two gaps, the flags, the leader's grapheme and two gap indices, with no height. The record is
        // built once, as its owner lays it out, and the word weighed is the one the outline's height stands for: the
        // widest stretch of ink. The test's own terms ask for a width too: its limit is half the part's extent when
        // the part is likely underlined, and an underline is what joins a part's letters into one stretch of ink as
        // wide as that. Each height that a stretch of a line could be given was tried in its place and reads
        // plainly worse: the line's own height, which all its stretches share, takes the typewriter lines from 8070
        // errors to 8651 and the books from 0.66% to 0.68% of their characters wrong; the rows from the part's first
        // ink to its last take the typewriter lines to 8653 and the books to 0.68%, the rule of the ruled page j052
        // read as a row of dashes and unknown characters.
        widestInk = std::max(widestInk, interval.widestInk);
        heightSum += part.line->Height();
        int limit = 3 * heightSum;
        if (count == 1 && isLikely)
            limit = std::min(limit, Cvx::RoundDiv(interval.Width(), 2));
        if (count * widestInk > limit)
            return true;
    }
    return false;
}

/// True when the text is surely underlined, so that it need not be read as it stands.
bool CFragmentRecognizer::TryUnderline() {
    if (!flags.Has(RecognitionFlag::AlternativesAllowed) || lineType.HasAny(ErasedStrokeTypes) || !MayBeUnderlined())
        return false;
    auto reading = std::make_unique<CUnderlineHypothesis>(state, parts, flags);
    reading->Recognize(comparisonContext);
    if (!reading->IsUnderlineFound() || reading->RecognizedParts() == 0)
        return false;
    const bool isConfirmed = reading->IsConfirmed();
    KeepIfBetter(std::move(reading));
    return isConfirmed;
}

/// The more surely the latest words ran against the direction of the line, the sooner the mirror image is tried.
auto CFragmentRecognizer::MirrorState() const -> MirrorTurn {
    const CContextAnalizer& analizer = CContextAnalizer::Current();
    if (!ReadsBothDirections(analizer) || state.languageStability == 0)
        return MirrorTurn::Last;
    const auto items = analizer.Items();
    const auto item = std::ranges::find(items, state.language, &ITextLanguageItem::GetLanguageId);
    if (item == items.end() || PassOf(**item) == analizer.MainPass())
        return MirrorTurn::Last;
    return state.languageStability < 2 ? MirrorTurn::AfterFirstSlant : MirrorTurn::First;
}

void CFragmentRecognizer::TryMirror() {
    const CContextAnalizer& analizer = CContextAnalizer::Current();
    if (!ReadsBothDirections(analizer) || !flags.Has(RecognitionFlag::MirrorAllowed) || tried.Has(Mirror))
        return;
    CVX_ASSERT(FirstLine().DirectionIndex() == analizer.MainPass());
    Try(std::make_unique<CMirrorImageHypothesis>(state, parts, flags.Without(RecognitionFlag::MirrorAllowed)));
}

void CFragmentRecognizer::TryMirrorForLatinWord() {
    const CContextAnalizer& analizer = CContextAnalizer::Current();
    if (!ReadsBothDirections(analizer) || !flags.Has(RecognitionFlag::MirrorAllowed) || tried.Has(Mirror))
        return;
    tried.Set(Mirror);
    CHypothesisPtr reading = RunHypothesis(
        std::make_unique<CMirrorImageHypothesis>(state, parts, flags.Without(RecognitionFlag::MirrorAllowed)));
    if (!reading->Has(DefectFlag::NotLatinWord))
        KeepIfBetter(std::move(reading));
}

}  // namespace Draveth
