/*
 * Loads the structural patterns of a font type together with the raster, omnifont and contour sets
 * that its rules consult, and makes narrower copies of them. Rules and models sit in one constant
 * pattern set that copies share, so narrowing touches just the selection and the three classifier
 * sets.
 */
#include "classify/structural/patterns/StructPatternsSelection.h"

#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/patterns/CompanionPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/Archive.h"

namespace Draveth {

void CStructPatternsSelection::Load(const std::string& fileName, const CPatternList* newSelection) {
    // The file is opened before the rules it was trained on are asked for: a file that cannot be opened is reported as
    // such, even when the rules are missing or damaged too.
    Cvx::CArchive archive = Cvx::CArchive::FromFile(fileName);
    auto codeSet = CPatternsManager::Current().GetPatterns(PatternKinds::StructCode, fontType, nullptr);
    CStructDiffFile contents = ReadStructDiffFile(archive, codeSet->As<CStructCode>().Assembly().CompatibilityWord());
    // The compatibility word had to be taken from codeSet before this line moves it away. A
    // failure in the steps above leaves the previous pattern set in place.
    patternSet = std::make_shared<CStructPatternSet>(fontType, std::move(codeSet), std::move(contents), fileName);

    raster = GetCompanionPatterns(PatternKinds::Raster, fontType, newSelection);
    omnifont = GetCompanionPatterns(PatternKinds::Omnifont, fontType, newSelection);
    contour = GetCompanionPatterns(PatternKinds::Contour, fontType, newSelection);
}

std::unique_ptr<CPatterns> CStructPatternsSelection::CreateSubset(const CPatternList* narrower) const {
    auto subset = std::make_unique<CStructPatternsSelection>(*this);
    if (narrower != nullptr) {
        subset->selection = *narrower;
        // Intersecting keeps a subset from widening its source: a source limited to a and b,
        // narrowed by b and c, leaves b.
        if (selection)
            subset->selection->Intersect(*selection);
    }
    // A null narrower leaves the copied selection in force; if there is none either, the valid
    // graphemes stand in.
    const CPatternList graphemes =
        subset->selection ? subset->selection->WholeGraphemes() : CPatternList(ValidGraphemes());
    subset->raster = raster->CreateSubset(graphemes);
    subset->omnifont = omnifont->CreateSubset(graphemes);
    subset->contour = contour->CreateSubset(graphemes);
    return subset;
}

const CStructPatternSet& CStructPatternsSelection::PatternSet() const {
    CVX_ASSERT(patternSet != nullptr);
    return *patternSet;
}

CClassifierSets CStructPatternsSelection::Classifiers() const {
    // The pointers own nothing and rely on this selection to go on holding the three sets.
    return {&raster->As<CRasterPatterns>(), &omnifont->As<COmnifontPatterns>(), &contour->As<CContourPatterns>()};
}

std::unique_ptr<CPatterns> CreateStructPatternsSelection(std::u16string_view fontType, const std::string& fileName,
                                                         const CPatternList* selection) {
    auto patterns = std::make_unique<CStructPatternsSelection>(fontType, selection);
    // The selection is used twice: the constructor's copy is what later subsets intersect with,
    // while Load passes it on to the classifier sets.
    patterns->Load(fileName, selection);
    return patterns;
}

}  // namespace Draveth
