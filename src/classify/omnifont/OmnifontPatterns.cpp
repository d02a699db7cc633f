#include "classify/omnifont/OmnifontPatterns.h"

#include "classify/patterns/CompanionPatterns.h"
#include "classify/patterns/PatternFile.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/Text.h"

// Loading, subsets and links. Classification and pair scoring have files of their own.

namespace Draveth {

namespace {

constexpr std::u16string_view PartFontType = u"Part";

}  // namespace

std::unique_ptr<CPatterns> CreateOmnifontPatterns(std::u16string_view fontType, const std::string& fileName,
                                                  const CPatternList* selection) {
    auto patterns = std::make_unique<COmnifontPatterns>(fontType);
    patterns->Load(fileName, selection);
    return patterns;
}

COmnifontPatterns::COmnifontPatterns(std::u16string_view fontType, COmnifontFile contents) : fontType(fontType) {
    Assign(std::move(contents));
}

void COmnifontPatterns::Assign(COmnifontFile contents) {
    core = CCommonPatterns(OmnifontFeatureCount, std::move(contents.patterns), std::move(contents.weights));
    diffPatterns = COmnifontDifPatterns(std::move(contents.diffPatterns));
    pairModel = contents.pairModel;
    graphemeGeometry = std::move(contents.graphemeGeometry);
    punctuationWeights = std::move(contents.punctuationWeights);
    distanceLimits = std::move(contents.distanceLimits);
}

void COmnifontPatterns::Load(const std::string& fileName, const CPatternList* selection) {
    Assign(ReadOmnifontFile(fileName, selection));
    sourceFile = fileName;
    LinkSubsets(selection);
}

void COmnifontPatterns::LinkSubsets(const CPatternList* selection) {
    if (fontType != PartFontType)
        partLink = GetCompanionPatterns(PatternKinds::Omnifont, PartFontType, nullptr);
    CheckGraphemePairs();
    rasterLink = GetCompanionPatterns(PatternKinds::Raster, fontType, selection);
}

void COmnifontPatterns::CheckGraphemePairs() const {
    // The set of character parts links to no set of its own kind, and a feature that decides between two graphemes
    // is measured with such a set, whose absence its measure asserts: a feature of this file that asks for one would
    // stop the page at that assertion when its record is scored, so that file is damaged.
    Cvx::CheckOrThrow(fontType != PartFontType || !diffPatterns.ScoresGraphemePairs(core.Records()),
                      ERR_DV_PATTERNS_FILE_CORRUPTED, sourceFile);
}

std::unique_ptr<CPatterns> COmnifontPatterns::CreateSubset(const CPatternList* selection) const {
    const bool takesAll = selection == nullptr || selection->IsAll();
    auto subset = std::make_unique<COmnifontPatterns>(fontType);
    subset->sourceFile = sourceFile;
    subset->punctuationWeights = punctuationWeights;
    subset->core.CopyFrom(core, selection);
    if (takesAll) {
        subset->diffPatterns = diffPatterns;
    } else {
        for (int index = 0; index < std::ssize(diffPatterns.Records()); index++) {
            if (selection->HasBoth(diffPatterns.Records()[index].ids))
                subset->diffPatterns.CopyOne(diffPatterns, index);
        }
        // In the subset's order a record that no lookup found in the file may be found, and then scored.
        Cvx::CheckOrThrow(subset->diffPatterns.AreScoredRecordsSound(subset->core.Records()),
                          ERR_DV_PATTERNS_FILE_CORRUPTED, sourceFile);
    }
    subset->pairModel = pairModel;
    subset->graphemeGeometry = graphemeGeometry;
    subset->partLink = partLink;
    subset->CheckGraphemePairs();
    subset->rasterLink = takesAll || !rasterLink ? rasterLink : rasterLink->CreateSubset(selection->WholeGraphemes());
    return subset;
}

void COmnifontPatterns::GetGraphemes(CGridSet& graphemes) const {
    graphemes = core.Graphemes();
}

const CRasterPatterns& COmnifontPatterns::RasterPatterns() const {
    return rasterLink->As<CRasterPatterns>();
}

const COmnifontPatterns* COmnifontPatterns::PartPatterns() const {
    return partLink ? &partLink->As<COmnifontPatterns>() : nullptr;
}

CGraphemeGeometry COmnifontPatterns::GetGraphemeGeometry(Grapheme grapheme) const {
    CVX_ASSERT(!graphemeGeometry.empty() && grapheme >= 0 && !IsUserGrapheme(grapheme));
    return grapheme < std::ssize(graphemeGeometry) ? graphemeGeometry[grapheme] : CGraphemeGeometry();
}

void COmnifontPatterns::SetGraphemeGeometry(const CGraphemeGeometry& geometry, Grapheme grapheme) {
    CVX_ASSERT(grapheme >= 0 && !IsUserGrapheme(grapheme));
    if (grapheme >= std::ssize(graphemeGeometry))
        graphemeGeometry.resize(grapheme + 1);
    graphemeGeometry[grapheme] = geometry;
}

bool COmnifontPatterns::PassesDistanceLimits(Grapheme grapheme, int omnifontDistance, int rasterDistance) const {
    CVX_ASSERT(grapheme >= 0);
    return grapheme < std::ssize(distanceLimits) && omnifontDistance <= distanceLimits[grapheme].omnifont &&
           rasterDistance <= distanceLimits[grapheme].raster;
}

}  // namespace Draveth
