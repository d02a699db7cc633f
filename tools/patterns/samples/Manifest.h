#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/corvix/Flags.h"

namespace Draveth::Patterns {

/// Shapes compete only with those that can stand in the same text. Accents alone are a world of their own.
enum class Script : uint8_t {
    Latin = 1,
    Accented = 2,
    Cyrillic = 4,
    Greek = 8,
    Armenian = 16,
    Hebrew = 32,
    Marks = 64
};
using CScripts = Cvx::CFlags<Script>;

inline constexpr std::array AllScripts = {Script::Latin,    Script::Accented, Script::Cyrillic, Script::Greek,
                                          Script::Armenian, Script::Hebrew,   Script::Marks};
std::string_view ScriptName(Script script);

/// One font of fonts.txt.
struct CFontEntry {
    std::string family;
    std::string style;
    /// The file as the seeds of its samples know it: under /usr/share, or for a font from npm as fonts.txt names it.
    std::string path;
    /// Where the file is read: the path, or for a font from npm the folder that scripts/install-fonts fills.
    std::string file;
    bool isHeldOut = false;
    /// The scripts whose shapes alone the font prints, or none for all: a font made for one script keeps the Latin
    /// letters, figures and signs of the other fonts as they are.
    CScripts scripts;
    /// How far the tops of its glyphs are leant to the right, as a share of their height: an oblique of a face that
    /// has no italic.
    float slant = 0;
    /// The grapheme of a text in this font; an empty one leaves the text out.
    std::map<std::string, std::string> overrides;
};

/// One shape of shapes.txt.
struct CShapeEntry {
    std::string text;
    std::vector<std::string> glyphs;
    /// A name or alias of the grapheme.
    std::string label;
    /// The part of the width that is kept.
    float keepFrom = 0;
    float keepTo = 1;
    /// White set between its glyphs beyond where they would just touch, in small-letter heights.
    float spacing = 0;

    CScripts scripts;
    int prototypes = 0;
    int samples = 0;
    /// Never seen on a line of capitals.
    bool isSmallLetter = false;
    bool isMirrored = false;
    bool followsFigures = false;
    bool isMark = false;
    bool isJunk = false;
    /// The font type that alone has this shape, or "".
    std::string onlyFor;
};

/// What to train on, as the two files in the training folder say.
struct CManifest {
    std::vector<CFontEntry> fonts;
    std::vector<CShapeEntry> shapes;

    static CManifest Read(const std::string& folder);
};

}  // namespace Draveth::Patterns
