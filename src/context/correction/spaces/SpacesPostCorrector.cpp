#include "context/correction/spaces/SpacesPostCorrector.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "context/analysis/ContextAnalizer.h"
#include "context/correction/spaces/GapClassifier.h"
#include "context/correction/spaces/HeuristicSpaceCorrector.h"
#include "context/models/Model.h"
#include "fragment/LineFragment.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "line/WordInterval.h"
#include "line/monospace/MonospacePitchEstimator.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {
namespace {

constexpr int MinLettersForMeanWidth = 10;

bool IsItalic(const CContextFragment& word) {
    return word.LineFlags().Has(LineType::Italic);
}

bool HasTypicalWidth(const CContextLetter& letter, const CGridMap& letterMap) {
    return !letter.piece->flags.Has(LetterPieceFlag::DropCapital) && !letter.piece->rect.IsEmpty() &&
           !letter.Reading().flags.HasAny({RVF_Trivial, RVF_Subscript, RVF_Superscript}) &&
           letterMap.Strings(letter.grapheme).Length() <= 1 && !NarrowOrMarkGraphemes.Has(letter.grapheme);
}

/// A long dictionary word is whole, and italic gaps are too narrow to tell.
bool MayBeScrap(const CContextFragment& word) {
    return !IsItalic(word) && (word.Best().LetterCount() < 5 || !word.Best().IsConfirmed());
}

/// The distance between the dots or dashes of a leader, from the run found where the word ends; 0 when it is not known.
/// The cut after the word closes the interval of its last piece, and the run is kept with that interval: a word that
/// ends at the first cut of a later fragment still ends that interval, whose own run is the one read.
Cvx::rational LeaderPitchOf(const CContextFragment& word) {
    return word.flags.Has(WordArcFlag::DashWord) ? LeaderPitch(word.LastFragment().Entry().Interval().leaderRun)
                                                 : Cvx::rational{0};
}

/// What the sure gaps of a line say about the others.
struct CGapLimits {
    /// A gap whose corrected width exceeds this is a space.
    double space;
    /// Otherwise one whose own width is below this is none.
    double joint;
    int narrowestSpace;
};

double GeometricMean(int a, int b) {
    return std::sqrt(std::max(static_cast<double>(a) * b, 0.0));
}

CGapLimits MeasureLimits(std::span<const CLineGap> gaps, int letterHeight) {
    std::optional<int> narrowestSpace, widestJoint, widestCorrectedJoint;
    for (const CLineGap& gap : gaps) {
        if (gap.kind == LineGapKind::Space) {
            narrowestSpace = std::min(narrowestSpace.value_or(INT_MAX), gap.Width());
        } else if (gap.kind == LineGapKind::InsideWord) {
            widestJoint = std::max(widestJoint.value_or(INT_MIN), gap.Width());
            widestCorrectedJoint = std::max(widestCorrectedJoint.value_or(INT_MIN), gap.CorrectedWidth());
        }
    }
    if (!narrowestSpace || !widestJoint || *widestCorrectedJoint >= *narrowestSpace)
        return {2.0 * letterHeight, 1.0, narrowestSpace.value_or(2 * letterHeight)};
    return {GeometricMean(*narrowestSpace, *widestCorrectedJoint),
            std::min(1.5 * *widestJoint, GeometricMean(*narrowestSpace, *widestJoint)), *narrowestSpace};
}

}  // namespace

Cvx::rational LeaderPitch(const CPieceRun& run) {
    return run.pieces < 2 ? Cvx::rational{0} : Cvx::rational{run.end - run.start, run.pieces - 1};
}

// The pitch stays exact, and only the limit is cut down to whole pixels.
int DashWordJointLimit(int letterHeight, Cvx::rational pitch) {
    return std::max(letterHeight, (Cvx::rational{4, 3} * pitch).Trunc());
}

