/*
 * Tries to replace a line's dotted image with a flooded one, keeping its description, flags and
 * type in step.
 */
#include "engine/extraction/FloodingCheck.h"

#include "image/measure/FloodingAnalyzer.h"

namespace Draveth {
namespace {

bool FloodIfDotted(CLineSource& line, bool useLowThresholds) {
    CLineDescription& description = line.description;
    CFloodingAnalyzer analyzer(line.image, description.height, description.scale, useLowThresholds);
    // Nothing in the line has been changed before this verdict, so a refusal leaves it intact.
    if (analyzer.Analyze() != FloodingVerdict::Dotted)
        return false;
    line.image = analyzer.Run();
    description.baseLine += analyzer.RunCount();
    description.flags.Clear(LineFlag::MayBeMatrixPrint);
    description.flags.Set(LineFlag::Flooded);
    return true;
}

}  // namespace

void FloodingCheck(CLineSource& line) {
    // A draft-printer line that fails here still gets the second attempt, with low thresholds.
    if (line.description.flags.Has(LineFlag::MayBeMatrixPrint) && FloodIfDotted(line, false))
        line.type.Set(LineType::DraftPrinter);
    else if (line.type.Has(LineType::DraftPrinter) && !FloodIfDotted(line, true))
        line.description.flags.Set(LineFlag::MayBeMatrixPrint);
}

}  // namespace Draveth
