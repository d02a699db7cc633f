// What every slot of both modules makes of a fixed set of glyphs, kept as a digest: digest/slots.txt holds one hash a
// slot over all glyphs, digest/glyphs.txt a hash of each glyph's drawing and one a module over all slots. A rule whose
// constant, comparison or order of features changes shows as a slot whose line differs, and the first glyph line that
// differs is the first glyph it answers differently. When a change is meant, scripts/rules-digest writes both files
// anew.

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "BoundaryGlyphs.h"
#include "RuleSamples.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Random.h"
#include "shape/contour/ContourImage.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

/// FNV-1a over 64 bits, fed whole numbers as eight little-endian bytes so that the sum is the same on any machine.
class CHash {
public:
    CHash& Add(uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            sum = (sum ^ (value >> (8 * byte) & 0xFF)) * 0x100000001B3;
        }
        return *this;
    }
    CHash& Add(std::u16string_view text) {
        Add(text.size());
        for (const char16_t unit : text)
            Add(unit);
        return *this;
    }
    uint64_t Value() const { return sum; }

private:
    uint64_t sum = 0xCBF29CE484222325;
};

std::string Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The glyphs.

/// The characters that the sweeps try, rendered in the fonts of the sweeps and a few more, clean and worn; between
/// them each character meets every font type.
const std::string_view SweepTexts =
    "a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
    "0 1 2 3 4 5 6 7 8 9 ! ? : ; , ( ] / % & \" = « é è ê ü ï ñ å ç ő š ż Ä Ó ą ł ß б д ж й ф щ ы ю я Ы П Ɩ";

std::vector<CRuleSample> Characters() {
    const std::string texts(SweepTexts);
    const CTypeStyle styles[] = {{.font = SerifFont, .size = 44},     {.font = SerifItalicFont, .size = 50},
                                 {.font = HeavySansFont, .size = 32}, {.font = SansFont, .size = 38},
                                 {.font = SerifBoldFont, .size = 40}, {.font = MonoFont, .size = 36},
                                 {.font = WideSerifFont, .size = 54}};
    std::vector<std::vector<CRuleSample>> byStyle;
    for (const CTypeStyle& style : styles)
        byStyle.push_back(RenderSamples(texts, style));

    std::vector<CRuleSample> samples;
    for (size_t character = 0; character < byStyle.front().size(); ++character) {
        for (size_t style = 0; style < byStyle.size(); ++style) {
            for (const bool worn : {false, true}) {
                CRuleSample sample = byStyle[style][character];
                if (worn)
                    sample = Worn(sample, 1000 * character + style);
                sample.fontType = FontTypes[(character + 2 * style + (worn ? 1 : 0)) % FontCount];
                samples.push_back(std::move(sample));
            }
        }
    }
    // Near the lines that gates draw: other proportions, a broader pen, and other places on the line.
    for (size_t character = 0; character < byStyle.front().size(); ++character) {
        const CRuleSample& serif = byStyle[0][character];
        const CRuleSample& sans = byStyle[3][character];
        std::vector<CRuleSample> variants = {Stretched(serif, 4, 5, true),
                                             Stretched(serif, 5, 4, true),
                                             Stretched(sans, 4, 5, false),
                                             Stretched(sans, 5, 4, false),
                                             Thickened(serif),
                                             Thickened(sans)};
        for (const auto& [letterHeight, lift] : {std::pair{4, 0}, {6, 0}, {5, 1}, {5, -1}}) {
            CRuleSample moved = serif;
            moved.letterHeight = serif.letterHeight * letterHeight / 5;
            moved.baseLine = serif.baseLine - lift * serif.letterHeight / 4;
            moved.name +=
                ", line at " + std::to_string(moved.baseLine) + " of height " + std::to_string(moved.letterHeight);
            variants.push_back(std::move(moved));
        }
        for (size_t i = 0; i < variants.size(); ++i) {
            variants[i].fontType = FontTypes[(character + i) % FontCount];
            samples.push_back(std::move(variants[i]));
        }
    }
    // Further faces, clean: Latin ones in turns of font type, and those of a font type of their own in it.
    const std::string latin =
        "a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q "
        "R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9 ! ? : ; , ( ] / % & =";
    const std::tuple<const char*, double, std::u16string_view> faces[] = {
        {"crosextra/Caladea-Regular.ttf", 46, u""},
        {"crosextra/Carlito-Regular.ttf", 40, u""},
        {"gentiumplus/GentiumPlus-Regular.ttf", 48, u""},
        {"lato/Lato-Regular.ttf", 42, u""},
        {"open-sans/OpenSans-Regular.ttf", 38, u""},
        {"dejavu/DejaVuSans-ExtraLight.ttf", 44, u""},
        {"dejavu/DejaVuSerifCondensed-Bold.ttf", 40, u"Bold"},
        {"gentiumplus/GentiumPlus-Italic.ttf", 48, u"Italic"},
        {"../opentype/courier-prime/Courier Prime.otf", 44, u"Typewriter"},
        {"../opentype/ocr-b/OCRB.otf", 40, u"OCR_B"},
    };
    for (const auto& [font, size, fontType] : faces) {
        std::vector<CRuleSample> more = RenderSamples(latin, {.font = font, .size = size});
        for (size_t i = 0; i < more.size(); ++i) {
            more[i].fontType = fontType.empty() ? FontTypes[(i + samples.size()) % FontCount] : fontType;
            samples.push_back(std::move(more[i]));
        }
    }
    for (CRuleSample& touching : RenderSamples("rn fi cl ri li tt vv Il f. r,", {.tracking = -3}))
        samples.push_back(std::move(touching));
    return samples;
}