CSpacesPostCorrector::CSpacesPostCorrector(std::span<CContextFragment* const> words)
    : words(words),
      letterHeight(words.front()->mainHeight),
      direction(CContextAnalizer::Current().LanguageSet().GetFlags().Has(TextLanguageFlag::RightToLeft) ? 1 : 0) {}

void CSpacesPostCorrector::Correct(CMonospaceCell& cell) {
    BuildGaps();
    MarkTightSpaces();
    if (gaps.size() < 3 || StandsOnGrid(cell))
        return;
    SplitOffBullet();
    DecideSignGaps();
    DecideDashWordGaps();
    DecideByStatistics();
    CHeuristicSpaceCorrector(words).Correct();
    DecideDashWordGaps();
}

int CSpacesPostCorrector::MeasureLetterWidth() const {
    // Of the pass's two maps the one of primary readings is read: a grapheme stands for several letters when one of
    // its usual readings does, not when a rare secondary one does.
    const CGridMap& letterMap = CContextAnalizer::Current().GetLetterMap(direction);
    int widthSum = 0, letterCount = 0, heightSum = 0;
    for (const CContextFragment* word : words) {
        heightSum += word->context.height;
        if (IsItalic(*word))
            continue;
        for (const CContextLetter& letter : word->Best().Letters()) {
            if (HasTypicalWidth(letter, letterMap)) {
                widthSum += letter.piece->rect.Width();
                letterCount++;
            }
        }
    }
    return letterCount >= MinLettersForMeanWidth ? Cvx::RoundDiv(widthSum, letterCount)
                                                 : heightSum / static_cast<int>(words.size());
}

/// Walks the letters in the order of their pieces, up to the break in a word that goes on in the next line.
void CSpacesPostCorrector::BuildGaps() {
    CGapClassifier classifier(letterHeight);
    CWordLetter previous;
    const auto addGaps = [&](size_t wordIndex) {
        CContextFragment* word = words[wordIndex];
        const int count = word->Best().LetterCount();
        const bool runsForward = word->Best().model->Pass() == direction;
        // The gap between two words joins the last letter walked of one word to the first of the word that follows
        // it: a word without letters would join its neighbours across it.
        CVX_ASSERT(wordIndex == 0 || previous.word == words[wordIndex - 1]);
        CVX_ASSERT(count > 0);
        for (int step = 0; step < count; step++) {
            const CWordLetter letter{word, runsForward ? step : count - 1 - step};
            if (!previous.word)
                gaps.push_back({.before = {}, .after = letter, .right = letter.Rect().left});
            else if (step > 0 && letter.Record().grapheme == GraphemeNewLine)
                return false;
            else if (step == 0 || letter.Record().piece != previous.Record().piece)
                gaps.push_back(classifier.MeasureGap(previous, letter));
            previous = letter;
        }
        return true;
    };
    for (size_t wordIndex = 0; wordIndex < words.size(); wordIndex++)
        if (!addGaps(wordIndex))
            break;
    CVX_ASSERT(previous.word != nullptr);
    gaps.push_back({.before = previous, .after = {}, .left = previous.Rect().right});
}

void CSpacesPostCorrector::MarkTightSpaces() {
    const int letterWidth = MeasureLetterWidth();
    if (letterWidth == 0)
        return;
    for (const CLineGap& gap : InnerGaps())
        if (gap.IsBetweenWords() && gap.CorrectedWidth() <= 2 * letterWidth / 5 && MayBeScrap(*gap.before.word) &&
            MayBeScrap(*gap.after.word))
            gap.before.word->flags.Set(WordArcFlag::DoubtfulSpace);
}

