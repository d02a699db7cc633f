#pragma once

namespace Draveth {

class CContourPatterns;
class COmnifontPatterns;
class CRasterPatterns;

/// The classifiers that rules may consult, all of one font type. A missing one has no opinion.
struct CClassifierSets {
    const CRasterPatterns* raster = nullptr;
    const COmnifontPatterns* omnifont = nullptr;
    const CContourPatterns* contour = nullptr;
};

}  // namespace Draveth
