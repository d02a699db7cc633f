#pragma once

#include <string>
#include <string_view>

#include "classify/patterns/Patterns.h"

namespace Draveth {

/// The names of the pattern kinds.
namespace PatternKinds {
inline constexpr std::u16string_view Omnifont = u"Omnifont";
inline constexpr std::u16string_view Raster = u"Raster";
inline constexpr std::u16string_view Contour = u"Contour";
inline constexpr std::u16string_view DiffItalic = u"DiffItalic";
inline constexpr std::u16string_view StructCode = u"StructCode";
inline constexpr std::u16string_view Structural = u"Structural";
}  // namespace PatternKinds

/// Makes the set of one kind for a font type and reads its file.
using PatternsCreator = std::unique_ptr<CPatterns>(std::u16string_view fontType, const std::string& fileName,
                                                   const CPatternList* selection);

PatternsCreator CreateOmnifontPatterns;
PatternsCreator CreateRasterPatterns;
PatternsCreator CreateContourPatterns;
PatternsCreator CreateItalicDiffPatterns;
PatternsCreator CreateStructCode;
PatternsCreator CreateStructPatternsSelection;

/// One kind of pattern set.
struct CPatternKindRegistration {
    std::u16string_view kind;
    std::u16string_view suffix;  ///< of its standard files, without the dot
    PatternsCreator* creator;
};

const CPatternKindRegistration& FindPatternKind(std::u16string_view kind);

/// Replaces the font type by the one whose file serves it. False when the kind has no file for the font type.
bool MapPatternFontType(std::u16string_view kind, std::u16string& fontType);

/// Loads pattern sets and shares them. At most one manager lives at a time; sets reach their companions through it.
class CPatternsManager {
public:
    CPatternsManager();
    CPatternsManager(const CPatternsManager&) = delete;
    CPatternsManager& operator=(const CPatternsManager&) = delete;
    virtual ~CPatternsManager();

    /// The live manager, which has to exist.
    static CPatternsManager& Current();

    /// The set of a kind for a font type, loaded with the selection on first request.
    virtual Cvx::CPtr<CPatternsProxy> GetPatterns(std::u16string_view kind, std::u16string_view fontType,
                                                  const CPatternList* selection) = 0;
};

}  // namespace Draveth
