#pragma once

namespace Draveth {

class CContourPatterns;
class COmnifontPatterns;
class CRasterPatterns;

/// The classifiers that rules may consult, all of one font type. The raster set is required; a missing omnifont or
/// contour set has no opinion.
struct CClassifierSets {
    const CRasterPatterns* raster = nullptr;
    const COmnifontPatterns* omnifont = nullptr;
    const CContourPatterns* contour = nullptr;
};

}  // namespace Draveth
