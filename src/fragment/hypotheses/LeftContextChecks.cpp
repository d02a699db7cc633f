#include "fragment/hypotheses/LeftContextChecks.h"

#include "context/analysis/ContextAnalizer.h"
#include "context/analysis/ContextFragment.h"
#include "context/compare/HeightHistogram.h"
#include "context/models/Model.h"
#include "fragment/LineFragment.h"
#include "line/RecognitionState.h"

#include <draveth/TextLanguage.h>
#include <algorithm>

namespace Draveth {
namespace {

constexpr int MaxLanguageStability = 3;
constexpr int MaxStreak = 5;

CHeightHistogram& MakePrivate(Cvx::CPtr<CHeightHistogram>& histogram) {
    if (histogram->RefCount() > 1)
        histogram = histogram->Clone();
    return *histogram;
}

void AddLetterHeights(CRecognitionState& state, const CContextFragment& word) {
    MakePrivate(state.lineHeights).AddVariant(word, state.position.lineType);
    MakePrivate(state.pageHeights).AddVariant(word, state.position.lineType);
    if (!state.pageHeights->IsEmpty() && state.pageHeights->GetMainHeight() == 0)
        state.flags.Clear(StateFlag::MainHeightValid);
}

/// The current language gives way only to a run of words in others.
void TrackLanguage(CRecognitionState& state, const CModel& model) {
    const LanguageId language = model.Language();
    auto& recent = state.recentLanguages;
    if (std::ranges::find(recent, language) == recent.end())
        recent.push_back(language);
    const auto place = std::ranges::find(recent, language);
    std::rotate(recent.begin(), place, place + 1);

    if (language == state.language) {
        state.languageStability = std::min(state.languageStability + 1, MaxLanguageStability);
    } else if (--state.languageStability < 0) {
        state.language = language;
        state.languageStability = 1;
        state.flags.Set(StateFlag::ForeignAlphabet, model.IsOfModelClass(ModelClass::Word) &&
                                                        GetLanguageGraphicsType(language) !=
                                                            model.Analizer().GetLanguageAlphabetClass(*model.Item()));
    }
}

/// The number height follows the words kept in case their digits are as low as small letters. A word of another
/// height clears both counts kept at the old one.
void TrackReferenceSize(CReferenceSize& size, const CContextFragment& word) {
    if (!word.Best().flags.Has(VariantFlag::DigitAlternative))
        return;
    if (!size.Continues(word.mainHeight))
        size = {.height = word.mainHeight};
    size.markedWords++;
}

/// The letter height of dictionary words is followed the same way, with its own streak.
// Reading taken: a model that uses a dictionary's language object is one of the dictionary word models, the word class.
void TrackWordSize(CWordSize& size, const CContextFragment& word) {
    if (!word.Best().model->IsOfModelClass(ModelClass::Word))
        return;
    if (!size.Continues(word.mainHeight))
        size = {.height = word.mainHeight};
    size.words++;
}

// Reading taken: the model's value is the weight that the accepting model gave the word, counted on its own, so the
// word's weight beside it is the best variant's own, its recognition weight: the sum of its letters' shortfalls below
// a full reading, 0 for a word whose every letter read at the full weight and below 0 for others. The test of a
// well-read line counts the words without weight.
void CountWord(CRecognitionState& state, const CContextFragment& word) {
    const CContextVariant& best = word.Best();
    CWordStatistics& words = state.words;
    const int weight = best.recognitionWeight;
    words.count++;
    words.modelValueSum += best.modelWeight;
    words.weightSum += weight;
    words.largestWeight = std::max(words.largestWeight, weight);
    words.zeroWeightCount += weight == 0;
    // Reading taken: the streak and the run go by the variant's first-choice mark (in the flag byte of how its path was
    // found, not the dictionary's mark in the next byte): the same flag the word graph tests before it lets a word run
    // on into another fragment.
    const bool firstChoice = best.flags.Has(VariantFlag::FirstChoice);
    words.firstChoiceStreak = std::clamp(words.firstChoiceStreak + (firstChoice ? 1 : -1), 0, MaxStreak);
    words.emptyRun = weight == 0 && !firstChoice ? words.emptyRun + 1 : 0;
    for (int i : best.StepStarts()) {
        words.pieceCount++;
        words.variantCount += static_cast<int>(best[i].arc->result.end() - best[i].arc->result.begin());
        state.qualitySum += best[i].Reading().weight;
        state.qualityCount++;
    }
}

bool ShowsBaseLine(const CRecognitionState& state, const CContextVariant& word, int index) {
    const CContextLetter& letter = word[index];
    const CPassAlphabet& alphabet = word.model->Analizer().Alphabet(word.model->Pass());
    if (letter.Reading().IsShifted() || letter.arc->Line().LineNumber() != state.position.lineNumber ||
        !letter.arc->HasImage() || !alphabet.neutralBottomGraphemes.Has(letter.grapheme))
        return false;
    // A letter names one of its piece's readings, so the piece is never without them and its best one decides.
    return !letter.arc->IsBestShifted() || (word.IsConfirmed() && word.IsInBody(index));
}

using CHeightCandidates = Cvx::CFastArray<CLeftContext, 3>;

/// Heights within a fifth of each other count as one, and a reliable one replaces the other.
void AddHeightCandidate(CHeightCandidates& candidates, const CLeftContext& added) {
    if (added.height == 0)
        return;
    const auto near = std::ranges::find_if(candidates, [&](const CLeftContext& known) {
        return 5 * std::abs(known.height - added.height) < std::min(known.height, added.height);
    });
    if (near == candidates.end())
        candidates.push_back(added);
    else if (added.flags.Has(LeftContextFlag::ReliableHeight))
        *near = added;
    std::ranges::sort(candidates, {}, &CLeftContext::height);
}

}  // namespace

void StartLineStatistics(CRecognitionState& state, const CLine& line) {
    state.statisticsLine = line.LineNumber();
    state.flags.Clear(StateFlag::SmallCapitals);
    state.flags.Set(StateFlag::MainHeightValid);
    state.lineHeights = Cvx::MakeObject<CHeightHistogram>();
    // The position is where the line starts on the page, with the stretch and the scale of its image undone, so a
    // line read again stretched keeps its weights: stretched to 4/7, an origin of 700 would read 400, three quarters
    // off the reading before, and the weights would fall to 50 at most.
    MakePrivate(state.pageHeights)
        .AgeForFragment({line.Height(), Cvx::rational(line.PageColumn(0)) / line.Description().scale, line.Type()},
                        state.language == 0 ? GraphicsType::None : GetLanguageGraphicsType(state.language));
}

void UpdateStateFromWord(CRecognitionState& state, const CContextFragment& word) {
    const CModel& model = *word.Best().model;
    state.flags.Set(StateFlag::SmallCapitals, word.Best().IsSmallCapitals());
    // Of the model's flags, 0x04 forbids the letter heights, under which its own checks read no small capitals
    // either, and 0x200 the left context.
    if (!model.Flags().Has(AnalizerFlag::NoHeightContext))
        AddLetterHeights(state, word);
    if (!model.Flags().Has(AnalizerFlag::FastOrGothic))
        UpdateLeftContext(state, word.Best());
    TrackBaselineDrift(state, word);
    if (model.Item() != nullptr && model.SetsLanguage())
        TrackLanguage(state, model);
    TrackReferenceSize(state.referenceSize, word);
    TrackWordSize(state.wordSize, word);
    CountWord(state, word);
    state.flags.Set(StateFlag::SpecialLetters, word.HasSpecialLetters());
}

void TrackBaselineDrift(CRecognitionState& state, const CContextFragment& word) {
    const CContextVariant& best = word.Best();
    int count = 0, ups = 0, downs = 0, first = 0, last = 0;
    for (int i : best.StepStarts()) {
        if (!ShowsBaseLine(state, best, i))
            continue;
        // Reading taken: the top of a piece's line record is the first row of the line image, from which the pieces'
        // rows already count, and so does the drift, which the fragments set from their line's base row. Subtracting
        // the image's place on the page instead (its origin, 1200 on a line that far down) would hand the next
        // fragment a base row near -1160 for letters standing on row 40, where it blends that row with its own
        // measure as a row of the line image. Question settled, for every road: a line made from part of another
        // keeps all its rows (an interval's image is cut untrimmed), so its pieces count from that same first row.
        const int bottom = best[i].piece->rect.bottom;
        if (count++ == 0)
            first = last = bottom;
        ups += bottom < last;
        downs += bottom > last;
        last = bottom;
    }
    if ((ups > 0 && downs > 0) || count < 3 || std::abs(first - last) < 4 ||
        (std::max(ups, downs) < 3 && word.GetReliabilityClass() < 2))
        return;
    CVX_ASSERT(count > 0);
    int& baseRow = state.position.baseRow;
    baseRow = ups == 0 ? std::max(baseRow, last) : std::min(baseRow, last);
}

bool IsSizeNear(const CRecognitionState& state, int size) {
    const int height = state.referenceSize.height;
    return size == 0 || height == 0 || (height > 3 * size / 4 && height < 4 * size / 3);
}

CHeightCandidates CollectHeightCandidates(const CRecognitionState& state) {
    // Without heights the one entry is only set, which the comparison of the line's words asks of every context; the
    // state's main-height mark belongs to the heights below.
    if (CContextAnalizer::Current().HasFlag(AnalizerFlag::NoHeightContext))
        return {CLeftContext{.height = 0, .flags = LeftContextFlag::IsSet}};
    const auto candidate = [&](int height, bool isReliable) {
        CLeftContext context{.height = height, .flags = LeftContextFlag::IsSet};
        context.flags.Set(LeftContextFlag::MainHeightValid, state.flags.Has(StateFlag::MainHeightValid));
        context.flags.Set(LeftContextFlag::ReliableHeight, isReliable);
        return context;
    };
    if (const int height = state.lineHeights->GetReliableMainHeight())
        return {candidate(height, true)};

    CHeightCandidates candidates;
    const CHeightClusters clusters = state.lineHeights->GetClusters();
    AddHeightCandidate(candidates, candidate(clusters.mainHeight, false));
    AddHeightCandidate(candidates, candidate(clusters.secondHeight, false));
    AddHeightCandidate(candidates, candidate(state.pageHeights->GetMainHeight(), true));
    // The flag word is made by now, so the entry without a height carries it as the others do.
    if (candidates.empty())
        candidates.push_back(candidate(0, false));
    return candidates;
}

}  // namespace Draveth
