/*
 * Looks up the file suffix and creator function of a pattern kind by its name in a fixed table.
 */
#include "classify/patterns/PatternsManager.h"

namespace Draveth {

const CPatternKindRegistration& FindPatternKind(std::u16string_view kind) {
    // Static because the caller gets a reference into the table, which has to outlive the call.
    static constexpr CPatternKindRegistration Registrations[] = {
        {PatternKinds::Omnifont, u"pat", CreateOmnifontPatterns},
        {PatternKinds::Raster, u"pts", CreateRasterPatterns},
        {PatternKinds::Contour, u"ptc", CreateContourPatterns},
        {PatternKinds::DiffItalic, u"pdi", CreateItalicDiffPatterns},
        {PatternKinds::StructCode, u"spt", CreateStructCode},
        {PatternKinds::Structural, u"str", CreateStructPatternsSelection},
    };
    for (const CPatternKindRegistration& registration : Registrations) {
        if (registration.kind == kind)
            return registration;
    }
    // An unknown kind is a programming error, not a result that callers can test for.
    CVX_FAIL();
}

}  // namespace Draveth
