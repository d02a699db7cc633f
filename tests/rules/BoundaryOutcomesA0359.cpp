/*
 * Draws pairs of glyphs that stand on the two sides of a branch in a rule: one at a size where the
 * branch is said to be taken, and one at a size nearby where it is not. The constant table Steps
 * holds both sizes in a single row, since the letter, face, degradation, reshaping and font type
 * are shared by the pair. OutcomeGlyphsA0359To0451 first writes a text for each side, then unfolds
 * each step into two CBoundaryRow entries that point at those texts, and then has DrawBoundaryRows
 * render them. The order matters, because the entries borrow their texts from a local vector that
 * must not change or go away before the drawing is done.
 */
#include "BoundaryGlyphs.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Glyphs that take outcomes of the first-level rules A0359 to A0451 and those of module B that no other glyph of the
// digest takes. Each was found among renderings of the letters these rules look for, in the installed faces, at sizes
// in half pixels, blurred and cut at a grey, given noise, stretched or leant, and kept with a neighbour one step of
// size away on which the same rule no longer takes that branch. The last rows were found by walking the rendering
// step by step from the nearest candidates towards the bound the branch compares with, and turning them a little.

namespace Draveth::Testing {
namespace {

/// A glyph that takes a branch of the rules named, and the size one step away at which they no longer take it.
struct CStep {
    // An ordinary literal takes the execution character set, so the build has to use UTF-8 for
    // these bytes to be what the drawing expects. A u8 prefix is no way round that: in C++20 it
    // yields char8_t, which does not convert to this pointer. The table mixes Latin and Cyrillic
    // letters, and some look alike, such as "j" and "ј", so copy a letter rather than retype it
    // from its look.
    const char* text;  ///< UTF-8
    // Points at a font constant such as DejaVuSansMono. Steps is constexpr, so what stands here
    // must be known at compile time; a path put together at run time would not compile.
    const char* font;
    // The size at which the branch is said to be taken. Sizes in the table are multiples of 0.5,
    // which a double holds exactly, so 50.5 reaches the renderer without a rounding error that
    // could push a glyph over the bound it was chosen for.
    double size;
    // May lie above or below size: "ŧ" goes from 33.0 down to 32.5, "ȷ" from 26.5 up to 27.5. The
    // distance is mostly half a pixel but reaches 1.5, as for "m" in InterBlack from 50.5 to 52.0,
    // so it cannot be computed from size and is stored. Both fields are doubles set by position,
    // so swapping them compiles without complaint and puts the two texts on the wrong glyphs.
    double stepAway;
    // Used unchanged for both sizes, so that a difference in outcome within a pair comes from the
    // size and not from other damage. Rows give two values or four; with two, the rest are left to
    // the defaults of CDegradation.
    CDegradation degradation;
    // Shared by the two sizes as well. Most rows give three values, and a few near the end give a
    // fourth, such as {40, 40, 0, 30}; where it is left out, the default of CReshaping holds.
    CReshaping reshaping;
    // A view that owns nothing, which is sound here because the table fills it from literals that
    // live as long as the program. It is chosen per row and does not follow from the face:
    // CaladeaBold goes with Bold, Typewriter and Printer in different rows. Making it agree with
    // the font's name would change what the rules are given.
    std::u16string_view fontType;
    // Goes word for word into the texts made below, so it has to read well after "where". A rule
    // may be followed by the function that holds the branch, as in "A0410 in PassesGate". Two
    // rules need " and " between them, because that is what decides between singular and plural; a
    // pair joined by a comma would get the singular verb.
    const char* rules;  ///< one rule, or two joined by "and"
};

// clang-format off
constexpr CStep Steps[] = {
    {"ı", DejaVuSansMono, 50.5, 51.0, {0.6, 128, 40, 7934}, {40, 40, 6}, u"Typewriter", "A0394"},
    {"Ĩ", NotoSansBold, 18.0, 18.5, {1.3, 128}, {40, 40, 0}, u"Bold", "A0425"},
    {"l", STIXGeneralItalic, 33.0, 34.0, {1.0, 80}, {40, 40, -10}, u"Italic", "A0425 and A0432"},
    {"ì", SerifBoldFont, 20.5, 21.0, {0.9, 150, 60, 5962}, {40, 40, 6}, u"Bold", "A0432"},
    {"k", Caladea, 30.5, 31.0, {1.0, 190}, {40, 26, 0}, u"Normal", "A0432"},
    {"1", DejaVuSansCondensed, 18.0, 18.5, {0.7, 100}, {40, 40, 12}, u"Normal", "A0394"},
    {"j", LatoBlack, 26.5, 27.0, {1.3, 128}, {40, 50, 0}, u"Bold", "A0380 and A0381"},
    {"ȷ", DejaVuSansCondensed, 26.5, 27.5, {1.0, 80}, {40, 40, 0}, u"Normal", "A0425"},
    {"ŧ", NotoSerifItalic, 33.0, 32.5, {0.0, 128}, {40, 26, 0}, u"Italic", "A0420"},
    {"u", CarlitoItalic, 13.5, 14.0, {0.0, 128}, {40, 40, -10}, u"Italic", "A0451"},
    {"m", NotoSerifItalic, 50.0, 50.5, {0.0, 128}, {40, 40, 0}, u"Italic", "A0396"},
    {"ė", NotoSansItalic, 13.5, 14.0, {0.7, 100}, {48, 40, 0}, u"Italic", "A0420"},
    {"n", WideSerifFont, 44.0, 43.0, {0.6, 128, 40, 15679}, {48, 40, 0}, u"Normal", "A0397"},
    {"I", HeavySansFont, 30.0, 29.5, {0.9, 150, 60, 37978}, {40, 40, -5}, u"Bold", "A0394 and A0423"},
    {"r", MonoFont, 30.0, 30.5, {1.0, 80}, {40, 40, -10}, u"Typewriter", "A0420 and A0423"},
    {"ı", DejaVuSerifCondensed, 33.0, 33.5, {0.9, 150, 60, 263}, {40, 40, 0}, u"Printer", "A0394"},
    {"Ł", LatoLight, 20.5, 21.0, {1.0, 80}, {40, 40, 0}, u"Normal", "A0423"},
    {"в", DejaVuSansExtraLight, 15.0, 15.5, {0.7, 100}, {40, 50, 0}, u"Normal", "A0420"},
    {"i", NotoSerif, 22.5, 24.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0381"},
    {"ı", Caladea, 50.0, 49.5, {0.9, 150, 60, 11877}, {40, 40, 0}, u"Normal", "A0394"},
    {"ł", HeavySansFont, 30.5, 30.0, {1.3, 128}, {40, 40, 12}, u"Underline", "A0423"},
    {"t", OpenSansLight, 9.0, 8.5, {0.0, 128}, {40, 32, 0}, u"Normal", "A0423"},
    {"л", LatoBlack, 33.0, 33.5, {0.0, 128}, {40, 40, -5}, u"Bold", "A0429"},
    {"ŗ", NotoSans, 14.5, 15.0, {1.0, 80}, {40, 32, 0}, u"Normal", "A0420"},
    {"ĩ", DejaVuSansMono, 22.0, 22.5, {1.3, 128}, {40, 40, 0}, u"Typewriter", "A0394"},
    {"k", NotoSans, 14.5, 15.0, {0.7, 100}, {40, 40, -5}, u"Normal", "A0367 and A0382"},
    {"1", OpenSansBold, 11.0, 11.5, {0.0, 128}, {40, 40, 0}, u"Bold", "A0394"},
    {"ö", HeavySansFont, 18.0, 18.5, {1.0, 190}, {40, 40, -5}, u"Bold", "A0429"},
    {"ĺ", DejaVuSansMono, 26.5, 27.0, {0.6, 128, 40, 34472}, {40, 40, 0}, u"Typewriter", "A0432"},
    {"I", CourierPrime, 11.5, 12.0, {0.0, 128}, {40, 40, 0}, u"Typewriter", "A0394"},
    {"П", SerifFont, 12.0, 12.5, {0.0, 128}, {40, 40, -5}, u"Printer", "A0429"},
    {"i", CaladeaBold, 28.0, 28.5, {0.0, 128}, {40, 40, 6}, u"Typewriter", "A0380"},
    {"ĺ", DejaVuSerifCondensed, 30.0, 30.5, {1.2, 128, 90, 571}, {40, 40, 0}, u"Normal", "A0380"},
    {"1", InterBlack, 40.5, 41.0, {1.2, 128, 90, 9185}, {40, 40, -10}, u"Bold", "A0394"},
    {"ą", DejaVuSerifBold, 28.0, 28.5, {1.6, 100}, {40, 26, 0}, u"Bold", "A0410"},
    {"ū", Carlito, 24.0, 23.5, {1.6, 100}, {40, 40, -10}, u"Normal", "A0451"},
    {"ŷ", CaladeaBold, 13.0, 13.5, {0.7, 100}, {34, 46, 8}, u"Bold", "A0381"},
    {"ĵ", DejaVuSerifCondensed, 13.0, 13.5, {0.0, 128}, {40, 26, 0}, u"Normal", "A0423"},
    {"ǩ", DejaVuSansExtraLight, 30.0, 29.5, {1.0, 80}, {40, 40, -10}, u"Normal", "A0382"},
    {"m", OpenSansBold, 18.5, 19.0, {0.6, 128, 40, 55246}, {34, 46, 8}, u"OCR_B", "A0396"},
    {"ħ", LatoBlack, 11.0, 11.5, {0.7, 100}, {54, 40, 0}, u"Bold", "A0367"},
    {"m", NotoSerif, 14.5, 15.0, {0.5, 60}, {28, 40, 0}, u"Normal", "A0396"},
    {"U", OpenSansLight, 22.5, 23.5, {0.0, 128}, {34, 46, 8}, u"Normal", "A0432"},
    {"y", Gentium, 11.5, 12.0, {0.0, 128}, {32, 40, 0}, u"Normal", "A0381"},
    {"ì", SerifItalicFont, 20.0, 20.5, {1.0, 80}, {40, 32, 0}, u"Italic", "A0380"},
    {"ķ", CaladeaBold, 15.5, 16.0, {1.0, 80}, {40, 40, -5}, u"Typewriter", "A0432"},
    {"i", OCRB, 56.0, 57.0, {1.0, 190}, {40, 40, -5}, u"Bold", "A0381"},
    {"g", NotoSansBold, 15.0, 15.5, {1.3, 128}, {40, 40, 0}, u"Bold", "A0410"},
    {"m", LiberationSansBold, 50.0, 50.5, {0.9, 150, 60, 2598}, {40, 40, 12}, u"Bold", "A0396"},
    {"a", SerifFont, 13.5, 14.0, {0.0, 128}, {32, 40, 0}, u"Normal", "A0380"},
    {"k", DejaVuSerifCondensed, 26.0, 26.5, {0.6, 128, 40, 3869}, {40, 50, 0}, u"Normal", "A0382"},
    {"k", Carlito, 26.5, 26.0, {1.3, 128}, {40, 40, 0}, u"OCR_B", "A0382"},
    {"п", Carlito, 15.5, 16.0, {0.0, 128}, {40, 40, -5}, u"Normal", "A0397"},
    {"k", Carlito, 22.5, 23.0, {0.0, 128}, {40, 40, -5}, u"Normal", "A0382"},
    {"t", LatoLight, 36.0, 36.5, {0.7, 170}, {40, 40, 0}, u"Normal", "A0423"},
    {"L", DejaVuSerifItalic, 33.5, 34.0, {1.0, 190}, {32, 40, 0}, u"Italic", "A0433"},
    {"1", OCRB, 14.0, 14.5, {0.7, 100}, {40, 32, 0}, u"OCR_B", "A0394"},
    {"1", SerifBoldFont, 12.5, 13.0, {0.6, 128, 40, 17776}, {40, 40, -5}, u"Bold", "A0394"},
    {"g", CourierPrime, 10.5, 11.0, {0.7, 100}, {40, 40, -5}, u"Typewriter", "A0410"},
    {"л", DejaVuSansCondensed, 36.5, 37.0, {0.7, 170}, {32, 40, 0}, u"Normal", "A0397"},
    {"ñ", SansFont, 56.0, 56.5, {1.0, 80}, {40, 32, 0}, u"Normal", "A0429"},
    {"ť", DejaVuSerifCondensed, 16.0, 16.5, {0.0, 128}, {48, 40, 0}, u"Normal", "A0380"},
    {"ï", LatoBlack, 18.5, 19.0, {1.0, 80}, {40, 50, 0}, u"Bold", "A0425"},
    {"7", SerifBoldFont, 12.0, 12.5, {1.0, 80}, {40, 40, 0}, u"Bold", "A0423"},
    {"n", CarlitoItalic, 50.0, 49.5, {1.0, 190}, {40, 40, 0}, u"Printer", "A0397"},
    {"п", LiberationSansBold, 44.5, 45.0, {0.9, 150, 60, 30573}, {40, 40, 0}, u"Italic", "A0429"},
    {"k", NotoSerif, 22.0, 22.5, {1.0, 80}, {40, 40, -5}, u"Normal", "A0382"},
    {"ń", Caladea, 30.0, 30.5, {1.0, 190}, {40, 40, 0}, u"OCR_B", "A0397"},
    {"k", CaladeaBold, 40.5, 41.0, {1.0, 80}, {40, 40, 6}, u"Bold", "A0382"},
    {"q", LiberationSansItalic, 44.0, 44.5, {0.7, 170}, {48, 40, 0}, u"Italic", "A0410"},
    {"q", CourierPrime, 12.0, 12.5, {0.9, 150, 60, 48362}, {40, 40, 0}, u"Typewriter", "A0410"},
    {"g", HeavySansFont, 44.0, 44.5, {0.7, 170}, {40, 40, 12}, u"Bold", "A0359"},
    {"ł", HeavySansFont, 33.5, 34.0, {0.7, 170}, {40, 50, 0}, u"Bold", "A0394"},
    {"k", LatoBlack, 30.5, 31.0, {1.3, 128}, {40, 40, 0}, u"Bold", "A0382"},
    {"n", DejaVuSansExtraLight, 33.0, 33.5, {0.7, 170}, {40, 40, -5}, u"Normal", "A0397"},
    {"ħ", InterBlack, 26.5, 27.0, {1.6, 100}, {40, 40, -5}, u"Normal", "A0367"},
    {"l", LinLibertineRB, 44.0, 44.5, {1.2, 128, 90, 1466}, {40, 26, 0}, u"Bold", "A0394"},
    {"ļ", InterThin, 15.5, 14.5, {0.5, 60}, {54, 40, 0}, u"Normal", "A0381"},
    {"k", CourierPrime, 40.5, 41.0, {0.9, 150, 60, 4525}, {54, 40, 0}, u"Typewriter", "A0382"},
    {"m", SerifBoldFont, 24.5, 24.0, {0.0, 128}, {40, 40, 16}, u"Bold", "A0429"},
    {"ŋ", EBGaramond12Italic, 44.5, 45.5, {0.0, 128}, {40, 40, -5}, u"Italic", "A0422"},
    {"ĥ", LinLibertineR, 50.0, 50.5, {1.2, 128, 90, 7800}, {40, 60, 0}, u"Normal", "A0367"},
    {"ʒ", LiberationSansBold, 9.5, 10.0, {0.0, 128}, {54, 40, 0}, u"Bold", "A0359"},
    {"ų", NotoSerif, 56.0, 56.5, {0.6, 128, 40, 29711}, {40, 40, 16}, u"Normal", "A0422"},
    {"k", STIXGeneralItalic, 28.5, 29.0, {0.5, 210}, {40, 40, -10}, u"Italic", "A0367"},
    {"1", DejaVuSerifCondensed, 26.5, 27.0, {1.3, 128}, {40, 40, -10}, u"Normal", "A0394 and A0432"},
    {"ħ", SerifItalicFont, 44.0, 44.5, {0.6, 128, 40, 39392}, {32, 40, 0}, u"Italic", "A0433"},
    {"g", OpenSans, 13.0, 14.0, {1.0, 80}, {34, 46, 8}, u"Normal", "A0433"},
    {"y", EBGaramond12Italic, 28.0, 27.5, {0.0, 128}, {40, 40, -10}, u"Italic", "A0422"},
    {"y", LinBiolinumR, 50.0, 50.5, {1.2, 128, 90, 56863}, {40, 26, 0}, u"Normal", "A0422"},
    {"7", CarlitoItalic, 26.5, 27.0, {1.3, 128}, {40, 26, 0}, u"Italic", "A0420"},
    {"ŝ", CourierPrime, 50.5, 51.0, {1.6, 150}, {40, 40, -10}, u"Bold", "A0382"},
    {"i", CaladeaBold, 24.5, 25.0, {0.6, 128, 40, 82064}, {54, 40, 0}, u"Printer", "A0380"},
    {"m", CourierPrime, 56.5, 57.0, {1.2, 128, 90, 92221}, {40, 40, -10}, u"Typewriter", "A0396"},
    {"t", OpenSansItalic, 50.5, 51.0, {0.0, 128}, {40, 26, 0}, u"Italic", "A0420"},
    {"k", WideSerifFont, 13.0, 13.5, {0.5, 60}, {40, 26, 0}, u"Normal", "A0382"},
    {"ẅ", DejaVuSansCondensed, 22.0, 22.5, {1.6, 100}, {40, 60, 0}, u"Underline", "A0397"},
    {"k", SerifBoldFont, 26.5, 27.0, {1.3, 128}, {40, 60, 0}, u"Bold", "A0425"},
    {"t", DejaVuSerifBold, 28.5, 29.0, {0.0, 128}, {40, 40, -5}, u"Bold", "A0432"},
    {"l", EBGaramond, 36.0, 37.0, {0.6, 128, 40, 2120}, {40, 40, 0}, u"Normal", "A0394"},
    {"n", Carlito, 14.5, 15.0, {0.7, 100}, {54, 40, 0}, u"Normal", "A0397"},
    {"u", GentiumPlusItalic, 33.0, 32.5, {0.7, 100}, {34, 46, 8}, u"Italic", "A0451"},
    {"m", InterBlack, 50.5, 52.0, {0.7, 100}, {54, 40, 0}, u"Bold", "A0396"},
    {"ј", Lato, 25.0, 25.5, {0.8, 70}, {48, 32, 0}, u"Normal", "A0381 in RuleA381"},
    {"g", LatoBlack, 37.0, 37.5, {1.4, 90, 50, 3559}, {48, 32, 0}, u"Bold", "A0410 in MeasureHighHoleOutline"},
    {"ģ", LatoBlack, 16.0, 16.5, {1.0, 100, 30, 434}, {30, 48, 0}, u"Bold", "A0380 in CutJointNearTop"},
    {"з", Lato, 22.0, 22.5, {1.4, 90, 50, 2349}, {30, 48, 0}, u"Normal", "A0394 in TestLowerStrokes"},
    {"ů", NotoSansItalic, 13.0, 12.5, {1.4, 90, 50, 5654}, {40, 40, -12}, u"Italic", "A0380 in RuleA380 and A0381 in RuleA381"},
    {"ů", NotoSansItalic, 20.5, 21.0, {0.0, 128}, {40, 40, 0}, u"Italic", "A0396 in RuleA396"},
    {"п", NotoSerif, 13.5, 14.0, {0.8, 70}, {40, 40, -12}, u"Normal", "A0451 in CFigure::CrossesMiddleRow"},
    {"ų", VollkornBold, 20.5, 21.0, {1.4, 90, 50, 9262}, {30, 48, 0}, u"Bold", "A0410 in PassesGate"},
    {"ų", VollkornBold, 19.5, 20.0, {0.8, 70}, {36, 44, 6}, u"Bold", "A0410 in MeasureHighHoleOutline"},
    {"ń", VollkornBold, 14.5, 15.0, {0.6, 160, 20, 7024}, {40, 40, 12}, u"Bold", "A0429 in CArch::TestCorners"},
    {"ţ", LatoBlack, 25.0, 25.5, {0.3, 190, 10, 819}, {48, 32, 0}, u"Bold", "A0359 in RuleA359"},
    {"ģ", LatoLight, 29.5, 30.0, {0.6, 160, 20, 9556}, {36, 44, 6}, u"Normal", "A0433 in HasUpperRightCorner"},
    {"q", LatoLight, 32.5, 33.0, {1.0, 100, 30, 9955}, {30, 48, 0}, u"Normal", "A0410 in PassesGate"},
    {"ј", DejaVuSansCondensed, 24.0, 23.5, {1.4, 90, 50, 2597}, {40, 40, 12}, u"Normal", "A0422 in CutWallOverHole"},
    {"џ", DejaVuSansCondensed, 21.5, 22.0, {1.0, 100, 30, 3029}, {30, 48, 0}, u"Normal", "A0451 in CFigure::Passes"},
    {"ҡ", Lato, 21.5, 22.0, {0.6, 160, 20, 5193}, {30, 48, 0}, u"Normal", "A0382 in MeasureOutline"},
    {"Ҡ", Lato, 21.5, 22.0, {1.4, 90, 50, 6929}, {30, 48, 0}, u"Normal", "A0382 in MeasureOutline"},
    {"ц", DejaVuSansCondensed, 16.5, 17.0, {0.6, 160, 20, 3075}, {44, 36, -6}, u"Normal", "A0394 in TestLowerStrokes"},
    {"щ", DejaVuSansCondensed, 15.5, 16.0, {0.3, 190, 10, 8271}, {40, 40, 12}, u"Normal", "A0451 in CFigure::CrossesMiddleRow"},
    {"ш", DejaVuSansMono, 19.5, 20.0, {0.6, 160, 20, 683}, {44, 36, -6}, u"Typewriter", "A0451 in CFigure::CrossesMiddleRow"},
    {"ω", DejaVuSansMono, 17.5, 18.0, {0.8, 70}, {40, 40, -12}, u"Typewriter", "A0451 in CFigure::CrossesMiddleRow"},
    {"ш", BookmanDemi, 44.0, 44.5, {1.0, 100, 30, 4215}, {36, 44, 6}, u"Bold", "A0396 in TestArches"},
    {"u", OpenSans, 19.0, 19.5, {0.3, 190, 10, 6901}, {36, 44, 6}, u"Normal", "A0432 in COutline::TestTangents"},
    {"y", Universalis, 14.5, 16.0, {0.0, 128}, {40, 40, 0}, u"Normal", "A0422 in RuleA422"},
    {"җ", DejaVuSerifCondensed, 11.5, 12.0, {1.4, 90, 50, 4150}, {44, 36, -6}, u"Normal", "A0423 in CFigure::ScreenFurther"},
    {"ћ", GentiumPlusItalic, 19.0, 19.5, {0.0, 128}, {44, 36, -6}, u"Italic", "A0433 in FollowsUpperArc"},
    {"ļ", InterBlack, 31.5, 32.0, {1.4, 90, 50, 6912}, {30, 48, 0}, u"Bold", "A0425 in CStroke::FindParts"},
    {"ļ", LiberationSansBold, 39.0, 38.5, {1.4, 90, 50, 129}, {40, 40, 0}, u"Bold", "A0425 in CStroke::FindParts"},
    {"ļ", Carlito, 24.0, 24.5, {1.0, 100, 30, 2146}, {30, 48, 0}, u"Normal", "A0425 in CStroke::NameBracket"},
    {"щ", UrwGothic, 21.5, 22.0, {1.0, 100, 30, 9626}, {30, 48, 0}, u"Normal", "A0367 in FitArch"},
    {"ғ", Charis, 29.0, 29.5, {1.4, 90, 50, 1545}, {44, 36, -6}, u"Normal", "A0421 in RuleA421"},
    {"ň", ClearSans, 11.5, 12.0, {1.4, 90, 50, 9475}, {30, 48, 0}, u"Normal", "A0396 in RuleA396"},
    {"n", Essays1743, 18.0, 18.5, {1.0, 100, 30, 1891}, {40, 40, 12}, u"Normal", "A0429 in CArch::TestLegs"},
    {"ū", LatoLight, 15.5, 16.0, {0.0, 128}, {36, 44, 6}, u"Normal", "A0433 in FindUpperArc"},
    {"п", NimbusSansNarrow, 13.0, 13.5, {1.0, 100, 30, 9424}, {44, 36, -6}, u"Normal", "A0421 in RuleA421"},
    {"ņ", ComputerModernSerif, 22.5, 22.0, {1.0, 80}, {40, 40, 0, 30}, u"Normal", "A0367 in FitArch"},
    {"һ", InterBold, 20.5, 21.0, {1.4, 70, 30, 95053}, {49, 44, -6, -5}, u"Bold", "A0367 in FitArch"},
    {"ћ", DejaVuSansMono, 20.5, 20.0, {0.4, 97}, {34, 28, 0}, u"Typewriter", "A0367 in IsArch"},
    {"k", DejaVuSansExtraLight, 54.0, 53.5, {0.0, 128}, {31, 40, 0}, u"Normal", "A0382 in MeasureOutline"},
    {"k", VollkornBold, 42.0, 41.5, {0.9, 150, 60, 41816}, {40, 48, -6}, u"Bold", "A0382 in MeasureOutline"},
    {"k", LinLibertineRB, 28.0, 28.5, {0.1, 78, 50, 56745}, {27, 56, 0}, u"Bold", "A0382 in MeasureOutline"},
    {"ҡ", LatoLight, 32.5, 32.0, {1.2, 100}, {49, 43, 1, -4}, u"Normal", "A0382 in MeasureOutline"},
    {"ķ", Essays1743, 33.5, 34.0, {0.5, 122, 20, 68414}, {56, 30, -8}, u"Normal", "A0382 in MeasureOutline"},
    {"k", UrwGothic, 19.5, 19.0, {0.0, 128}, {38, 29, -5}, u"Normal", "A0382 in PassesGate"},
    {"m", STIXGeneralItalic, 45.0, 45.5, {0.7, 100}, {48, 40, 0}, u"Italic", "A0396 in TestArches"},
    {"m", NimbusMonoPS, 20.0, 20.5, {1.0, 80}, {48, 40, -10}, u"Typewriter", "A0396 in TestArches"},
    {"ħ", NimbusSansBold, 29.0, 29.5, {1.4, 94, 20, 10557}, {53, 37, -2, -36}, u"Bold", "A0397 in FitsStem"},
    {"ı", HeavySansFont, 19.0, 19.5, {0.3, 118, 30, 84907}, {51, 54, 0, 35}, u"Bold", "A0425 in CStroke::DecideLast"},
    {"l", SerifBoldFont, 44.5, 45.0, {0.9, 194}, {36, 29, 1}, u"Bold", "A0425 in CStroke::NameBracket"},
    {"l", Gentium, 26.5, 27.0, {1.2, 79, 20, 92976}, {47, 45, 0}, u"Normal", "A0425 in CStroke::NameBracket"},
};
// clang-format on

}  // namespace

// Gives back two rows for each step, in table order, the size that takes the branch first and its
// neighbour right after it. The texts are labels put together from the table; whether a rule
// really takes the branch at one size and leaves it at the other is not checked here. When the
// bound of a rule moves, both sizes of its steps have to be tried again, or the texts stop being
// true.
CGlyphBatch OutcomeGlyphsA0359To0451() {
    // Owns the texts that the rows point into. It must outlive the call to DrawBoundaryRows, so it
    // is a local of the whole function and not of a loop.
    std::vector<std::string> whys;
    // This loop finishes before any pointer into whys is taken. Were the texts added in the loop
    // that builds the rows, a push_back could make the vector grow and move its strings, and the
    // addresses taken earlier would dangle.
    for (const CStep& step : Steps) {
        // The spaces are part of what is sought, so the letters "and" inside a function name would
        // not count as a second rule. "A0425 and A0432" gives true, "A0381 in RuleA381" gives
        // false, and "A0380 in RuleA380 and A0381 in RuleA381" gives true.
        const bool several = std::string_view(step.rules).find(" and ") != std::string_view::npos;
        // The text for size, which lands at an even index. "A0394" becomes "where A0394 takes a
        // branch no other glyph takes", and "A0425 and A0432" gets "take" instead. Starting from a
        // std::string is needed, since two char pointers cannot be added, and so are the brackets
        // round the choice, since + binds tighter than ?:.
        whys.push_back(std::string("where ") + step.rules + (several ? " take" : " takes") +
                       " a branch no other glyph takes");
        // The text for stepAway, at the odd index right after its partner. "A0394" gives "a step
        // away, where A0394 does not", which leans on the text before it for its meaning. Exactly
        // two texts must be added per step, in this order, because the loop below finds them by
        // counting.
        whys.push_back(std::string("a step away, where ") + step.rules + (several ? " do not" : " does not"));
    }
    // Built at run time, unlike the constant tables of the sibling functions, because the texts
    // exist only once the loop above has run. From here on whys must not be added to or changed.
    std::vector<CBoundaryRow> rows;
    // Counts instead of ranging over the steps, because the index ties a step to its texts: step i
    // owns whys[2 * i] and whys[2 * i + 1].
    for (size_t i = 0; i < std::size(Steps); ++i) {
        // A reference suffices, as Steps is constant and lasts as long as the program.
        const CStep& step = Steps[i];
        // Goes round twice, once per size, with the text that belongs to it. For i = 2, the "l" in
        // STIXGeneralItalic, it adds size 33.0 with whys[4] and then 34.0 with whys[5], which
        // become rows[4] and rows[5]. The text travels as a pointer to its string, so c_str()
        // below refers to the string held in whys; pairs that held strings by value would die with
        // the loop and leave the rows pointing at freed memory.
        for (const auto& [size, why] : {std::pair{step.size, &whys[2 * i]}, std::pair{step.stepAway, &whys[2 * i + 1]}})
            rows.push_back({step.text, step.font, size, step.degradation, step.reshaping, step.fontType, why->c_str()});
    }
    // The drawing happens while the return value is being made, before the locals are destroyed,
    // so rows and the texts behind it are still there. Returning something that draws later would
    // break this. As in OutcomeGlyphsA0220To0358, the glyphs go to the rules other than the
    // differential ones, and both members are named in their declared order.
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryRows(rows)};
}

}  // namespace Draveth::Testing