/// The line stands on a grid when each of its words does; each word tries the pitch of the one before it first, the
/// first word that of the line before. The cell keeps the grid of the last word that had one.
/// Why not one grid for the line, checked in every space between two words: taking the grid of the first word that
/// gives one and asking each such space to hold one of its cell boundaries claims too many lines, whose spaces are then
/// left as the words had them. It made the typewriter lines go from 8,208 errors to 8,398, the rendered typewriter
/// page from none to 0.15% and OCR-A from 0.15% to 0.31%; and typeset words give a pitch often enough that the books
/// went from 1.55% to 1.64% of their words wrong. A word whose own letters do not all keep to its grid tells more.
bool CSpacesPostCorrector::StandsOnGrid(CMonospaceCell& cell) const {
    Cvx::rational pitch = cell.HasGrid() ? cell.pitch : Cvx::rational(-1);
    cell = {};
    return std::ranges::all_of(words, [&](const CContextFragment* word) {
        MonospacePitchEstimator estimator(*word);
        const bool fits = estimator.EstimateWordPitch(pitch);
        cell = pitch != -1 ? CMonospaceCell{.origin = estimator.CellOrigin(), .pitch = pitch} : CMonospaceCell{};
        return fits;
    });
}

/// A bullet is split off unless it hangs more than a third of the letter height below the line, more likely a speck or
/// a comma. Reading taken: a piece's vertical position is that of its bottom above the base line, the one place of a
/// piece that the pieces are measured by (the omnifont features' vertical position), not its middle.
void CSpacesPostCorrector::SplitOffBullet() {
    CLineGap& gap = gaps[1];
    if (gap.before.IsIn(SymbolLetters) && gap.Width() >= letterHeight / 3 &&
        gap.before.Record().piece->verticalPosition >= -(letterHeight / 3))
        gap.Settle(true);
}

void CSpacesPostCorrector::DecideSignGaps() {
    for (int i = 0; i + 1 < gaps.size(); i++)
        if (gaps[i].after.IsIn(OperatorSigns) && gaps[i + 1].before.IsIn(OperatorSigns))
            DecideAroundSign(gaps[i], gaps[i + 1]);
}

/// A sign has a space on both sides or on neither, but a dash hugs the comma or full stop before it.
void CSpacesPostCorrector::DecideAroundSign(CLineGap& leading, CLineGap& trailing) const {
    if (!leading.before.word)
        return trailing.Settle(IsWideForSign(trailing.Width()));

    const bool followsStop = leading.before.Text() == LetterComma || leading.before.Text() == LetterPeriod;
    const int narrower = std::min(leading.Width(), trailing.Width());
    if (!trailing.after.word) {
        if (!followsStop)
            leading.Settle(IsWideForSign(leading.Width()));
    } else if (std::abs(leading.Width() - trailing.Width()) <= std::max(narrower / 10, letterHeight / 7)) {
        leading.Settle(IsWideForSign(narrower));
        trailing.Settle(IsWideForSign(narrower));
    } else if (followsStop && leading.Width() < trailing.Width()) {
        trailing.Settle(IsWideForSign(trailing.Width()));
    }
}

void CSpacesPostCorrector::DecideDashWordGaps() {
    for (CLineGap& gap : InnerGaps()) {
        const CContextFragment &left = *gap.before.word, &right = *gap.after.word;
        if (!gap.IsBetweenWords() || !(left.flags.Has(WordArcFlag::DashWord) || right.flags.Has(WordArcFlag::DashWord)))
            continue;
        if (gap.Width() < DashWordJointLimit(letterHeight, std::max(LeaderPitchOf(left), LeaderPitchOf(right))))
            gap.Settle(false);
    }
}

void CSpacesPostCorrector::DecideByStatistics() {
    const CGapLimits limits = MeasureLimits(gaps, letterHeight);
    for (CLineGap& gap : gaps) {
        if (gap.kind == LineGapKind::BeforeClosingMark && gap.Width() < limits.narrowestSpace)
            gap.Settle(false);
        if (gap.kind != LineGapKind::Undecided)
            continue;
        if (gap.CorrectedWidth() <= limits.space && gap.Width() < limits.joint)
            gap.Settle(false);
        else if (gap.CorrectedWidth() > limits.space || gap.IsBeforeNumberSuffix())
            gap.Settle(true);
    }
}

}  // namespace Draveth