/// Simple shapes drawn in steps across the sizes where rules draw their lines: aspect ratio, pen width, the depth of
/// bays and openings, the length of arms and feet, the lean of a stroke, the gap under a dot.
std::vector<CRuleSample> Shapes() {
    CShapeList add;
    constexpr int H = 48;
    for (int width = 4; width <= 100; width += 3)
        add("block", width, width, H, {{0, 0, width, H}});
    for (int width = 12; width <= 96; width += 6)
        add("frame", width, width, H, {{0, 0, width, 5}, {0, H - 5, width, H}, {0, 0, 5, H}, {width - 5, 0, width, H}});
    for (int pen = 1; pen <= 18; ++pen)
        add("stem", pen, pen, H, {{0, 0, pen, H}});
    for (int pen = 1; pen <= 16; pen += 1)
        add("bar", pen, 36, pen, {{0, 0, 36, pen}});
    for (int wall = 2; wall <= 16; wall += 2)
        add("ring", wall, 40, H, {{0, 0, 40, wall}, {0, H - wall, 40, H}, {0, 0, wall, H}, {40 - wall, 0, 40, H}});
    for (int gap = 0; gap <= 44; gap += 4) {
        const int top = (H - gap) / 2;
        add("opening at the right", gap, 40, H,
            {{0, 0, 40, 6}, {0, H - 6, 40, H}, {0, 0, 6, H}, {34, 0, 40, top}, {34, top + gap, 40, H}});
        add("opening at the left", gap, 40, H,
            {{0, 0, 40, 6}, {0, H - 6, 40, H}, {34, 0, 40, H}, {0, 0, 6, top}, {0, top + gap, 6, H}});
    }
    for (int depth = 4; depth <= 44; depth += 4) {
        add("bay from the top", depth, 36, H, {{0, 0, 7, H}, {29, 0, 36, H}, {0, depth, 36, H}});
        add("bay from the bottom", depth, 36, H, {{0, 0, 7, H}, {29, 0, 36, H}, {0, 0, 36, H - depth}});
        add("notch at the right", depth, 48, H, {{0, 0, 48, 18}, {0, 30, 48, H}, {0, 0, 48 - depth, H}});
        add("notch at the left", depth, 48, H, {{0, 0, 48, 18}, {0, 30, 48, H}, {depth, 0, 48, H}});
    }
    for (int arm = 4; arm <= 40; arm += 4) {
        add("foot", arm, 7 + arm, H, {{0, 0, 7, H}, {0, H - 7, 7 + arm, H}});
        add("head", arm, 7 + 2 * arm, H, {{0, 0, 7 + 2 * arm, 7}, {arm, 0, arm + 7, H}});
        add("cross", arm, 7 + 2 * arm, H, {{0, 20, 7 + 2 * arm, 27}, {arm, 0, arm + 7, H}});
        add("flag", arm, 7 + arm, H, {{arm, 0, arm + 7, H}, {0, 0, arm, 6}});
    }
    for (int gap = 0; gap <= 16; gap += 2)
        add("dot over a stem", gap, 8, H + gap + 8, {{0, 0, 8, 8}, {0, 8 + gap, 8, H + gap + 8}});
    for (int lean = 0; lean <= 48; lean += 4) {
        const CRLEImage stroke = ImageFromPixels(lean + 7, H, [&](int x, int y) {
            const int middle = lean * (H - 1 - y) / (H - 1);
            return x >= middle && x < middle + 7;
        });
        add.shapes.push_back(Drawn("stroke leaning " + std::to_string(lean), stroke, H * 7 / 10));
    }
    for (int side = 0; side < 4; ++side) {
        // A bowl on a stem, at each side, as b d p q draw it.
        const bool left = side % 2 == 0, low = side < 2;
        const int stem = left ? 29 : 0, bowlTop = low ? 20 : 0;
        add("bowl on a stem", side, 36, H,
            {{stem, 0, stem + 7, H},
             {0, bowlTop, 36, bowlTop + 6},
             {0, bowlTop + 22, 36, bowlTop + 28},
             {left ? 0 : 29, bowlTop, left ? 7 : 36, bowlTop + 28}});
    }
    return InTwoFontTypes(add.shapes);
}

/// Two neighbouring letters cut apart, for the pair scores.
struct CPieces {
    std::string name;
    CRuleSample whole;
    Cvx::CPtr<CRecognizerImage> first;
    Cvx::CPtr<CRecognizerImage> second;
    CTextArt firstArt, secondArt;
};

std::vector<CPieces> Pairs() {
    std::vector<CPieces> pairs;
    const std::pair<const char*, std::u16string_view> fonts[] = {
        {SerifFont, u"Normal"}, {SansFont, u"Normal"}, {SerifBoldFont, u"Bold"}, {MonoFont, u"Typewriter"}};
    for (const auto& [font, fontType] : fonts) {
        for (const int tracking : {-3, 0, 3}) {
            for (const char* text : {"rn", "ri", "nn", "in", "cl", "ci", "ll", "rr", "vv", "lo", "io", "c1", "r."}) {
                const CRenderedLine line = RenderLine(text, {.font = font, .size = 40, .tracking = tracking});
                CPieces pair{std::string("pair ") + text + " in " + font + " tracking " + std::to_string(tracking),
                             {text, line.image, line.baseLine, line.xHeight, fontType}};
                const size_t cut = static_cast<size_t>(line.letters.at(0).box.right + line.letters.at(1).box.left) / 2;
                CTextArt left = ArtFromImage(line.image);
                CTextArt right = left;
                for (size_t row = 0; row < left.size(); ++row) {
                    std::fill(left[row].begin() + static_cast<std::ptrdiff_t>(cut), left[row].end(), '.');
                    std::fill(right[row].begin(), right[row].begin() + static_cast<std::ptrdiff_t>(cut), '.');
                }
                const auto piece = [&](const CTextArt& art) {
                    const CRLEImage pixels = ImageFromArt(art);
                    const CMetricImage metric(pixels, {0, 0, pixels.Width(), pixels.Height()}, line.baseLine,
                                              line.xHeight, std::max(1, line.xHeight / 8), CMetricImage::AnyTopCut,
                                              CMetricImage::AnyBottomCut, false);
                    return Cvx::MakeObject<CRecognizerImage>(metric);
                };
                pair.first = piece(left);
                pair.second = piece(right);
                pair.firstArt = std::move(left);
                pair.secondArt = std::move(right);
                pairs.push_back(std::move(pair));
            }
        }
    }
    return pairs;
}

