/*
 * Draws one fixed table of rows into samples for all but the differential rules. DrawBoundaryRows
 * takes each row through DrawnRow, which renders the text in its face and size, spoils it by the
 * first inner brace and reshapes it by the second, and then adds size and note to the name. Both
 * braces go by position: blur, cut, noise and seed, then across, along and lean. Fields left out
 * keep their defaults, so no row here is turned. The face names stand in the same unnamed
 * namespace as the table and are what its rows refer to.
 */
#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0000 to A0058 that no other glyph of the digest takes. Each was
// found by drawing the rules' own characters and their look-alikes (accented capitals, Cyrillic and other letters of
// like shape) in many faces and sizes, crisp or blurred and cut lighter or heavier, with noise, narrower, wider,
// shorter or leaning, and keeping each drawing that led a rule of this range down a way that no earlier glyph takes.
// The note names the rule and the functions of it where the new ways lie, or the shared function alone.

namespace Draveth::Testing {
namespace {

// BoundaryFonts.h has no entry for this face. The first row traces the whole path: "1" at 32.5,
// blurred by 1.4 and cut at 128, keeps its shape at {40, 40, 0}, and its name ends in ", size
// 32.5, A0001". The row tags this regular face as Bold, since the font type is taken from the row
// and never read from the file.
constexpr const char* LiberationSerif = "liberation2/LiberationSerif-Regular.ttf";
// Hides the NimbusSans of BoundaryFonts.h, but only inside this unnamed namespace. In a table
// moved out into Draveth::Testing, a bare NimbusSans would find both and fail to compile as
// ambiguous; the same holds for the other names declared in both places.
constexpr const char* NimbusSans = "../opentype/urw-base35/NimbusSans-Regular.otf";
// Differs in case from OCRB in BoundaryFonts.h, so it hides nothing, though both hold the same
// path. Its one row leans by 6 fortieths, or 0.15.
constexpr const char* OcrB = "../opentype/ocr-b/OCRB.otf";
constexpr const char* EBGaramond = "../opentype/ebgaramond/EBGaramond12-Regular.otf";
// Its row is stretched to 48 fortieths across and 40 along: 48 / 40 = 1.2 times as wide, at the
// same height.
constexpr const char* ClearSans = "clear-sans/ClearSans-Regular.ttf";
constexpr const char* C059 = "../opentype/urw-base35/C059-Roman.otf";
// Row "1" at 14.5 fills all four fields of the first brace: blur 0.5, cut 128, noise 60, seed
// 1004144. Rows with noise write out their seed, which is part of what was found; another number
// there makes it another row.
constexpr const char* CaladeaBold = "crosextra/Caladea-Bold.ttf";
constexpr const char* DejaVuSansBold = "dejavu/DejaVuSans-Bold.ttf";
constexpr const char* UrwGothic = "../opentype/urw-base35/URWGothic-Book.otf";
constexpr const char* NimbusSansNarrow = "../opentype/urw-base35/NimbusSansNarrow-Regular.otf";
constexpr const char* LiberationSerifBold = "liberation2/LiberationSerif-Bold.ttf";
// The note of its row names two functions after one rule. Notes are plain text that nothing here
// parses; they go whole into the sample's name.
constexpr const char* ComputerModernSerif = "cmu/cmunrm.ttf";
// Its "B" at 29.0 changes the height alone: 46 / 40 = 1.15 times as tall at the same width.
constexpr const char* LiberationMono = "liberation2/LiberationMono-Regular.ttf";
constexpr const char* CarlitoItalic = "crosextra/Carlito-Italic.ttf";
// "З" at 11.0 is named ", size 11.0", as the format always prints one decimal. The sizes of the
// table go in half steps, so that loses nothing.
constexpr const char* FreeSans = "../opentype/freefont/FreeSans.otf";
// The face slants by itself and a row's lean comes on top: "з" at 19.5 adds 6 fortieths, while "ȝ"
// at 16.0 adds none and keeps the slant of the face.
constexpr const char* LiberationSerifItalic = "liberation2/LiberationSerif-Italic.ttf";
// Its letter "б" takes two bytes in UTF-8. Row texts are read as UTF-8, so this source must be
// saved and compiled as such.
constexpr const char* DejaVuSans = "dejavu/DejaVuSans.ttf";
constexpr const char* P052 = "../opentype/urw-base35/P052-Roman.otf";
// Two of its rows draw "б" half a step apart, crisp at 38.0 and blurred by 1.4 at 38.5, and their
// notes name different functions of A0013.
constexpr const char* NimbusMonoPS = "../opentype/urw-base35/NimbusMonoPS-Regular.otf";
// "Ȝ" stands here twice with the same note, at 27.5 in its own width and at 38.5 widened to 1.2.
// An equal note does not make a row a duplicate, because one function can hold several ways.
constexpr const char* LiberationSans = "liberation2/LiberationSans-Regular.ttf";
constexpr const char* Andika = "andika/Andika-Regular.ttf";
// A blur of 0.0 leaves the drawing crisp, yet the cut is still given, 128 here, as the greys of
// the letter's edges have to become black or white.
constexpr const char* CharisBold = "charis/CharisSIL-Bold.ttf";
constexpr const char* Vollkorn = "vollkorn/Vollkorn-Regular.ttf";
constexpr const char* Cardo = "cardo/Cardo104s.ttf";
constexpr const char* Lato = "lato/Lato-Regular.ttf";
// The size counts before reshaping: "3" is rendered at 58.0 and then narrowed to 36 / 40 = 0.9,
// and its name still says size 58.0.
constexpr const char* BookmanLight = "../opentype/urw-base35/URWBookman-Light.otf";
// A lean below zero goes the other way: "3" at 29.0 has -4 fortieths, or -0.1.
constexpr const char* CourierPrime = "../opentype/courier-prime/Courier Prime.otf";
// Its one row leans by 9 fortieths, or 0.225, and no row of the table leans further.
constexpr const char* LatoBlack = "lato/Lato-Black.ttf";
// "6" at 34.5 gets its noise first and is then widened to 52 / 40 = 1.3, so the specks are
// stretched along with the letter.
constexpr const char* DejaVuSerifBold = "dejavu/DejaVuSerif-Bold.ttf";
constexpr const char* Carlito = "crosextra/Carlito-Regular.ttf";
// "6" is kept at 24.5 with a lean of 9 and at 26.5 with a lean of 4, both for TestSmallLoop.
constexpr const char* CourierPrimeBold = "../opentype/courier-prime/Courier Prime Bold.otf";
constexpr const char* Charis = "charis/CharisSIL-Regular.ttf";
constexpr const char* OpenSansBold = "open-sans/OpenSans-Bold.ttf";
constexpr const char* CharisItalic = "charis/CharisSIL-Italic.ttf";
constexpr const char* NotoSansBold = "noto/NotoSans-Bold.ttf";
// Gentium in BoundaryFonts.h holds the same path under another name, so a moved file has to be
// changed in both places.
constexpr const char* GentiumPlus = "gentiumplus/GentiumPlus-Regular.ttf";
constexpr const char* LiberationSansItalic = "liberation2/LiberationSans-Italic.ttf";
// The note of its row is a rule alone, "A0036", with no function after it; "FitBowl", on a row of
// DejaVuSansBold, is the opposite case.
constexpr const char* DejaVuSansExtraLight = "dejavu/DejaVuSans-ExtraLight.ttf";
constexpr const char* OpenSansLight = "open-sans/OpenSans-Light.ttf";
// Its row narrows "ʒ" to 30 / 40 = 0.75, the least width in the table.
constexpr const char* DejaVuSerif = "dejavu/DejaVuSerif.ttf";
constexpr const char* BookmanDemi = "../opentype/urw-base35/URWBookman-Demi.otf";
constexpr const char* NimbusSansBold = "../opentype/urw-base35/NimbusSans-Bold.otf";
constexpr const char* VollkornBold = "vollkorn/Vollkorn-Bold.ttf";
constexpr const char* LiberationSansBold = "liberation2/LiberationSans-Bold.ttf";
constexpr const char* Caladea = "crosextra/Caladea-Regular.ttf";
// The path of LinLibertineR in BoundaryFonts.h. Its "8" is flattened to 30 / 40 = 0.75 of its
// height and keeps its width.
constexpr const char* LinuxLibertine = "../opentype/linux-libertine/LinLibertine_R.otf";
// The path of LinLibertineRB in BoundaryFonts.h. The row tags this bold face as Normal.
constexpr const char* LinuxLibertineBold = "../opentype/linux-libertine/LinLibertine_RB.otf";
constexpr const char* Essays1743 = "essays1743/Essays1743.ttf";
// Drawn at 11.0, the smallest size in the table, which "З" in FreeSans shares.
constexpr const char* InterBold = "../opentype/inter/Inter-Bold.otf";
constexpr const char* Universalis = "adf/UniversalisADFStd-Regular.otf";

// clang-format off
constexpr CBoundaryRow Rows[] = {
    {"1", LiberationSerif, 32.5, {1.4, 128}, {40, 40, 0}, u"Bold", "A0001"},
    {"1", NimbusSans, 16.5, {0.0, 128}, {40, 40, 6}, u"Normal", "A0014 in TestEnds"},
    {"1", OcrB, 45.5, {0.0, 128}, {40, 40, 6}, u"Bold", "A0001"},
    {"3", EBGaramond, 19.0, {0.0, 128}, {40, 40, 0}, u"Normal", "A0010 in TestLikeSizes"},
    {"3", ClearSans, 54.5, {1.0, 175}, {48, 40, 0}, u"Normal", "A0010 in HasLongCurledArms"},
    {"4", C059, 19.5, {1.4, 128}, {40, 40, 0}, u"Normal", "A0001 in TestRightStick"},
    {"4", CaladeaBold, 32.0, {1.0, 175}, {40, 40, 6}, u"Bold", "A0011 in TestStem"},
    {"5", DejaVuSansBold, 22.5, {1.4, 128}, {48, 40, 0}, u"Normal", "A0012 in TestBowl"},
    {"5", C059, 23.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0012 in TestPlaceOfStrokes"},
    {"6", LiberationSerif, 23.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0013 in DecideWithoutHole"},
    {"6", UrwGothic, 14.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0013 in TestBay"},
    {"6", UrwGothic, 23.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0013 in TestTipOfHook"},
    {"6", NimbusSansNarrow, 38.5, {1.0, 175}, {48, 40, 0}, u"Bold", "A0013 in TestWallsOfLoop"},
    {"8", DejaVuSansBold, 22.5, {1.4, 128}, {48, 40, 0}, u"Normal", "A0015 in TestWaist"},
    {"8", DejaVuSansBold, 38.0, {1.4, 128}, {48, 40, 0}, u"Bold", "A0015 in TestBoldLoops"},
    {"9", LiberationSerifBold, 14.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0016 in TestLeftOfLoop"},
    {"9", ComputerModernSerif, 38.5, {0.0, 128}, {40, 40, 6}, u"Normal", "A0010 in JudgeBowls, TestBulges"},
    {"D", LiberationMono, 32.0, {1.4, 128}, {48, 40, 0}, u"Bold", "A0058 in TestBowlSides"},
    {"I", CarlitoItalic, 14.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0000 in TestStraightness"},
    {"S", DejaVuSansBold, 22.5, {1.4, 128}, {48, 40, 0}, u"Normal", "A0012 in TestPlaceOfStrokes"},
    {"S", DejaVuSansBold, 54.0, {1.0, 175}, {40, 40, 6}, u"Normal", "A0012 in TestPlaceOfStrokes"},
    {"ß", LiberationSerif, 45.0, {1.4, 128}, {48, 40, 0}, u"Bold", "A0036 in FindLowerBowl"},
    {"З", FreeSans, 11.0, {0.0, 128}, {40, 40, 0}, u"Normal", "A0010 in TestBulges"},
    {"з", LiberationSerifItalic, 19.5, {0.0, 128}, {40, 40, 6}, u"Italic", "A0010 in TestNotch"},
    {"з", UrwGothic, 14.0, {0.0, 128}, {40, 40, 6}, u"Normal", "A0014 in TestLeftOfLeg"},
    {"б", DejaVuSans, 19.0, {0.0, 128}, {40, 40, 0}, u"Normal", "A0013 in TestTopOfHook"},
    {"б", NimbusSans, 32.0, {1.4, 128}, {48, 40, 0}, u"Normal", "A0013 in TestTipOfHook"},
    {"б", P052, 54.5, {0.0, 128}, {40, 40, 6}, u"Normal", "A0013 in TestTipOfHook"},
    {"б", UrwGothic, 38.0, {1.0, 175}, {40, 40, 6}, u"Normal", "A0013 in TestPlaceOfHole"},
    {"б", NimbusMonoPS, 38.0, {0.0, 128}, {40, 40, 0}, u"Bold", "A0013 in TestTopOfHook"},
    {"б", NimbusMonoPS, 38.5, {1.4, 128}, {40, 40, 0}, u"Typewriter", "A0013 in TestPlaceOfHole"},
    {"Č", FreeSans, 27.0, {1.4, 128}, {48, 40, 0}, u"Normal", "A0050 in IsRestNegligible, TestBeak"},
    {"Ç", LiberationSans, 27.5, {1.4, 128}, {40, 40, 0}, u"Normal", "A0013 in TestLeftSideAndBottom"},
    {"Ç", Andika, 19.5, {0.0, 128}, {40, 40, 6}, u"Normal", "A0011 in TestProngs"},
    {"G", DejaVuSansBold, 16.5, {1.4, 128}, {40, 40, 0}, u"Bold", "A0050 in TestArcExtent"},
    {"ł", LiberationSerifItalic, 19.5, {0.0, 128}, {40, 40, 6}, u"Italic", "A0014 in TestLeg"},
    {"Ь", LiberationMono, 45.5, {0.0, 128}, {40, 40, 6}, u"Bold", "A0013 in TestBay"},
    {"Ǯ", DejaVuSansBold, 23.0, {1.0, 175}, {48, 40, 0}, u"Bold", "A0012 in FindStem"},
    {"ɜ", CharisBold, 19.0, {0.0, 128}, {40, 40, 0}, u"Bold", "A0010 in TestLikeSizes"},
    {"¢", LiberationMono, 32.5, {1.0, 175}, {48, 40, 0}, u"Normal", "A0013 in TestShoulder"},
    {"¢", Cardo, 32.0, {1.4, 128}, {48, 40, 0}, u"Normal", "A0013 in TestPlaceOfHole"},
    {"¢", Lato, 38.5, {0.0, 128}, {40, 40, 6}, u"Normal", "A0011 in TestProngs"},
    {"Ƨ", LiberationSans, 32.5, {0.0, 128}, {40, 40, 6}, u"Normal", "A0009 in TestArch"},
    {"ʒ", FreeSans, 27.0, {1.4, 128}, {48, 40, 0}, u"Normal", "A0010 in TestLikeSizes"},
    {"Ȝ", LiberationSans, 27.5, {1.4, 128}, {40, 40, 0}, u"Normal", "A0010 in JudgeRoundTop"},
    {"Ȝ", LiberationSans, 38.5, {1.0, 175}, {48, 40, 0}, u"Normal", "A0010 in JudgeRoundTop"},
    {"Ȝ", LiberationMono, 16.5, {0.0, 128}, {40, 40, 6}, u"Bold", "A0010 in TestBulges"},
    {"ȝ", LiberationSerifItalic, 16.0, {0.0, 128}, {40, 40, 0}, u"Bold", "A0014 in TestLegUnderRoundedCorner"},
    {"1", CaladeaBold, 14.5, {0.5, 128, 60, 1004144}, {40, 40, 4}, u"Bold", "A0014 in TestLeftOfLeg"},
    {"1", Vollkorn, 49.5, {0.5, 128, 60, 1004307}, {44, 40, 0}, u"Normal", "A0012 in TestColumn"},
    {"2", CaladeaBold, 15.0, {0.8, 110}, {44, 40, 0}, u"Bold", "A0009 in TestNotZigzag"},
    {"3", BookmanLight, 58.0, {0.5, 128, 60, 1009104}, {36, 40, 0}, u"Normal", "A0010 in TestBaysAroundNotch"},
    {"3", CourierPrime, 29.0, {0.8, 110}, {40, 40, -4}, u"Typewriter", "A0010 in TestBulges"},
    {"4", LatoBlack, 17.5, {1.2, 160}, {40, 40, 9}, u"Bold", "A0013 in TestPlaceOfHole"},
    {"5", DejaVuSansBold, 14.5, {0.8, 110}, {40, 40, 4}, u"Bold", "A0012 in TestBowl"},
    {"5", P052, 24.0, {0.5, 128, 60, 1014584}, {30, 40, 0}, u"Normal", "A0012 in TestTail"},
    {"6", NimbusSans, 21.0, {0.5, 128, 60, 1017267}, {36, 40, 0}, u"Normal", "A0013 in TestLeftSideAndBottom"},
    {"6", DejaVuSerifBold, 34.5, {0.5, 128, 60, 1018245}, {52, 40, 0}, u"Bold", "A0013 in TestWallsOfLoop"},
    {"6", Carlito, 24.5, {0.5, 128, 60, 1019205}, {40, 40, 9}, u"Normal", "A0013 in TestWallsOfLoop"},
    {"6", CourierPrimeBold, 24.5, {0.8, 110}, {40, 40, 9}, u"Typewriter", "A0013 in TestSmallLoop"},
    {"7", NimbusMonoPS, 58.5, {0.5, 128, 60, 1020327}, {30, 40, 0}, u"Typewriter", "A0014 in TestLowerHalf"},
    {"8", LiberationSans, 20.5, {0.8, 110}, {40, 46, 0}, u"Normal", "A0015 in TestWalls"},
    {"8", LiberationSans, 24.0, {0.0, 128}, {52, 40, 0}, u"Normal", "A0015 in TestCorners"},
    {"8", DejaVuSansBold, 17.5, {0.8, 110}, {40, 30, 0}, u"Italic", "A0015 in TestWaist"},
    {"8", Charis, 18.0, {0.0, 128}, {52, 40, 0}, u"Normal", "A0015 in TestCorners"},
    {"8", OpenSansBold, 12.0, {0.5, 128, 60, 1023324}, {40, 40, -4}, u"Bold", "A0015 in TestCorners"},
    {"8", CaladeaBold, 20.5, {0.8, 110}, {44, 40, 0}, u"Bold", "A0015 in TestCorners"},
    {"8", CharisItalic, 17.5, {0.0, 128}, {40, 40, 9}, u"Italic", "A0015 in TestProportions"},
    {"8", NotoSansBold, 18.0, {0.5, 128, 60, 1024567}, {52, 40, 0}, u"Bold", "A0015 in TestWalls"},
    {"9", LiberationSerifBold, 21.0, {0.8, 110}, {36, 40, 5}, u"Italic", "A0016 in TestLeftOfLoop"},
    {"9", Andika, 14.5, {0.8, 110}, {36, 40, 5}, u"Normal", "A0016 in TestLeftOfLoop"},
    {"9", P052, 14.5, {0.0, 128}, {40, 40, 4}, u"Normal", "A0011 in JudgeFork"},
    {"9", UrwGothic, 34.5, {1.2, 160}, {52, 40, 0}, u"Normal", "A0016 in TestCorners"},
    {"9", NimbusSansNarrow, 18.0, {0.8, 110}, {52, 40, 0}, u"Bold", "A0016 in TestHole"},
    {"9", GentiumPlus, 24.5, {0.0, 128}, {40, 40, 9}, u"Normal", "A0016 in TestBay"},
    {"B", LiberationMono, 29.0, {0.5, 128, 60, 1030605}, {40, 46, 0}, u"Italic", "A0015 in TestWaist"},
    {"B", NimbusSans, 17.5, {0.0, 128}, {40, 30, 0}, u"Normal", "A0036 in TestLowerBowl"},
    {"I", NimbusMonoPS, 58.5, {0.8, 190}, {40, 40, -4}, u"Bold", "A0012 in TestStemWithoutSpur"},
    {"Z", NotoSansBold, 12.0, {0.5, 128, 60, 1049504}, {40, 40, -4}, u"Bold", "A0009 in TestNotZigzag"},
    {"S", CourierPrimeBold, 12.5, {0.5, 128, 60, 1052587}, {40, 40, 9}, u"Typewriter", "A0015 in TestProportions"},
    {"з", CarlitoItalic, 24.0, {0.8, 110}, {52, 40, 0}, u"Italic", "A0001 in TestUpperArc"},
    {"З", NimbusSansNarrow, 15.0, {0.5, 128, 60, 1056285}, {44, 40, 0}, u"Normal", "A0011 in TestProngs"},
    {"З", CharisItalic, 12.0, {0.8, 110}, {40, 40, -4}, u"Italic", "A0009 in TestArch"},
    {"Б", LiberationSansItalic, 49.5, {0.5, 128, 60, 1062827}, {44, 40, 0}, u"Italic", "A0013 in TestBendOfHook"},
    {"ß", DejaVuSansExtraLight, 28.5, {0.8, 110}, {36, 40, 0}, u"Normal", "A0036"},
    {"ß", OpenSansLight, 29.0, {0.5, 128, 60, 1066027}, {40, 40, -4}, u"Normal", "A0013 in TestLeftSideAndBottom"},
    {"Ç", CarlitoItalic, 34.0, {0.5, 128, 60, 1067744}, {40, 40, 9}, u"Italic", "A0012 in FindStem"},
    {"Ą", OpenSansLight, 28.5, {0.5, 128, 60, 1079886}, {36, 40, 0}, u"Normal", "A0010 in TestBulges"},
    {"ʒ", DejaVuSerif, 18.0, {0.8, 110}, {30, 40, 0}, u"Normal", "A0010 in JudgeRoundTop"},
    {"2", CourierPrimeBold, 11.5, {0.5, 128, 60, 3005459}, {40, 40, 9}, u"Typewriter", "A0010 in OpenLowerBowl"},
    {"3", BookmanDemi, 19.0, {0.8, 110}, {40, 46, 0}, u"Bold", "A0010 in TestLikeSizes"},
    {"5", DejaVuSansBold, 15.5, {0.8, 110}, {36, 40, 5}, u"Bold", "A0012 in TestBowl"},
    {"5", NimbusSansBold, 13.0, {0.5, 128, 60, 3013116}, {40, 46, 0}, u"Bold", "A0012 in TestTail"},
    {"6", CourierPrimeBold, 26.5, {0.8, 110}, {40, 40, 4}, u"Typewriter", "A0013 in TestSmallLoop"},
    {"8", UrwGothic, 31.0, {0.0, 128}, {30, 40, 0}, u"Bold", "A0015 in TestCorners"},
    {"8", CourierPrime, 11.5, {0.0, 128}, {36, 40, 5}, u"Typewriter", "A0015 in TestProportions"},
    {"9", LiberationMono, 19.0, {0.5, 128, 60, 3022279}, {52, 40, 0}, u"Typewriter", "A0016 in TestCorners"},
    {"9", VollkornBold, 16.0, {0.0, 128}, {40, 40, -4}, u"Normal", "A0016 in TestLeftOfLoop"},
    {"З", GentiumPlus, 22.0, {0.5, 128, 60, 3040056}, {36, 40, 0}, u"Normal", "A0001 in HasBulgingHead"},
    {"Ȝ", LiberationSansBold, 52.5, {1.2, 160}, {40, 40, 4}, u"Bold", "A0010 in JudgeRoundTop"},
    {"ȝ", LiberationSerifBold, 44.0, {1.2, 160}, {52, 40, 0}, u"Bold", "A0010 in JudgeRoundTop"},
    {"Ь", DejaVuSansBold, 52.5, {0.8, 110}, {40, 40, 4}, u"Bold", "FitBowl"},
    {"4", Caladea, 21.5, {0.5, 128, 60, 4010842}, {40, 40, -4}, u"Normal", "A0011 in TestStem"},
    {"8", DejaVuSansBold, 13.0, {0.5, 128, 60, 4019717}, {40, 40, -4}, u"Bold", "A0015 in Decide, TestBoldLoops"},
    {"8", DejaVuSansBold, 18.5, {0.5, 128, 60, 4019727}, {40, 30, 0}, u"Bold", "A0015 in TestBoldLoops"},
    {"8", NimbusSansNarrow, 21.5, {0.8, 110}, {40, 40, -4}, u"Normal", "A0015 in TestWalls"},
    {"8", LinuxLibertine, 18.5, {0.5, 128, 60, 4020387}, {40, 30, 0}, u"Normal", "A0009 in JudgeBack"},
    {"б", NimbusMonoPS, 35.5, {0.5, 128, 60, 4045262}, {30, 40, 0}, u"Typewriter", "A0012 in TestPlaceOfStrokes"},
    {"G", LiberationSerifItalic, 60.5, {0.0, 128}, {40, 40, 4}, u"Italic", "A0013 in FindSides"},
    {"5", Essays1743, 30.0, {0.8, 110}, {40, 40, 9}, u"Normal", "A0012 in TestMouth, Decide"},
    {"9", InterBold, 11.0, {0.8, 110}, {40, 40, 9}, u"Bold", "A0016 in TestBay"},
    {"9", Universalis, 21.5, {0.0, 128}, {40, 40, -4}, u"Normal", "A0016 in TestLeftOfLoop"},
    {"6", LinuxLibertineBold, 21.5, {0.5, 128, 60, 6026548}, {52, 40, 0}, u"Normal", "A0013 in DecideWithoutHole"},
};
// clang-format on

}  // namespace

// Renders the whole table anew at each call. The array turns into a span that carries its own
// length, so a new row needs no count to be changed. Samples come out in row order: a row put in
// the middle shifts every sample after it, while one added at the end leaves the earlier places as
// they are.
CGlyphBatch OutcomeGlyphsA0000To0058() {
    // Only the first-level rules read these, so the differential ones are spared them.
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryRows(Rows)};
}

}  // namespace Draveth::Testing
