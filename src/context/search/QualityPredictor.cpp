/*
 * Works from the last cut of the word back to the first, keeping for each cut and word part the
 * best weight of the rest. FillPosition gives the end cuts weight 0 and passes on the pieces of
 * the others; OfferArc adds a piece to the rest known at its far end. Predict then reads the total
 * at the first cut and follows the links forward to gather the steps.
 */
#include "context/search/QualityPredictor.h"

#include "context/analysis/ContextFragment.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/ImageSplitter.h"

namespace Draveth {

CPrediction CQualityPredictor::Predict() {
    const int count = word.endPosition - word.startPosition + 1;
    CVX_ASSERT(count >= 2);
    cells.assign(count, {});
    // Pieces lead only to later cuts, so going backwards the cells that OfferArc reads are already
    // final.
    for (int position = count - 1; position >= 0; position--)
        FillPosition(position);

    CPrediction prediction;
    const CCell* cell = &cells[0](WordPart::Leading);
    prediction.weight = cell->weight;
    if (cell->weight == UndefinedWeight)
        return prediction;
    for (int position = 0; cell->nextPosition != NoPosition;) {
        CVX_ASSERT(cell->weight != UndefinedWeight);
        CVX_ASSERT(cell->nextPosition > position && cell->nextPosition < count);
        prediction.steps.push_back(cell->step);
        position = cell->nextPosition;
        cell = &cells[position](cell->nextPart);
    }
    CVX_ASSERT(!prediction.steps.empty());
    return prediction;
}

void CQualityPredictor::FillPosition(int position) {
    const CImageSplitter& cut = *word.WordGraph().cuts[word.startPosition + position];
    // The leading cell stays undefined here, so a path made of leading graphemes alone counts as
    // no path.
    if (position == cells.size() - 1 || (cut.IsEnd() && word.ReachesLastCut())) {
        cells[position](WordPart::Body).weight = 0;
        cells[position](WordPart::Trailing).weight = 0;
        return;
    }
    for (CImageRecognizer& arc : cut.Pieces()) {
        const int target = arc.To().index - word.startPosition;
        CVX_ASSERT(target > position);
        if (target < cells.size())
            for (WordPart part : AllWordParts)
                OfferArc(arc, position, target, part);
    }
}

void CQualityPredictor::OfferArc(CImageRecognizer& arc, int position, int target, WordPart part) {
    // Adding a step to an undefined rest would make it look like a real weight or overflow.
    const int rest = cells[target](part).weight;
    if (rest == UndefinedWeight)
        return;
    const CRecVariantEntry* reading = std::ranges::find_if(arc.result, [&](const CRecVariantEntry& entry) {
        return !IsCoveredBySticks(entry) && graphemeSets(ScriptPositionOf(entry), part).Has(entry.grapheme);
    });
    if (reading == arc.result.end())
        return;

    const auto index = static_cast<int8_t>(reading - arc.result.begin());
    const CCell offer{rest + StepWeight(arc, index), target, {&arc, reading->grapheme, index}, part};
    const auto offerTo = [&](WordPart from) {
        CCell& cell = cells[position](from);
        // On equal weights the newer offer wins, unless the cell already goes on into the body.
        if (cell.weight < offer.weight || (cell.weight == offer.weight && cell.nextPart != WordPart::Body))
            cell = offer;
    };
    offerTo(part);
    // A part may be entered only from itself or the one before it, so no path skips the body.
    if (part != WordPart::Leading)
        offerTo(part == WordPart::Body ? WordPart::Leading : WordPart::Body);
}

}  // namespace Draveth