/// The faces of the letters, with their font types.
const std::string_view LetterTexts =
    "a b c d e f g h i j k l m n o p q r s t u v w x y z A B C D E F G H I J K L M N O P Q "
    "R S T U V W X Y Z 0 1 2 3 4 5 6 7 8 9 / ? ! % & П Ɩ";
const std::pair<const char*, std::u16string_view> LetterFaces[] = {
    {SerifFont, u"Normal"},
    {SansFont, u"Normal"},
    {SerifBoldFont, u"Bold"},
    {"liberation2/LiberationSans-Bold.ttf", u"Bold"},
    {SerifItalicFont, u"Italic"},
    {"liberation2/LiberationSans-Italic.ttf", u"Italic"},
    {MonoFont, u"Typewriter"},
    {"dejavu/DejaVuSans.ttf", u"Normal"},
    {WideSerifFont, u"Normal"},
    {"dejavu/DejaVuSansCondensed.ttf", u"Normal"},
    {"dejavu/DejaVuSerifCondensed.ttf", u"Normal"},
    {HeavySansFont, u"Bold"},
    {"dejavu/DejaVuSerif-Bold.ttf", u"Bold"},
    {"dejavu/DejaVuSerif-Italic.ttf", u"Italic"},
    {"dejavu/DejaVuSansMono.ttf", u"Typewriter"},
    {"open-sans/OpenSans-Regular.ttf", u"Normal"},
    {"open-sans/OpenSans-Semibold.ttf", u"Normal"},
    {"open-sans/OpenSans-Light.ttf", u"Normal"},
    {"open-sans/OpenSans-Bold.ttf", u"Bold"},
    {"open-sans/OpenSans-Italic.ttf", u"Italic"},
    {"crosextra/Caladea-Regular.ttf", u"Normal"},
    {"crosextra/Caladea-Bold.ttf", u"Bold"},
    {"crosextra/Carlito-Regular.ttf", u"Normal"},
    {"crosextra/Carlito-Italic.ttf", u"Italic"},
    {"gentiumplus/GentiumPlus-Regular.ttf", u"Normal"},
    {"gentiumplus/GentiumBookPlus-Bold.ttf", u"Bold"},
    {"lato/Lato-Regular.ttf", u"Normal"},
    {"lato/Lato-Light.ttf", u"Normal"},
    {"lato/Lato-Black.ttf", u"Bold"},
    {"noto/NotoSerif-Regular.ttf", u"Normal"},
    {"noto/NotoSans-Regular.ttf", u"Normal"},
    {"noto/NotoSerifDisplay-Regular.ttf", u"Normal"},
    {"noto/NotoSans-Bold.ttf", u"Bold"},
    {"paratype/PTF55F.ttf", u"Normal"},
    {"../opentype/courier-prime/Courier Prime.otf", u"Typewriter"},
    {"../opentype/courier-prime/Courier Prime Bold.otf", u"Typewriter"},
};

/// Many faces and sizes of the Latin letters and digits, in their own font types, for the rules that approve a
/// letter: only a letter of their own gets past their first tests, so they need many of it, and small ones meet the
/// limits in whole pixels. The differential rules skip these.
std::vector<CRuleSample> Letters() {
    const std::string latin(LetterTexts);
    const auto& faces = LetterFaces;
    std::vector<CRuleSample> letters;
    for (size_t face = 0; face < std::size(faces); ++face) {
        for (const double size : {14.0, 20.0, 30.0, 46.0}) {
            std::vector<CRuleSample> rendered =
                RenderSamples(latin, {.font = faces[face].first, .size = size + face % 4});
            for (size_t i = 0; i < rendered.size(); ++i) {
                rendered[i].fontType = faces[face].second;
                letters.push_back(rendered[i]);
                // The larger ones also worn, and a little wider or narrower.
                if (size > 40) {
                    letters.push_back(Worn(rendered[i], 100000 + 1000 * face + i));
                    letters.push_back(Stretched(rendered[i], face % 2 == 0 ? 9 : 7, 8, true));
                }
            }
        }
    }
    for (CRuleSample& letter :
         RenderSamples(latin.substr(0, latin.find('/')), {.font = "../opentype/ocr-b/OCRB.otf"})) {
        letter.fontType = u"OCR_B";
        letters.push_back(std::move(letter));
    }
    return letters;
}

