#include "context/search/PathStep.h"

#include "fragment/pieces/ImageRecognizer.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {

// A reading with both marks is raised: the lowering mark beside the raising one says only that it may sit lower.
ScriptPosition ScriptPositionOf(const CRecVariant& reading) {
    return reading.Has(RVF_Superscript) ? ScriptPosition::Superscript
           : reading.Has(RVF_Subscript) ? ScriptPosition::Subscript
                                        : ScriptPosition::Normal;
}

static_assert((RVF_Subscript >> IndexMarksShift) == 1 && (RVF_Superscript >> IndexMarksShift) == 2);

uint16_t IndexMarksOf(const CRecVariant& reading) {
    return reading.flags.Bits() & (RVF_Subscript | RVF_Superscript);
}

bool IsRaisedOnly(const CRecVariant& reading) {
    return IndexMarksOf(reading) == RVF_Superscript;
}

bool IsCoveredBySticks(const CRecVariantEntry& reading) {
    return reading.tag != 0;
}

int StepWeight(const CImageRecognizer& arc, int variantIndex) {
    return -Cvx::RoundDiv(arc.WidthFactor() * (MaxVariantWeight - arc.result[variantIndex].weight), 256);
}

}  // namespace Draveth
