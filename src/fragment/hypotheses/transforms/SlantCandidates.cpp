#include "fragment/hypotheses/transforms/SlantCandidates.h"

#include "context/analysis/ContextAnalizer.h"
#include "line/RecognitionState.h"

#include <algorithm>

namespace Draveth {
namespace {

using Cvx::rational;

constexpr rational Slants[] = {{0, 1}, {1, 5}, {3, 10}, {2, 5}, {-1, 5}, {-3, 10}, {-2, 5}};
/// An edge that jumps further from one row to the next is no edge of a stem.
constexpr int MaxEdgeStep = 5;

}  // namespace

rational EstimateImageSlant(const CRLEImage& image) {
    int sum = 0, count = 0;
    const auto addStep = [&](int step) {
        if (std::abs(step) <= MaxEdgeStep) {
            sum += step;
            count++;
        }
    };
    const CRun* upper = image.Rows();
    for (int y = 1; y < image.Height(); y++, upper++) {
        for (const CRun* lower = NextRow(upper); !upper->IsRowEnd(); upper++) {
            while (lower->ScanEnd() <= upper->start)
                lower++;
            if (lower->start < upper->end) {
                addStep(upper->start - lower->start);
                addStep(upper->end - lower->end);
            }
        }
    }
    return count > 0 ? rational(sum, count) : 0;
}

int ProjectionScore(const CRLEImage& image, rational slant, int letterHeight) {
    const int numerator = slant.Numerator(), denominator = slant.Denominator();
    const int widening = (slant * image.Height()).Abs().Round();
    Cvx::CFastArray<int, 512> steps(image.Width() + widening + 1, 0);
    const CRun* run = image.Rows();
    for (int y = 0; y < image.Height(); y++, run++) {
        const int shift = (denominator / 2 + y * numerator) / denominator + (numerator < 0 ? widening : 0);
        CVX_ASSERT(shift >= 0);
        for (; !run->IsRowEnd(); run++) {
            steps[run->start + shift]++;
            steps[run->end + shift]--;
        }
    }

    const int tallColumn = 65 * letterHeight / 100;
    int64_t ink = 0, squares = 0;
    for (int step : steps) {
        ink += step;
        if (ink >= tallColumn)
            squares += ink * ink;
    }
    return static_cast<int>(squares / letterHeight * 1000 / (int64_t{image.Width()} * letterHeight));
}

CSlantCandidates::CSlantCandidates(const CRLEImage& image, int letterHeight, const CRecognitionState& state,
                                   Scorer score)
    : baseSlant(EstimateImageSlant(image)) {
    for (rational slant : Slants)
        if (CContextAnalizer::Current().AcceptsItalicProportion(slant, baseSlant))
            entries.push_back({slant});
    const rational currentSlant = state.flags.Has(StateFlag::Slanted) ? state.slant : 0;
    if (Count() == 1 && entries[0].slant == currentSlant)
        return;

    const bool isDecisive = !entries.empty() && RankByScore(image, letterHeight, score);
    const bool wasOftenInVain = state.italicTries >= state.recognizedParts / 5 + 4;
    if (wasOftenInVain && currentSlant == 0 && !(isDecisive && entries[0].slant != 0)) {
        entries = {CEntry{}};
        return;
    }

    // Where the scores have not decided, the current slant is tried first, listed or not. Where they have, it is tried
    // only if the image allows it, so a list cut to its best entry tries that slant alone; and it keeps its rank, for
    // put last it is tried after slants that it beat: an upright "frame" that scored 281 to 190 was read "hame" at 1/5
    // first. So put, 10 words changed on 184 book pages, 9 for the worse, and the pages took 19% longer.
    if (!isDecisive)
        InsertOrMoveUpTo(0, currentSlant);
    // A page seldom has more than one italic font, so its slant, where the analyser offered it, is tried early.
    if (state.slant != 0 && entries[0].slant != 0)
        MoveUpTo(0, state.slant);
    else if (state.slant != 0 && Count() > 1)
        MoveUpTo(1, state.slant);
}

/// True when the best score stands out. If it does so by far, the other entries are dropped.
bool CSlantCandidates::RankByScore(const CRLEImage& image, int letterHeight, Scorer score) {
    for (CEntry& entry : entries)
        entry.score = score(image, entry.slant, letterHeight);
    std::ranges::stable_sort(entries, std::greater(), &CEntry::score);
    if (image.Width() / letterHeight < 5)
        return false;

    const CEntry best = entries[0];
    const bool agreesWithEdges =
        (best.slant - baseSlant).Abs() < rational(1, 50) || (best.slant == 0 && baseSlant <= 0);
    const int clearLead = agreesWithEdges ? 10 : 20;
    const int soleLead = agreesWithEdges ? 25 : 100;
    // The lead is the least distance from the best score to any other; with no other score there is none to lessen it.
    const int lead = Count() > 1 ? best.score - entries[1].score : INT_MAX;

    const auto upright = std::ranges::find(entries, rational(0), &CEntry::slant);
    const int uprightScore = upright != entries.end() ? upright->score : score(image, 0, letterHeight);
    if (lead > soleLead)
        entries.resize(1);
    return lead > clearLead || best.score - uprightScore > clearLead;
}

/// A slant that is not listed is not added: the page's slant is tried early only where the analyser offered it.
void CSlantCandidates::MoveUpTo(int place, rational slant) {
    CEntry* const entry = std::ranges::find(entries, slant, &CEntry::slant);
    if (entry != entries.end() && entry - entries.begin() > place)
        std::rotate(entries.begin() + place, entry, entry + 1);
}

void CSlantCandidates::InsertOrMoveUpTo(int place, rational slant) {
    if (std::ranges::find(entries, slant, &CEntry::slant) == entries.end())
        entries.push_back({slant});
    MoveUpTo(place, slant);
}

}  // namespace Draveth
