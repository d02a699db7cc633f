/*
 * Decides which font type's file serves a pattern kind, and keeps track of the one live patterns
 * manager. MapPatternFontType applies a user setting first and then a table of exceptions. The
 * manager registers itself on construction and withdraws on destruction, and Current hands it out
 * in between. The optional operations of CPatternsProxy fail here unless a proxy overrides them.
 */
#include "classify/patterns/PatternsManager.h"

#include <algorithm>

#include "platform/corvix/Settings.h"

namespace Draveth {

namespace {

constinit Cvx::CSetup<bool> MapTypewriterToNormal{"Draveth\\Control", "MapTypewriterToNormal", false};

CPatternsManager* currentManager = nullptr;

struct CFontTypeMapping {
    std::u16string_view kind;
    std::u16string_view fontType;
    std::u16string_view replacement;
};

constexpr std::u16string_view Normal = u"Normal";
constexpr std::u16string_view NoFile = u"";

// Only exceptions are listed: a pair without a row keeps its font type. Omnifont has no rows, so
// the table never changes its font types.
constexpr CFontTypeMapping FontTypeMappings[] = {
    {PatternKinds::Raster, u"Bold", Normal},          {PatternKinds::Raster, u"Underline", Normal},
    {PatternKinds::Contour, u"Part", NoFile},         {PatternKinds::StructCode, u"Bold", Normal},
    {PatternKinds::StructCode, u"Italic", Normal},    {PatternKinds::StructCode, u"Typewriter", Normal},
    {PatternKinds::StructCode, u"Underline", Normal}, {PatternKinds::StructCode, u"Part", NoFile},
    {PatternKinds::Structural, u"Part", NoFile},      {PatternKinds::DiffItalic, u"Bold", Normal},
    {PatternKinds::DiffItalic, u"Underline", Normal}, {PatternKinds::DiffItalic, u"Italic", Normal},
    {PatternKinds::DiffItalic, u"Printer", Normal},   {PatternKinds::DiffItalic, u"Typewriter", Normal},
    {PatternKinds::DiffItalic, u"Index", Normal},     {PatternKinds::DiffItalic, u"OCR_A", Normal},
    {PatternKinds::DiffItalic, u"OCR_B", Normal},     {PatternKinds::DiffItalic, u"E13B", Normal},
    {PatternKinds::DiffItalic, u"CMC7", Normal},      {PatternKinds::DiffItalic, u"Part", NoFile},
};

}  // namespace

bool MapPatternFontType(std::u16string_view kind, std::u16string& fontType) {
    // Runs before the table search, so the rows see the replaced name. With the setting on,
    // Typewriter becomes Normal for every kind, and no row lists Normal as its font type.
    if (fontType == u"Typewriter" && MapTypewriterToNormal.Get())
        fontType = Normal;
    const auto row = std::ranges::find_if(FontTypeMappings, [&](const CFontTypeMapping& mapping) {
        return mapping.kind == kind && mapping.fontType == fontType;
    });
    if (row == std::end(FontTypeMappings))
        return true;
    // Contour with Part ends here with false and the font type unchanged, whereas Raster with Bold
    // goes on to become Normal and gives true.
    if (row->replacement == NoFile)
        return false;
    fontType = row->replacement;
    return true;
}

CPatternsManager::CPatternsManager() {
    // A second manager must not be built while the first lives, as it would take over the pointer
    // that Current uses.
    CVX_ASSERT(currentManager == nullptr);
    currentManager = this;
}

CPatternsManager::~CPatternsManager() {
    // Lets another manager be constructed later and makes Current assert instead of returning a
    // destroyed object.
    currentManager = nullptr;
}

CPatternsManager& CPatternsManager::Current() {
    CVX_ASSERT(currentManager != nullptr);
    return *currentManager;
}

Cvx::CPtr<CPatternsProxy> CPatternsProxy::CreateSubset(const CPatternList&) const {
    CVX_FAIL();
}

void CPatternsProxy::Reload() {
    CVX_FAIL();
}

void CPatternsProxy::Save() const {
    CVX_FAIL();
}

}  // namespace Draveth
