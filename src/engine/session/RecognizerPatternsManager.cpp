#include "engine/session/RecognizerPatternsManager.h"

#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/ItalicDiffPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "classify/structural/patterns/StructPatternsSelection.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Settings.h"
#include "platform/corvix/SharedFiles.h"
#include "platform/corvix/Text.h"

namespace Draveth {
namespace {

constinit Cvx::CCachedSetup<bool> ForcePatternsReload{"Draveth\\Control", "ForcePatternsReload", false};

struct CPatternFontType {
    CLineTypeFlags type;
    std::u16string_view name;
};

/// The first row whose flags the line has names its font type.
constexpr CPatternFontType PatternFontTypes[] = {
    {LineType::CharacterParts, u"Part"},
    {LineType::Gothic, u"Gothic"},
    {LineType::Index, u"Index"},
    {LineType::OcrA, u"OCR_A"},
    {LineType::OcrB, u"OCR_B"},
    {LineType::E13b, u"E13B"},
    {LineType::Cmc7, u"CMC7"},
    {LineType::DraftPrinter, u"Printer"},
    {LineType::Typewriter, u"Typewriter"},
    {LineType::Italic, u"Italic"},
    {LineType::Underlined, u"Underline"},
    {LineType::StruckThrough, u"Underline"},
    {LineType::Bold, u"Bold"},
    {{}, u"Normal"},
};

constexpr size_t MaxFileStemLength = 8;

}  // namespace

/// Holds one loaded set, shared by every user; it makes no subsets and is neither read again nor saved.
class CRecognizerPatternsManager::CRecognizerPatternsProxy final : public CPatternsProxy {
public:
    const std::u16string kind;
    const std::u16string fontType;

    CRecognizerPatternsProxy(std::vector<CRecognizerPatternsProxy*>& live, std::u16string_view kind,
                             std::u16string_view fontType, const CPatternList* filter)
        : kind(kind),
          fontType(fontType),
          live(live),
          patterns(FindPatternKind(kind).creator(fontType, GetStandardPatternsPath(kind, fontType), filter)) {}
    ~CRecognizerPatternsProxy() override { std::erase(live, this); }

    CPatterns& GetPatterns() const override {
        CVX_ASSERT(patterns != nullptr);
        return *patterns;
    }

private:
    std::vector<CRecognizerPatternsProxy*>& live;
    const std::unique_ptr<CPatterns> patterns;
};

CRecognizerPatternsManager::CRecognizerPatternsManager() = default;

CRecognizerPatternsManager::~CRecognizerPatternsManager() {
    DropPatterns();
}

void CRecognizerPatternsManager::LoadPatterns(const CGridSet& graphemes) {
    CPatternList wanted(graphemes);
    if (!ForcePatternsReload && wanted.IsEqual(selection))
        return;
    DropPatterns();
    selection = std::move(wanted);
}

// Each set is freed by its proxy when the last reference to it goes: that of a cache, or that of a set that links to
// it. Once the caches have let theirs go no proxy may be left, or a classifier would go on reading a set selected for
// other graphemes than those now registered.
void CRecognizerPatternsManager::DropPatterns() {
    for (CFontTypeCache* cache : {&omnifont, &raster, &contour, &structural, &diffItalic})
        for (auto entry = cache->rbegin(); entry != cache->rend(); ++entry)
            *entry = nullptr;
    CVX_ASSERT(proxies.empty());
}

void CRecognizerPatternsManager::SelectByBlockKind(BlockKind kind) {
    if (kind != BlockKind::FormField)
        return;
    // On a form the rule under the text takes the comma's tail, and the typing seldom sits on the line.
    for (CLineTypeFlags type : {CLineTypeFlags(), CLineTypeFlags(LineType::Bold)}) {
        COmnifontPatterns& patterns = GetOmnifontPatterns(type);
        CGraphemeGeometry comma = patterns.GetGraphemeGeometry(","_grapheme);
        comma.height.max = 77;
        comma.middle.max = 26;
        comma.top.max = 62;
        comma.depth.min = 0;
        patterns.SetGraphemeGeometry(comma, ","_grapheme);
    }
}

COmnifontPatterns& CRecognizerPatternsManager::GetOmnifontPatterns(CLineTypeFlags type) {
    return static_cast<COmnifontPatterns&>(GetPatternSet(PatternKinds::Omnifont, omnifont, type));
}

CRasterPatterns& CRecognizerPatternsManager::GetRasterPatterns(CLineTypeFlags type) {
    return static_cast<CRasterPatterns&>(GetPatternSet(PatternKinds::Raster, raster, type));
}

CContourPatterns& CRecognizerPatternsManager::GetContourPatterns(CLineTypeFlags type) {
    return static_cast<CContourPatterns&>(GetPatternSet(PatternKinds::Contour, contour, type));
}

CStructPatternsSelection& CRecognizerPatternsManager::GetStructuralPatterns(CLineTypeFlags type) {
    return static_cast<CStructPatternsSelection&>(GetPatternSet(PatternKinds::Structural, structural, type));
}

CItalicDiffPatterns& CRecognizerPatternsManager::GetDiffItalicPatterns(CLineTypeFlags type) {
    return static_cast<CItalicDiffPatterns&>(GetPatternSet(PatternKinds::DiffItalic, diffItalic, type));
}

Cvx::CPtr<CPatternsProxy> CRecognizerPatternsManager::GetPatterns(std::u16string_view kind,
                                                                  std::u16string_view fontType,
                                                                  const CPatternList* filter) {
    std::u16string fileFontType(fontType);
    CVX_ASSERT(MapPatternFontType(kind, fileFontType));
    for (CRecognizerPatternsProxy* proxy : proxies)
        if (proxy->kind == kind && proxy->fontType == fileFontType)
            return proxy;
    // Loading may come back here for the set's companions.
    const auto proxy = Cvx::MakeObject<CRecognizerPatternsProxy>(proxies, kind, fileFontType, filter);
    proxies.push_back(proxy.Ptr());
    return proxy;
}

CPatterns& CRecognizerPatternsManager::GetPatternSet(std::u16string_view kind, CFontTypeCache& cache,
                                                     CLineTypeFlags type) {
    static_assert(std::size(PatternFontTypes) == FontTypeCount);
    size_t row = 0;
    while (!type.HasAll(PatternFontTypes[row].type)) {
        row++;
        CVX_ASSERT(row < std::size(PatternFontTypes));
    }
    if (cache[row] == nullptr) {
        const CPatternList* filter = type.Has(LineType::CharacterParts) ? nullptr : &selection;
        cache[row] = GetPatterns(kind, PatternFontTypes[row].name, filter);
    }
    CVX_ASSERT(cache[row] != nullptr);
    return cache[row]->GetPatterns();
}

CRecognizerPatternsManager& StandardPatterns() {
    // Never destroyed. A local static would be destroyed before any static of the host that was built before the
    // first session; a host whose own static destructor calls TerminateModule, as the module's interface allows, would
    // then drop the patterns of a manager that is gone. A library loaded on its own is unloaded after its host's
    // statics, but this one is linked into the host.
    static auto* const manager = new CRecognizerPatternsManager;
    return *manager;
}

std::string GetStandardPatternsPath(std::u16string_view kind, std::u16string_view fontType) {
    static const std::string folder = Cvx::GetSharedFilesFolder("StandardPatterns", "");
    return Cvx::FileSystem::Merge(folder, Cvx::ToUtf8(fontType.substr(0, MaxFileStemLength)),
                                  Cvx::ToUtf8(FindPatternKind(kind).suffix));
}

}  // namespace Draveth
