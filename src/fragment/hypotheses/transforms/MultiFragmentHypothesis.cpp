#include "fragment/hypotheses/transforms/MultiFragmentHypothesis.h"

#include "fragment/hypotheses/normal/NormalHypothesis.h"
#include "line/kinds/MultiFragmentLine.h"

namespace Draveth {

CMultiFragmentHypothesis::CMultiFragmentHypothesis(const CRecognitionState& state, CParts parts,
                                                   const CFragmentHypothesis& reading, CRecognitionFlags flags)
    : CComplexHypothesis(HypothesisKind::MultiFragment, state, parts, flags) {
    CVX_ASSERT(reading.IsNormal() || reading.IsItalic());
    if (reading.IsNormal()) {
        CVX_ASSERT(reading.LineSlant().Numerator() == 0);
        CollectWordCuts(static_cast<const CNormalHypothesis&>(reading));
    } else if (const auto& inner = static_cast<const CComplexHypothesis&>(reading).SubReadings(); inner.size() == 1) {
        CVX_ASSERT(inner.front()->LineSlant() == reading.GetPenalty());
        CollectWordCuts(*inner.front());
    }
}

void CMultiFragmentHypothesis::CollectWordCuts(const CNormalHypothesis& reading) {
    // The cuts are the start vertices of the words but the first, and the path's end vertex.
    for (const CContextFragment* word : reading.Words())
        if (word->startPosition != 0)
            AddWordCut(word->Start().Cut(), word->Best()[0].arc->Height(), reading.LineSlant());
    if (!reading.Words().empty()) {
        // The end vertex starts no piece; the one that ends there gives its height of slant.
        const CContextFragment& last = *reading.Words().back();
        AddWordCut(last.End().Cut(), last.Best().Letters().back().arc->Height(), reading.LineSlant());
    }
}

void CMultiFragmentHypothesis::AddWordCut(const CImageSplitter& cut, int pieceHeight, Cvx::rational slant) {
    // The word cut is the middle of the white between the two words, from the cut's two edges. The columns at which
    // the cut stands in its top and bottom rows would not do: in a white row a cut stands at the next ink of that
    // row, which may lie far inside the next word or, where none follows, at the end-of-row column 32767, and the
    // top and bottom rows of a line are mostly white. Even where both stand at the next word's ink, the break would
    // fall on that ink rather than between the words.
    const CLine& line = cut.Line();
    // Back from the upright image: the piece's height of slant.
    const int shear = (pieceHeight * slant).Trunc();
    wordCuts.push_back(
        {line.LineNumber(), (cut.LeftEdge() + cut.RightEdge()) / 2 - shear + line.Description().origin.x});
}

Cvx::CPtr<CLine> CMultiFragmentHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    std::vector<int> breaks;
    for (const CWordCut& cut : wordCuts)
        if (cut.lineNumber == part.line->LineNumber())
            breaks.push_back(cut.x - part.line->Description().origin.x - part.offset.x);
    // In the order of the path, which is that of the columns: the line walks them along its gaps.
    // The binarisations go with their origin moved to the part, as the part's image does. The line reads its own
    // parts again, lighter or darker, by cutting each from them at their origin plus the part's column in the line.
    // With the parent's set as it is, the second word of a part that starts at column 300 of its line, at column 120
    // of the part, would be cut at column 120 of the parent's image, from the first word, 300 columns off.
    return MakePreparedLine<CMultiFragmentLine>(part, breaks, part.DeriveBinarizations());
}

}  // namespace Draveth
