#pragma once

#include <draveth/BlockKind.h>

#include <array>
#include <vector>

#include "classify/patterns/PatternList.h"
#include "classify/patterns/PatternsManager.h"
#include "line/LineType.h"

namespace Draveth {

class CContourPatterns;
class CItalicDiffPatterns;
class COmnifontPatterns;
class CRasterPatterns;
class CStructPatternsSelection;

/// The standard pattern sets. Each is read from its file when a line first needs it, and is kept, even between
/// sessions, until the graphemes that the registered languages need change. What the getters give is valid until then.
class CRecognizerPatternsManager final : public CPatternsManager {
public:
    CRecognizerPatternsManager();
    ~CRecognizerPatternsManager() override;

    /// Drops the loaded sets unless they were selected for just these graphemes.
    void LoadPatterns(const CGridSet& graphemes);
    void DropPatterns();
    /// Adapts the loaded sets to the kind of a block. The change lasts until they are dropped.
    void SelectByBlockKind(BlockKind kind);

    COmnifontPatterns& GetOmnifontPatterns(CLineTypeFlags type);
    CRasterPatterns& GetRasterPatterns(CLineTypeFlags type);
    CContourPatterns& GetContourPatterns(CLineTypeFlags type);
    CStructPatternsSelection& GetStructuralPatterns(CLineTypeFlags type);
    CItalicDiffPatterns& GetDiffItalicPatterns(CLineTypeFlags type);

    Cvx::CPtr<CPatternsProxy> GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                          const CPatternList* selection) override;

private:
    class CRecognizerPatternsProxy;
    static constexpr size_t FontTypeCount = 14;
    /// The set of one kind for each font type, or null until it is asked for.
    using CFontTypeCache = std::array<Cvx::CPtr<CPatternsProxy>, FontTypeCount>;

    CPatternList selection;
    /// Every proxy alive, held by the caches or by the sets that link to it; each leaves the list as it is freed.
    std::vector<CRecognizerPatternsProxy*> proxies;
    CFontTypeCache omnifont{};
    CFontTypeCache raster{};
    CFontTypeCache contour{};
    CFontTypeCache structural{};
    CFontTypeCache diffItalic{};

    CPatterns& GetPatternSet(std::u16string_view kind, CFontTypeCache& cache, CLineTypeFlags type);
};

/// The engine's one manager.
CRecognizerPatternsManager& StandardPatterns();

std::string GetStandardPatternsPath(std::u16string_view kind, std::u16string_view fontType);

}  // namespace Draveth
