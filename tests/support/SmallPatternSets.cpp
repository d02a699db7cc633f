/*
 * Trains small omnifont and raster sets from characters rendered at a few sizes, and supplies
 * empty sets for sessions that need none. TrainSmallPatterns renders each text as a piece, makes
 * one pattern of each of the two kinds from it, and records limits for its position.
 * CSmallPatternsManager builds a set from such files when it is first asked for and returns the
 * same proxy afterwards. The empty sets are function-local statics, made on first use and shared
 * from then on.
 */
#include "support/SmallPatternSets.h"

#include <algorithm>

#include "classify/structural/patterns/StructCode.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Factory.h"
#include "platform/qel/Assembly.h"
#include "support/RenderedLine.h"

namespace Draveth::Testing {

namespace {

// Values above 31 are stored as 31, so 31 and 40 give the same descriptor. Every feature gets the
// same weight class.
CFeaturePattern OmnifontPatternOf(CPatternId id, const CMetricImage& piece) {
    constexpr int QuarterWeightClass = 4;
    CFeaturePattern pattern{id};
    std::ranges::transform(FeaturesOf(piece).values, pattern.descriptors.begin(),
                           [](int value) { return MakeFeatureDescriptor(std::min(value, 31), QuarterWeightClass); });
    return pattern;
}

// Brings the piece to the grid of `geometry` and gives each nonzero pixel the weight 15 and each
// zero pixel -15. The geometry has to be the one kept in the file with the pattern, or the two
// would not describe the same grid.
CRasterPattern RasterPatternOf(CPatternId id, const CMetricImage& piece, const CRasterGeometry& geometry) {
    std::vector<int> weights;
    for (const uint8_t pixel : MakeCompareImage(MakeStructuralImage(piece, geometry.Normalisation())))
        weights.push_back(pixel != 0 ? 15 : -15);
    return CRasterPattern::FromWeights(id, 90, weights, geometry);
}

// Allows 15 either way around each measure of the piece: a height of 40 gives the range 25 to 55.
CGraphemeGeometry GeometryAround(const CMetricImage& piece) {
    const CVerticalMeasures measures(piece.Rows(), piece.baseLine, piece.height);
    const auto around = [](int value) { return CMeasureRange{value - 15, value + 15}; };
    return {around(measures.height), around(measures.middle), around(measures.top), around(measures.depth)};
}

}  // namespace

// Rows are counted downwards, so raising the piece means lowering its base line: a base line at
// row 42 raised by 5 becomes 47, while the image itself stays the same.
CMetricImage RenderPiece(std::string_view text, double pixelSize, int raisedBy) {
    const CRenderedLine line = RenderLine(text, {.size = pixelSize});
    return {line.image,
            {0, 0, line.image.Width(), line.image.Height()},
            line.baseLine + raisedBy,
            line.xHeight,
            line.xHeight / 8,
            CMetricImage::AnyTopCut,
            CMetricImage::AnyBottomCut,
            false};
}

COmnifontFeatures FeaturesOf(const CMetricImage& piece) {
    COmnifontFeatures features;
    ExtractOmnifontFeatures(features, CGraphImage(piece, false));
    return features;
}

CSmallPatternFiles TrainSmallPatterns(std::string_view characters, int sizeCount,
                                      const std::map<Grapheme, std::string>& marks) {
    // The marks go in first and emplace keeps an entry that exists, so a mark's text wins over a
    // character of the same grapheme, and a repeated character is trained once.
    std::map<Grapheme, std::string> texts = marks;
    for (const char character : characters)
        texts.emplace(GraphemeByNameA(std::string(1, character)), std::string(1, character));

    CSmallPatternFiles files;
    // Set before the loop, because each raster pattern is normalised with this geometry.
    files.raster.geometry.options = static_cast<uint32_t>(ScalingOption::AspectRules);
    for (const auto& [grapheme, text] : texts) {
        const auto render = [&](double size) {
            CMetricImage piece = RenderPiece(text, size);
            // A mark's base line is put just below its last row, whatever its place on the
            // rendered line.
            if (marks.contains(grapheme))
                piece.baseLine = piece.Rows();
            return piece;
        };
        for (int16_t variant = 0; variant < sizeCount; variant++) {
            // Three variants are rendered at sizes 38, 42 and 46.
            const CMetricImage piece = render(38 + 4 * variant);
            files.omnifont.patterns.push_back(OmnifontPatternOf({grapheme, variant}, piece));
            files.raster.patterns.push_back(RasterPatternOf({grapheme, variant}, piece, files.raster.geometry));
        }
        // The map runs in ascending order of graphemes, so each resize grows the vector and back()
        // is the entry of this grapheme. Graphemes 3 and 7 give sizes 4 and 8, with default
        // entries in the gap. In another order a resize would cut off entries already filled.
        files.omnifont.graphemeGeometry.resize(grapheme + 1);
        files.raster.graphemeGeometry.resize(grapheme + 1);
        // The limits come from size 42 alone, however many sizes are trained.
        files.raster.graphemeGeometry.back().vertical = files.omnifont.graphemeGeometry.back() =
            GeometryAround(render(42));
    }
    return files;
}

Cvx::CPtr<CPatternsProxy> CSmallPatternsManager::GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                                             const CPatternList*) {
    // The reference is to the map's own slot, empty at the first request, so each assignment to
    // `proxy` below also fills the cache.
    Cvx::CPtr<CPatternsProxy>& proxy = proxies[std::u16string(kind).append(fontType)];
    if (proxy)
        return proxy;
    const CSmallPatternFiles contents = fontType == u"Part" ? CSmallPatternFiles() : files;
    if (kind == PatternKinds::Raster)
        return proxy = new COwningProxy(std::make_unique<CRasterPatterns>(fontType, contents.raster));
    if (kind == PatternKinds::Contour) {
        auto contour = std::make_unique<CContourPatterns>(fontType, contents.contour);
        contour->LinkCompanion(nullptr);
        return proxy = new COwningProxy(std::move(contour));
    }
    // Any kind other than raster and contour ends here.
    auto omnifont = std::make_unique<COmnifontPatterns>(fontType, contents.omnifont);
    omnifont->LinkSubsets(nullptr);
    return proxy = new COwningProxy(std::move(omnifont));
}

const COmnifontPatterns& NoOmnifontPatterns() {
    static const COmnifontPatterns patterns(u"Normal");
    return patterns;
}

const CRasterPatterns& NoRasterPatterns() {
    static const CRasterPatterns patterns(u"Normal");
    return patterns;
}

// The selection is a single object returned without const, so a change that one test makes is seen
// by later tests in the same process.
CStructPatternsSelection& NoStructuralRules() {
    // The rules' assembly is an object of the rule language: unless a test has its module loaded already, it is
    // loaded while the assembly is made.
    static CStructPatternsSelection rules = [] {
        const auto makeCode = [] {
            return Cvx::CPtr<CPatternsProxy>(new COwningProxy(std::make_unique<CStructCode>(u"Normal")));
        };
        Cvx::CPtr<CPatternsProxy> code;
        // Only a Cvx::CException leads to loading the module and a second attempt. If that one
        // throws too, the static stays unmade and the next call starts over.
        try {
            code = makeCode();
        } catch (const Cvx::CException&) {
            Qel::RegisterQelModule();
            Cvx::LoadModule("Qel");
            code = makeCode();
            Cvx::UnregisterModule("Qel");
        }
        return CStructPatternsSelection(
            u"Normal", std::make_shared<const CStructPatternSet>(u"Normal", std::move(code), CStructDiffFile{}));
    }();
    return rules;
}

}  // namespace Draveth::Testing