/// Shapes in steps of one pixel with pens of whole pixels, so that a length meets a limit given in pixels or in pens
/// exactly as well as one pixel either side: where `<` and `<=` part.
std::vector<CRuleSample> ShapesOnLimits() {
    CShapeList add;
    constexpr int H = 48;
    for (const int pen : {4, 6, 8}) {
        // The stem's top as far below the ink's top as a pen is wide, and a pixel nearer or farther.
        for (int dot = 1; dot <= pen + 1; ++dot) {
            for (int gap = 1; gap <= pen; ++gap) {
                add("dot of " + std::to_string(dot) + " over a stem of pen " + std::to_string(pen) + ", gap", gap, pen,
                    H + dot + gap, {{0, 0, pen, dot}, {0, dot + gap, pen, H + dot + gap}});
            }
        }
        // Two arms of one pen joined at the bottom or the top, one of them shorter: where the shorter one ends a
        // pen away from the other's end.
        const int width = 4 * pen;
        const std::string arms = " of pen " + std::to_string(pen) + " with the ";
        for (int shorter = 1; shorter <= 2 * pen; ++shorter) {
            add("cup" + arms + "left arm shorter by", shorter, width, H,
                {{0, shorter, pen, H}, {width - pen, 0, width, H}, {0, H - pen, width, H}});
            add("cup" + arms + "right arm shorter by", shorter, width, H,
                {{0, 0, pen, H}, {width - pen, shorter, width, H}, {0, H - pen, width, H}});
            add("arch" + arms + "left arm shorter by", shorter, width, H,
                {{0, 0, pen, H - shorter}, {width - pen, 0, width, H}, {0, 0, width, pen}});
            add("arch" + arms + "right arm shorter by", shorter, width, H,
                {{0, 0, pen, H}, {width - pen, 0, width, H - shorter}, {0, 0, width, pen}});
        }
        const std::string ofPen = " in pen " + std::to_string(pen) + ", depth";
        for (int depth = 1; depth < 2 * pen; ++depth) {
            add("stem notched at the left" + ofPen, depth, 2 * pen, H,
                {{0, 0, 2 * pen, 20}, {0, 28, 2 * pen, H}, {depth, 0, 2 * pen, H}});
            add("stem notched at the right" + ofPen, depth, 2 * pen, H,
                {{0, 0, 2 * pen, 20}, {0, 28, 2 * pen, H}, {0, 0, 2 * pen - depth, H}});
        }
    }
    constexpr int Pen = 6;
    for (int depth = 1; depth <= 30; ++depth) {
        if (depth % 4 == 0)
            continue;
        add("bay from the top by pixels", depth, 30, H, {{0, 0, Pen, H}, {30 - Pen, 0, 30, H}, {0, depth, 30, H}});
        add("bay from the bottom by pixels", depth, 30, H,
            {{0, 0, Pen, H}, {30 - Pen, 0, 30, H}, {0, 0, 30, H - depth}});
        add("notch at the right by pixels", depth, 40, H, {{0, 0, 40, 18}, {0, 30, 40, H}, {0, 0, 40 - depth, H}});
        add("notch at the left by pixels", depth, 40, H, {{0, 0, 40, 18}, {0, 30, 40, H}, {depth, 0, 40, H}});
    }
    for (int arm = 1; arm <= 18; ++arm) {
        if (arm % 4 == 0)
            continue;
        add("foot by pixels", arm, Pen + arm, H, {{0, 0, Pen, H}, {0, H - Pen, Pen + arm, H}});
        add("head by pixels", arm, Pen + 2 * arm, H, {{0, 0, Pen + 2 * arm, Pen}, {arm, 0, arm + Pen, H}});
        add("cross by pixels", arm, Pen + 2 * arm, H, {{0, 20, Pen + 2 * arm, 20 + Pen}, {arm, 0, arm + Pen, H}});
        add("flag by pixels", arm, Pen + arm, H, {{arm, 0, arm + Pen, H}, {0, 0, arm, Pen}});
    }
    for (int gap = 1; gap <= 36; gap += 2) {
        const int top = (H - gap) / 2;
        add("opening at the right by pixels", gap, 36, H,
            {{0, 0, 36, Pen},
             {0, H - Pen, 36, H},
             {0, 0, Pen, H},
             {36 - Pen, 0, 36, top},
             {36 - Pen, top + gap, 36, H}});
        add("opening at the left by pixels", gap, 36, H,
            {{0, 0, 36, Pen}, {0, H - Pen, 36, H}, {36 - Pen, 0, 36, H}, {0, 0, Pen, top}, {0, top + gap, Pen, H}});
    }
    return InTwoFontTypes(add.shapes);
}

/// With a foot bar at the lower left that reaches `length` pixels farther left than the ink did, as thick as an eighth
/// of the letter's height, and where `withSerif`, a serif as long at the top left: the bars that a serif face sets at a
/// stem, drawn longer and longer.
CRuleSample Footed(const CRuleSample& sample, int length, bool withSerif) {
    const CTextArt art = ArtFromImage(sample.pixels);
    const int height = std::ssize(art), width = height == 0 ? 0 : std::ssize(art.front());
    const auto inked = [&](int y) { return art[y].find('#') != std::string::npos; };
    int top = 0, bottom = height - 1;
    while (bottom > 0 && !inked(bottom))
        --bottom;
    while (top < bottom && !inked(top))
        ++top;
    size_t left = std::string::npos;
    for (const std::string& row : art)
        left = std::min(left, row.find('#'));
    const int thickness = std::max(1, sample.letterHeight / 8);
    CRuleSample result = sample;
    result.name += (withSerif ? ", serif and foot of " : ", foot of ") + std::to_string(length);
    result.pixels = ImageFromPixels(width + length, height, [&](int x, int y) {
        if (x >= length && art[y][x - length] == '#')
            return true;
        if ((y > bottom || y <= bottom - thickness) && (!withSerif || y < top || y >= top + thickness))
            return false;
        const size_t first = art[y].find('#');
        return first != std::string::npos && x >= static_cast<int>(left) && x < static_cast<int>(first) + length;
    });
    return result;
}

