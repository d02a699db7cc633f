#include "fragment/passes/BestPath.h"

#include "fragment/LineFragment.h"
#include "grapheme/translation/GridMap.h"

#include <algorithm>
#include <span>

namespace Draveth {
namespace {

/// The best way on from a splitter.
struct CStep {
    CImageRecognizer* piece = nullptr;
    int score = 0;
};

/// Whether the raster block is the only classifier block of the reading, whatever its origin and position marks.
bool HasOnlyRasterBlock(const CRecVariant& reading) {
    constexpr RecVariantFlags ClassifierBlocks{RVF_Cache, RVF_Omnifont, RVF_Raster, RVF_Contour};
    return (reading.flags & ClassifierBlocks) == RVF_Raster;
}

/// The weight of the first reading that a word could use, less what makes that reading suspect.
int PathWeight(const CImageRecognizer& piece, const CGridSet& readable, const CGridMap& letters) {
    const bool isCutOut =
        piece.From().GetCutKind() == DivisionKind::ThroughInk && piece.To().GetCutKind() == DivisionKind::ThroughInk;
    for (const CRecVariant& reading : piece.result) {
        if (!readable.Has(reading.grapheme) || (isCutOut && reading.IsShifted()))
            continue;
        const bool isLigature = letters.Strings(reading.grapheme).Length() > 1;
        return reading.weight - (isLigature ? 5 : 0) - (HasOnlyRasterBlock(reading) ? 5 : 0);
    }
    return 0;
}

bool IsBetter(const CStep& step, const CStep& best) {
    if (!best.piece || step.score != best.score)
        return !best.piece || step.score > best.score;
    return step.piece->HasReadings() && best.piece->HasReadings() &&
           CompareRecVariants(step.piece->result[0], best.piece->result[0]) < 0;
}

/// Follows the best steps from the first splitter that has one.
std::vector<CImageRecognizer*> CollectBestPath(std::span<const CStep> steps) {
    const auto first = std::ranges::find_if(steps, [](const CStep& step) { return step.piece != nullptr; });
    std::vector<CImageRecognizer*> path;
    path.reserve(steps.size());
    for (CImageRecognizer* piece = first == steps.end() ? nullptr : first->piece; piece;
         piece = steps[piece->To().index].piece)
        path.push_back(piece);
    return path;
}

}  // namespace

std::vector<CImageRecognizer*> FindBestPath(const CLineFragment& fragment) {
    if (fragment.IsEmpty())
        return {};
    const CGridSet& readable = *fragment.Graphemes().readable;
    const CGridMap& letters = fragment.Analyser().GetLetterMap(fragment.Direction());
    Cvx::CFastArray<CStep, 64> steps(fragment.LastSplitter()->index + 1);
    for (const CImageSplitter* splitter = fragment.LastSplitter(); splitter; splitter = splitter->PrevSplitter()) {
        CStep& best = steps[splitter->index];
        for (CImageRecognizer& piece : splitter->Pieces()) {
            const int shortfall = MaxVariantWeight - PathWeight(piece, readable, letters);
            const CStep step{&piece,
                             steps[piece.To().index].score - Cvx::RoundDiv(piece.WidthFactor() * shortfall, 256)};
            if (IsBetter(step, best))
                best = step;
        }
    }
    return CollectBestPath(steps);
}

}  // namespace Draveth