/// Letters at sizes the others skip, where short distances in whole pixels meet their limits; and letters of a stem
/// and an arch with a foot, or a foot and a serif, at the left from one pixel to about two pens long, for the rules
/// that cut such bars away. For the rules that approve a letter.
std::vector<CRuleSample> LettersOnLimits() {
    const std::string latin(LetterTexts);
    std::vector<CRuleSample> letters;
    for (size_t face = 0; face < std::size(LetterFaces); ++face) {
        for (const double size : {10.0, 25.0}) {
            for (CRuleSample& letter :
                 RenderSamples(latin, {.font = LetterFaces[face].first, .size = size + face % 3})) {
                letter.fontType = LetterFaces[face].second;
                letters.push_back(std::move(letter));
            }
        }
    }
    for (size_t face = 0; face < 8; ++face) {
        for (const double size : {24.0, 36.0, 46.0}) {
            for (const CRuleSample& letter :
                 RenderSamples("n h m r", {.font = LetterFaces[face].first, .size = size})) {
                for (int length = 1; length <= 12; ++length) {
                    for (const bool withSerif : {false, true}) {
                        letters.push_back(Footed(letter, length, withSerif));
                        letters.back().fontType = LetterFaces[face].second;
                    }
                }
            }
        }
    }
    return letters;
}

/// The sweep characters again at sizes between those of the others, clean: a stroke of two or three pixels and a gap
/// of a few meet the limits that rules give in whole pixels, and whole-pixel measures of two parts come out equal.
std::vector<CRuleSample> CharactersAtMoreSizes() {
    const std::string texts(SweepTexts);
    std::vector<CRuleSample> samples;
    for (const CTypeStyle& style :
         {CTypeStyle{.font = SerifFont, .size = 22}, CTypeStyle{.font = SansFont, .size = 24},
          CTypeStyle{.font = SerifFont, .size = 29}, CTypeStyle{.font = SansFont, .size = 33}}) {
        for (CRuleSample& sample : RenderSamples(texts, style)) {
            sample.fontType = FontTypes[samples.size() % FontCount];
            samples.push_back(std::move(sample));
        }
    }
    return samples;
}

/// The sweep characters and the letters leaning as italics of other slants do, so that horizontal distances between
/// parts take other values and their ratios to the width meet the limits.
std::vector<CRuleSample> LeaningCharacters(bool letters) {
    std::vector<CRuleSample> samples;
    const std::string texts(letters ? LetterTexts : SweepTexts);
    const auto& faces = LetterFaces;
    for (size_t face = 0; face < (letters ? 12 : 2); ++face) {
        const CTypeStyle style{.font = letters     ? faces[face].first
                                       : face == 0 ? SerifFont
                                                   : SansFont,
                               .size = letters ? 30.0 + face % 4 : 40.0};
        const std::vector<CRuleSample> upright = RenderSamples(texts, style);
        for (size_t i = 0; i < upright.size(); ++i) {
            for (const int num : {1, 3}) {
                samples.push_back(Leaning(upright[i], num, 8 + static_cast<int>(face % 3)));
                samples.back().fontType = letters ? faces[face].second : FontTypes[(i + num) % FontCount];
            }
        }
    }
    return samples;
}

/// Whether the pixel is ink; outside the art is paper.
bool IsInk(const CTextArt& art, int x, int y) {
    return y >= 0 && x >= 0 && y < std::ssize(art) && x < std::ssize(art[y]) && art[y][x] == '#';
}

/// A pixel of which exactly two neighbours, one across and one along, are of the other colour, and the pixels of the
/// other colour around it make one run: a corner, so that turning it over leaves the outline as long and the pieces
/// and holes as they were.
bool IsCorner(const CTextArt& art, int x, int y) {
    constexpr int Around[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const bool ink = IsInk(art, x, y);
    bool other[8];
    int sides = 0;
    for (int i = 0; i < 8; ++i) {
        other[i] = IsInk(art, x + Around[i][0], y + Around[i][1]) != ink;
        sides += i % 2 == 0 && other[i] ? 1 : 0;
    }
    int runs = 0;
    for (int i = 0; i < 8; ++i)
        runs += other[i] && !other[(i + 7) % 8] ? 1 : 0;
    const bool sidesMeet = (other[0] || other[4]) && (other[2] || other[6]);
    return sides == 2 && sidesMeet && runs == 1;
}

/// The shape with pixels turned over at its corners until its pen measures a whole number of pixels: inner corners
/// filled where the pen is a little thinner than the next whole number, outer ones cut where it is a little thicker.
/// Turning a corner over keeps the outline as long and moves the area by one, so that the pen reaches the whole
/// number exactly and a length of whole pixels can equal it. None where that takes more than four pens of pixels.
std::optional<CTextArt> WithWholePen(CTextArt art) {
    const auto measure = [](const CTextArt& rows) {
        const CContourImage contours(ImageFromArt(rows), ContourPixels::Build);
        return std::pair{contours.GetPenWidth(), contours.StepCount()};
    };
    const auto [startPen, steps] = measure(art);
    const int pen = FixedRound(startPen);
    if (pen < 1)
        return std::nullopt;
    for (int turned = 0; turned <= 4 * pen; ++turned) {
        const CFixedNumber now = measure(art).first;
        if (now == FixedFromInt(pen))
            return art;
        const bool fill = now < FixedFromInt(pen);
        bool done = false;
        for (int y = std::ssize(art) - 1; y >= 0 && !done; --y) {
            for (int x = 0; x < std::ssize(art[y]) && !done; ++x) {
                if (IsInk(art, x, y) == fill || !IsCorner(art, x, y))
                    continue;
                art[y][x] = fill ? '#' : '.';
                if (measure(art).second == steps)
                    done = true;
                else
                    art[y][x] = fill ? '.' : '#';
            }
        }
        if (!done)
            return std::nullopt;
    }
    return std::nullopt;
}

/// Each shape on the limits again with its pen made whole, where it can be, so that a length of whole pixels ties
/// with the pen, with half of it and with twice it; each once, in turns of font type.
std::vector<CRuleSample> ShapesOfWholePens() {
    std::vector<CRuleSample> samples;
    const std::vector<CRuleSample> shapes = ShapesOnLimits();
    for (size_t i = 0; i < shapes.size(); i += 2) {
        const std::optional<CTextArt> art = WithWholePen(ArtFromImage(shapes[i].pixels));
        if (!art)
            continue;
        CRuleSample sample = shapes[i];
        sample.name += ", pen made whole";
        sample.pixels = ImageFromArt(*art);
        sample.fontType = FontTypes[samples.size() % FontCount];
        samples.push_back(std::move(sample));
    }
    return samples;
}

/// Two pieces whose edges are level or a row or a column apart: a small one beside the top or the bottom of a tall
/// one, a piece over another that begins one row above, on or below the other's bottom, and stems side by side with
/// their tops and bottoms a row apart. Rules compare such edges of two pieces with each other, strictly or not.
std::vector<CRuleSample> PiecesOnTies() {
    CShapeList add;
    constexpr int H = 40;
    for (const int apart : {1, 3}) {
        for (int offset = -2; offset <= 2; ++offset) {
            const std::string step =
                " apart by " + std::to_string(apart) + ", the lower beginning at the upper's bottom";
            for (const auto& [upperWidth, upperHeight, lowerWidth] : {std::tuple{8, 8, 8}, {12, 6, 20}}) {
                // The lower piece's top lies on the upper one's bottom row, moved by the offset.
                const int lowerTop = upperHeight - 1 + offset;
                const std::string size = " " + std::to_string(upperWidth) + " by " + std::to_string(upperHeight);
                add("piece" + size + " at the upper right" + step, offset,
                    {{lowerWidth + apart, 0, lowerWidth + apart + upperWidth, upperHeight},
                     {0, lowerTop, lowerWidth, lowerTop + H}});
                add("piece" + size + " at the upper left" + step, offset,
                    {{0, 0, upperWidth, upperHeight},
                     {upperWidth + apart, lowerTop, upperWidth + apart + lowerWidth, lowerTop + H}});
            }
        }
    }
    for (const int apart : {1, 2, 4}) {
        for (int top = -2; top <= 2; ++top) {
            for (int bottom = -1; bottom <= 1; ++bottom) {
                add("stems apart by " + std::to_string(apart) + " with the bottoms " + std::to_string(bottom) +
                        " apart, the tops",
                    top, {{0, 0, 7, H}, {7 + apart, top, 14 + apart, H + bottom}});
            }
        }
    }
    for (const bool right : {false, true}) {
        for (const int level : {-1, 0, 1}) {
            const int stem = right ? 0 : 8, piece = right ? 9 : 0;
            const std::string side = std::string("piece ") + (right ? "right" : "left") + " of a stem, at its ";
            add(side + "top by", level, {{stem, 0, stem + 7, H}, {piece, level, piece + 6, 6 + level}});
            add(side + "bottom by", level, {{stem, 0, stem + 7, H}, {piece, H - 6 + level, piece + 6, H + level}});
        }
    }
    return InTwoFontTypes(add.shapes);
}

/// The glyphs are numbered: the singles before `pairsAt`, then the pairs, then the singles added later, so that a
/// glyph keeps its number when more are added.
struct CGlyphs {
    std::vector<CRuleSample> singles;
    /// For each single, whether it goes to every rule; the others, letters, go to all but the differential ones.
    std::vector<bool> everyRule;
    std::vector<CPieces> pairs;
    size_t pairsAt = 0;

    void Add(const std::vector<CRuleSample>& more, bool toEveryRule) {
        singles.insert(singles.end(), more.begin(), more.end());
        everyRule.resize(singles.size(), toEveryRule);
    }
    bool IsPair(size_t index) const { return index >= pairsAt && index < pairsAt + pairs.size(); }
    const CPieces& Pair(size_t index) const { return pairs[index - pairsAt]; }
    /// Where the single of a number stands in `singles`.
    size_t Single(size_t index) const { return index < pairsAt ? index : index - pairs.size(); }
    const CRuleSample& Sample(size_t index) const { return IsPair(index) ? Pair(index).whole : singles[Single(index)]; }

    std::string Name(size_t index) const {
        return IsPair(index) ? Pair(index).name : Sample(index).name + " as " + Narrow(Sample(index).fontType);
    }
    size_t Count() const { return singles.size() + pairs.size(); }

    static std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }
};

const CGlyphs& Glyphs() {
    static const CGlyphs glyphs = [] {
        CGlyphs all;
        for (auto& more : {HostileSamples(), Characters(), Shapes()})
            all.Add(more, true);
        all.Add(Letters(), false);
        all.pairsAt = all.singles.size();
        all.pairs = Pairs();
        all.Add(ShapesOnLimits(), true);
        all.Add(LettersOnLimits(), false);
        for (auto& more : {CharactersAtMoreSizes(), ShapesOfWholePens(), PiecesOnTies()})
            all.Add(more, true);
        all.Add(LeaningCharacters(false), true);
        all.Add(LeaningCharacters(true), false);
        for (const auto& batch : {FirstLevelBoundaryGlyphs(),
                                  LowerDifferentialBoundaryGlyphs(),
                                  HigherDifferentialBoundaryGlyphs(),
                                  ModuleBBoundaryGlyphs(),
                                  OutcomeGlyphsA0000To0058(),
                                  OutcomeGlyphsA0071To0219(),
                                  OutcomeGlyphsA0220To0358(),
                                  OutcomeGlyphsA0359To0451(),
                                  OutcomeGlyphsTailAndKit(),
                                  OutcomeGlyphsA0453To2384(),
                                  OutcomeGlyphsA2385To4045AndModuleB(),
                                  ThresholdGlyphsA0000To0058(),
                                  ThresholdGlyphsA0071To0219(),
                                  ThresholdGlyphsA0220To0358(),
                                  ThresholdGlyphsA0359To0451AndModuleB(),
                                  ThresholdGlyphsTail(),
                                  ThresholdGlyphsA0453To2384(),
                                  ThresholdGlyphsA2385To4045AndModuleB(),
                                  DirectionGlyphs(),
                                  ThresholdGlyphsCloseCalls()}) {
            all.Add(batch.toEveryRule, true);
            all.Add(batch.toAllButDifferential, false);
        }
        return all;
    }();
    return glyphs;
}

// Running the slots.

/// Under the sanitizers only every few glyphs are run, and only their lines are compared.
constexpr size_t SanitizerStride = 5;
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t GlyphStride = SanitizerStride;
#else
constexpr size_t GlyphStride = 1;
#endif

/// Where a first-level rule decides, or which check ends it, as the order in which the places of one rule first show
/// over the glyphs: that holds when code moves, and changes when a glyph ends at another place. Glyphs are counted in
/// as many series as the sanitizer build skips, so that its glyphs number the places alike.
class CPlaces {
public:
    uint64_t Number(size_t glyph, const CFirstLevelOutcome& outcome) {
        auto& seen = series[glyph % SanitizerStride];
        return seen.try_emplace(std::string(outcome.file) + ':' + std::to_string(outcome.line), seen.size())
            .first->second;
    }

private:
    std::map<std::string, uint64_t> series[SanitizerStride];
};

struct CDigest {
    std::map<std::string, uint64_t> slots;
    /// Per glyph, one hash for each module.
    std::vector<std::array<CHash, 2>> glyphs;
    /// Per glyph, its pixels and place on the line, which tell a glyph that was drawn otherwise from one that is
    /// answered otherwise.
    std::vector<uint64_t> drawings;
};

void AddDrawing(CHash& hash, const CTextArt& art) {
    for (const std::string& row : art) {
        hash.Add(row.size());
        for (const char pixel : row)
            hash.Add(pixel == '#' ? 1 : 0);
    }
}

uint64_t Drawing(const CGlyphs& glyphs, size_t index) {
    CHash hash;
    const CRuleSample& sample = glyphs.Sample(index);
    AddDrawing(hash, ArtFromImage(sample.pixels));
    hash.Add(static_cast<uint64_t>(sample.baseLine)).Add(static_cast<uint64_t>(sample.letterHeight));
    hash.Add(sample.fontType);
    if (glyphs.IsPair(index)) {
        const CPieces& pair = glyphs.Pair(index);
        AddDrawing(hash, pair.firstArt);
        AddDrawing(hash, pair.secondArt);
    }
    return hash.Value();
}

std::string SlotName(char letter, int slot) {
    char text[8];
    std::snprintf(text, sizeof text, "%c%04d", letter, slot);
    return text;
}

/// The answers of one slot to the glyphs, into the slot's hash and into each glyph's.
template <typename Answer>
void Record(CDigest& digest, int module, char letter, int slot, const std::vector<size_t>& indices, Answer answer) {
    CHash slotHash;
    for (const size_t index : indices) {
        CHash one;
        answer(index, one);
        slotHash.Add(index).Add(one.Value());
        digest.glyphs[index][module].Add(static_cast<uint64_t>(slot)).Add(one.Value());
    }
    digest.slots[SlotName(letter, slot)] = slotHash.Value();
}

CDigest Compute() {
    const CGlyphs& glyphs = Glyphs();
    CDigest digest;
    digest.glyphs.resize(glyphs.Count());
    for (size_t index = 0; index < glyphs.Count(); ++index)
        digest.drawings.push_back(Drawing(glyphs, index));
    std::vector<size_t> shared, singles, pairs;
    for (size_t index = 0; index < glyphs.Count(); index += GlyphStride) {
        (glyphs.IsPair(index) ? pairs : singles).push_back(index);
        if (!glyphs.IsPair(index) && glyphs.everyRule[glyphs.Single(index)])
            shared.push_back(index);
    }

    std::vector<CCalligraphAnalyzerContext> contexts;
    for (const CRuleSample& sample : glyphs.singles)
        contexts.push_back(sample.Context(100, 50));

    int moduleIndex = 0;
    for (const auto& [module, letter] : Modules()) {
        const int m = moduleIndex++;
        for (const CFirstLevelSlot& row : module.FirstLevel()) {
            if (row.rule == nullptr)
                continue;
            CPlaces places;
            Record(digest, m, letter, row.slot, singles, [&](size_t index, CHash& hash) {
                CStructFirstLevelDecision record;
                const CFirstLevelOutcome outcome = TryRule(row, contexts[glyphs.Single(index)], record);
                hash.Add(static_cast<uint64_t>(outcome.end)).Add(static_cast<uint64_t>(record.State()));
                hash.Add(places.Number(index, outcome));
                for (const auto& [grapheme, weight] : record.probableGraphemes.Weighted())
                    hash.Add(static_cast<uint64_t>(grapheme)).Add(std::bit_cast<uint64_t>(weight));
                hash.Add(static_cast<uint64_t>(record.probableGraphemes.NameCount()));
            });
        }
        for (const CDiffSlot& row : module.Differential()) {
            Record(digest, m, letter, row.slot, shared, [&](size_t index, CHash& hash) {
                const CDiffAnswer answer = Ask(row, contexts[glyphs.Single(index)]);
                hash.Add(static_cast<uint64_t>(answer.end)).Add(static_cast<uint64_t>(answer.verdict));
                hash.Add(answer.features.size());
                for (const int feature : answer.features)
                    hash.Add(static_cast<uint64_t>(static_cast<int64_t>(feature)));
            });
        }
        for (const CUnitSlot& row : module.Units()) {
            switch (row.kind) {
                case CUnitSlot::Kind::EmptyEntry:
                case CUnitSlot::Kind::CalledDirectly:
                    break;
                case CUnitSlot::Kind::Predicate:
                    Record(digest, m, letter, row.slot, singles, [&](size_t index, CHash& hash) {
                        try {
                            hash.Add(row.predicate(contexts[glyphs.Single(index)]) ? 1 : 0);
                        } catch (const Cvx::CAssertionFailure&) {
                            hash.Add(2);
                        }
                    });
                    break;
                case CUnitSlot::Kind::Selection:
                    Record(digest, m, letter, row.slot, singles, [&](size_t index, CHash& hash) {
                        // A selection marks its context, so each glyph gets a fresh one.
                        auto context = glyphs.Sample(index).Context(100, 50);
                        try {
                            row.selection(context);
                        } catch (const Cvx::CAssertionFailure&) {
                            hash.Add(2);
                        }
                        for (const auto& [key, value] : context.ContextStrings())
                            hash.Add(key).Add(value);
                    });
                    break;
                case CUnitSlot::Kind::PairScore:
                    Record(digest, m, letter, row.slot, pairs, [&](size_t index, CHash& hash) {
                        const CPieces& pair = glyphs.Pair(index);
                        auto context = pair.whole.Context();
                        // A failed check counts as a score of 0, as the digests were first taken.
                        int32_t score = 0;
                        try {
                            score = ScorePair(row, context, pair.first, pair.second).Raw();
                        } catch (const Cvx::CAssertionFailure&) {
                        }
                        hash.Add(static_cast<uint64_t>(score));
                    });
                    break;
            }
        }
    }
    return digest;
}

// The files.

std::filesystem::path DigestFolder() {
    return std::filesystem::path(DRAVETH_SOURCE_DIR) / "tests/rules/digest";
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << text;
        file.flush();
        if (!file)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

std::string SlotLines(const CDigest& digest) {
    std::string text;
    for (const auto& [slot, hash] : digest.slots)
        text += slot + ' ' + Hex(hash) + '\n';
    return text;
}

std::string GlyphLine(const CDigest& digest, size_t index) {
    char number[8];
    std::snprintf(number, sizeof number, "%04zu", index);
    return std::string(number) + ' ' + Hex(digest.drawings[index]) + ' ' + Hex(digest.glyphs[index][0].Value()) + ' ' +
           Hex(digest.glyphs[index][1].Value()) + ' ' + Glyphs().Name(index);
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

bool Regenerating() {
    const char* asked = std::getenv("DRAVETH_REGENERATE_RULES_DIGEST");
    return asked != nullptr && *asked != '\0' && std::string_view(asked) != "0";
}

TEST(RulesDigest, EverySlotAnswersAllGlyphsAsTheDigestSays) {
    const CDigest digest = Compute();
    if (Regenerating()) {
        ASSERT_EQ(GlyphStride, 1u) << "write the digest from a build without sanitizers";
        std::string glyphText;
        for (size_t index = 0; index < digest.glyphs.size(); ++index)
            glyphText += GlyphLine(digest, index) + '\n';
        std::filesystem::create_directories(DigestFolder());
        WriteFile(DigestFolder() / "slots.txt", SlotLines(digest));
        WriteFile(DigestFolder() / "glyphs.txt", glyphText);
        std::cout << "wrote " << digest.slots.size() << " slots and " << digest.glyphs.size() << " glyphs to "
                  << DigestFolder() << '\n';
        return;
    }

    const std::vector<std::string> glyphLines = ReadLines(DigestFolder() / "glyphs.txt");
    ASSERT_EQ(glyphLines.size(), digest.glyphs.size())
        << "the glyph set has changed; write the digest anew with scripts/rules-digest";
    // A line reads: number, drawing, module A, module B, name.
    std::vector<std::string> glyphsThatDiffer, drawnOtherwise;
    for (size_t index = 0; index < digest.glyphs.size(); index += GlyphStride) {
        const std::string line = GlyphLine(digest, index);
        if (glyphLines[index].substr(0, 22) != line.substr(0, 22))
            drawnOtherwise.push_back(line);
        else if (glyphLines[index] != line)
            glyphsThatDiffer.push_back(line);
    }

    std::vector<std::string> slotsThatDiffer;
    if (GlyphStride == 1) {
        std::map<std::string, std::string> stored;
        for (const std::string& line : ReadLines(DigestFolder() / "slots.txt"))
            stored[line.substr(0, line.find(' '))] = line;
        for (const auto& [slot, hash] : digest.slots) {
            const auto found = stored.find(slot);
            if (found == stored.end())
                slotsThatDiffer.push_back(slot + " (new)");
            else if (found->second != slot + ' ' + Hex(hash))
                slotsThatDiffer.push_back(slot);
        }
        for (const auto& [slot, line] : stored) {
            if (!digest.slots.contains(slot))
                slotsThatDiffer.push_back(slot + " (gone)");
        }
    }

    if (!slotsThatDiffer.empty() || !glyphsThatDiffer.empty() || !drawnOtherwise.empty()) {
        std::ostringstream report;
        if (!drawnOtherwise.empty()) {
            report << drawnOtherwise.size() << " glyphs are drawn otherwise than when the digest was written (other "
                   << "fonts or another renderer?), the first: " << drawnOtherwise.front() << "\n";
        }
        report << slotsThatDiffer.size() << " slots answer otherwise:";
        for (size_t i = 0; i < std::min<size_t>(slotsThatDiffer.size(), 40); ++i)
            report << ' ' << slotsThatDiffer[i];
        report << (slotsThatDiffer.size() > 40 ? " ..." : "") << "\n"
               << glyphsThatDiffer.size() << " glyphs are answered otherwise";
        if (!glyphsThatDiffer.empty())
            report << ", the first (number, drawing, module A, module B, name): " << glyphsThatDiffer.front();
        report << "\nIf the change is meant, write the digest anew with scripts/rules-digest.";
        ADD_FAILURE() << report.str();
    }
}

}  // namespace
}  // namespace Draveth::Testing
