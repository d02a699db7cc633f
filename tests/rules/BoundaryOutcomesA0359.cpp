#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of the first-level rules A0359 to A0451 and those of module B that no other glyph of the
// digest takes. Each was found among renderings of the letters these rules look for, in the installed faces, at sizes
// in half pixels, blurred and cut at a grey, given noise, stretched or leant, and kept with a neighbour one step of
// size, cut, stretch or lean away on which the same rule no longer takes that branch.

namespace Draveth::Testing {
namespace {

constexpr const char* Caladea = "crosextra/Caladea-Regular.ttf";
constexpr const char* CaladeaBold = "crosextra/Caladea-Bold.ttf";
constexpr const char* Carlito = "crosextra/Carlito-Regular.ttf";
constexpr const char* CarlitoItalic = "crosextra/Carlito-Italic.ttf";
constexpr const char* CourierPrime = "../opentype/courier-prime/Courier Prime.otf";
constexpr const char* DejaVuSansBold = "dejavu/DejaVuSans-Bold.ttf";
constexpr const char* DejaVuSansCondensed = "dejavu/DejaVuSansCondensed.ttf";
constexpr const char* DejaVuSansExtraLight = "dejavu/DejaVuSans-ExtraLight.ttf";
constexpr const char* DejaVuSansMono = "dejavu/DejaVuSansMono.ttf";
constexpr const char* DejaVuSerif = "dejavu/DejaVuSerif.ttf";
constexpr const char* DejaVuSerifBold = "dejavu/DejaVuSerif-Bold.ttf";
constexpr const char* DejaVuSerifCondensed = "dejavu/DejaVuSerifCondensed.ttf";
constexpr const char* DejaVuSerifItalic = "dejavu/DejaVuSerif-Italic.ttf";
constexpr const char* EBGaramond12Italic = "../opentype/ebgaramond/EBGaramond12-Italic.otf";
constexpr const char* GentiumPlus = "gentiumplus/GentiumPlus-Regular.ttf";
constexpr const char* InterBlack = "../opentype/inter/Inter-Black.otf";
constexpr const char* InterThin = "../opentype/inter/Inter-Thin.otf";
constexpr const char* LatoBlack = "lato/Lato-Black.ttf";
constexpr const char* LatoLight = "lato/Lato-Light.ttf";
constexpr const char* LiberationMono = "liberation2/LiberationMono-Regular.ttf";
constexpr const char* LiberationSans = "liberation2/LiberationSans-Regular.ttf";
constexpr const char* LiberationSansBold = "liberation2/LiberationSans-Bold.ttf";
constexpr const char* LiberationSansItalic = "liberation2/LiberationSans-Italic.ttf";
constexpr const char* LiberationSerif = "liberation2/LiberationSerif-Regular.ttf";
constexpr const char* LiberationSerifBold = "liberation2/LiberationSerif-Bold.ttf";
constexpr const char* LiberationSerifItalic = "liberation2/LiberationSerif-Italic.ttf";
constexpr const char* LinBiolinumR = "../opentype/linux-libertine/LinBiolinum_R.otf";
constexpr const char* LinLibertineR = "../opentype/linux-libertine/LinLibertine_R.otf";
constexpr const char* LinLibertineRB = "../opentype/linux-libertine/LinLibertine_RB.otf";
constexpr const char* NotoSans = "noto/NotoSans-Regular.ttf";
constexpr const char* NotoSansBold = "noto/NotoSans-Bold.ttf";
constexpr const char* NotoSansItalic = "noto/NotoSans-Italic.ttf";
constexpr const char* NotoSerif = "noto/NotoSerif-Regular.ttf";
constexpr const char* NotoSerifItalic = "noto/NotoSerif-Italic.ttf";
constexpr const char* OCRB = "../opentype/ocr-b/OCRB.otf";
constexpr const char* OpenSans = "open-sans/OpenSans-Regular.ttf";
constexpr const char* OpenSansBold = "open-sans/OpenSans-Bold.ttf";
constexpr const char* OpenSansItalic = "open-sans/OpenSans-Italic.ttf";
constexpr const char* OpenSansLight = "open-sans/OpenSans-Light.ttf";
constexpr const char* STIXGeneralItalic = "../opentype/stix/STIXGeneral-Italic.otf";

constexpr const char* EBGaramond12 = "../opentype/ebgaramond/EBGaramond12-Regular.otf";
constexpr const char* GentiumPlusItalic = "gentiumplus/GentiumPlus-Italic.ttf";
// clang-format off
constexpr CBoundaryRow Rows[] = {
    {"ı", DejaVuSansMono, 50.5, {0.6, 128, 40, 7934}, {40, 40, 6}, u"Typewriter", "where A0394 takes a branch no other glyph takes"},
    {"ı", DejaVuSansMono, 51.0, {0.6, 128, 40, 7934}, {40, 40, 6}, u"Typewriter", "a step away, where A0394 does not"},
    {"Ĩ", NotoSansBold, 18.0, {1.3, 128}, {40, 40, 0}, u"Bold", "where A0425 takes a branch no other glyph takes"},
    {"Ĩ", NotoSansBold, 18.5, {1.3, 128}, {40, 40, 0}, u"Bold", "a step away, where A0425 does not"},
    {"l", STIXGeneralItalic, 33.0, {1.0, 80}, {40, 40, -10}, u"Italic", "where A0425 and A0432 take a branch no other glyph takes"},
    {"l", STIXGeneralItalic, 34.0, {1.0, 80}, {40, 40, -10}, u"Italic", "a step away, where A0425 and A0432 do not"},
    {"ì", LiberationSerifBold, 20.5, {0.9, 150, 60, 5962}, {40, 40, 6}, u"Bold", "where A0432 takes a branch no other glyph takes"},
    {"ì", LiberationSerifBold, 21.0, {0.9, 150, 60, 5962}, {40, 40, 6}, u"Bold", "a step away, where A0432 does not"},
    {"k", Caladea, 30.5, {1.0, 190}, {40, 26, 0}, u"Normal", "where A0432 takes a branch no other glyph takes"},
    {"k", Caladea, 31.0, {1.0, 190}, {40, 26, 0}, u"Normal", "a step away, where A0432 does not"},
    {"1", DejaVuSansCondensed, 18.0, {0.7, 100}, {40, 40, 12}, u"Normal", "where A0394 takes a branch no other glyph takes"},
    {"1", DejaVuSansCondensed, 18.5, {0.7, 100}, {40, 40, 12}, u"Normal", "a step away, where A0394 does not"},
    {"j", LatoBlack, 26.5, {1.3, 128}, {40, 50, 0}, u"Bold", "where A0380 and A0381 take a branch no other glyph takes"},
    {"j", LatoBlack, 27.0, {1.3, 128}, {40, 50, 0}, u"Bold", "a step away, where A0380 and A0381 do not"},
    {"ȷ", DejaVuSansCondensed, 26.5, {1.0, 80}, {40, 40, 0}, u"Normal", "where A0425 takes a branch no other glyph takes"},
    {"ȷ", DejaVuSansCondensed, 27.5, {1.0, 80}, {40, 40, 0}, u"Normal", "a step away, where A0425 does not"},
    {"ŧ", NotoSerifItalic, 33.0, {0.0, 128}, {40, 26, 0}, u"Italic", "where A0420 takes a branch no other glyph takes"},
    {"ŧ", NotoSerifItalic, 32.5, {0.0, 128}, {40, 26, 0}, u"Italic", "a step away, where A0420 does not"},
    {"u", CarlitoItalic, 13.5, {0.0, 128}, {40, 40, -10}, u"Italic", "where A0451 takes a branch no other glyph takes"},
    {"u", CarlitoItalic, 14.0, {0.0, 128}, {40, 40, -10}, u"Italic", "a step away, where A0451 does not"},
    {"m", NotoSerifItalic, 50.0, {0.0, 128}, {40, 40, 0}, u"Italic", "where A0396 takes a branch no other glyph takes"},
    {"m", NotoSerifItalic, 50.5, {0.0, 128}, {40, 40, 0}, u"Italic", "a step away, where A0396 does not"},
    {"ė", NotoSansItalic, 13.5, {0.7, 100}, {48, 40, 0}, u"Italic", "where A0420 takes a branch no other glyph takes"},
    {"ė", NotoSansItalic, 14.0, {0.7, 100}, {48, 40, 0}, u"Italic", "a step away, where A0420 does not"},
    {"n", DejaVuSerif, 44.0, {0.6, 128, 40, 15679}, {48, 40, 0}, u"Normal", "where A0397 takes a branch no other glyph takes"},
    {"n", DejaVuSerif, 43.0, {0.6, 128, 40, 15679}, {48, 40, 0}, u"Normal", "a step away, where A0397 does not"},
    {"I", DejaVuSansBold, 30.0, {0.9, 150, 60, 37978}, {40, 40, -5}, u"Bold", "where A0394 and A0423 take a branch no other glyph takes"},
    {"I", DejaVuSansBold, 29.5, {0.9, 150, 60, 37978}, {40, 40, -5}, u"Bold", "a step away, where A0394 and A0423 do not"},
    {"r", LiberationMono, 30.0, {1.0, 80}, {40, 40, -10}, u"Typewriter", "where A0420 and A0423 take a branch no other glyph takes"},
    {"r", LiberationMono, 30.5, {1.0, 80}, {40, 40, -10}, u"Typewriter", "a step away, where A0420 and A0423 do not"},
    {"ı", DejaVuSerifCondensed, 33.0, {0.9, 150, 60, 263}, {40, 40, 0}, u"Printer", "where A0394 takes a branch no other glyph takes"},
    {"ı", DejaVuSerifCondensed, 33.5, {0.9, 150, 60, 263}, {40, 40, 0}, u"Printer", "a step away, where A0394 does not"},
    {"Ł", LatoLight, 20.5, {1.0, 80}, {40, 40, 0}, u"Normal", "where A0423 takes a branch no other glyph takes"},
    {"Ł", LatoLight, 21.0, {1.0, 80}, {40, 40, 0}, u"Normal", "a step away, where A0423 does not"},
    {"в", DejaVuSansExtraLight, 15.0, {0.7, 100}, {40, 50, 0}, u"Normal", "where A0420 takes a branch no other glyph takes"},
    {"в", DejaVuSansExtraLight, 15.5, {0.7, 100}, {40, 50, 0}, u"Normal", "a step away, where A0420 does not"},
    {"i", NotoSerif, 22.5, {0.0, 128}, {40, 40, 6}, u"Normal", "where A0381 takes a branch no other glyph takes"},
    {"i", NotoSerif, 24.0, {0.0, 128}, {40, 40, 6}, u"Normal", "a step away, where A0381 does not"},
    {"ı", Caladea, 50.0, {0.9, 150, 60, 11877}, {40, 40, 0}, u"Normal", "where A0394 takes a branch no other glyph takes"},
    {"ı", Caladea, 49.5, {0.9, 150, 60, 11877}, {40, 40, 0}, u"Normal", "a step away, where A0394 does not"},
    {"ł", DejaVuSansBold, 30.5, {1.3, 128}, {40, 40, 12}, u"Underline", "where A0423 takes a branch no other glyph takes"},
    {"ł", DejaVuSansBold, 30.0, {1.3, 128}, {40, 40, 12}, u"Underline", "a step away, where A0423 does not"},
    {"t", OpenSansLight, 9.0, {0.0, 128}, {40, 32, 0}, u"Normal", "where A0423 takes a branch no other glyph takes"},
    {"t", OpenSansLight, 8.5, {0.0, 128}, {40, 32, 0}, u"Normal", "a step away, where A0423 does not"},
    {"л", LatoBlack, 33.0, {0.0, 128}, {40, 40, -5}, u"Bold", "where A0429 takes a branch no other glyph takes"},
    {"л", LatoBlack, 33.5, {0.0, 128}, {40, 40, -5}, u"Bold", "a step away, where A0429 does not"},
    {"ŗ", NotoSans, 14.5, {1.0, 80}, {40, 32, 0}, u"Normal", "where A0420 takes a branch no other glyph takes"},
    {"ŗ", NotoSans, 15.0, {1.0, 80}, {40, 32, 0}, u"Normal", "a step away, where A0420 does not"},
    {"ĩ", DejaVuSansMono, 22.0, {1.3, 128}, {40, 40, 0}, u"Typewriter", "where A0394 takes a branch no other glyph takes"},
    {"ĩ", DejaVuSansMono, 22.5, {1.3, 128}, {40, 40, 0}, u"Typewriter", "a step away, where A0394 does not"},
    {"k", NotoSans, 14.5, {0.7, 100}, {40, 40, -5}, u"Normal", "where A0367 and A0382 take a branch no other glyph takes"},
    {"k", NotoSans, 15.0, {0.7, 100}, {40, 40, -5}, u"Normal", "a step away, where A0367 and A0382 do not"},
    {"1", OpenSansBold, 11.0, {0.0, 128}, {40, 40, 0}, u"Bold", "where A0394 takes a branch no other glyph takes"},
    {"1", OpenSansBold, 11.5, {0.0, 128}, {40, 40, 0}, u"Bold", "a step away, where A0394 does not"},
    {"ö", DejaVuSansBold, 18.0, {1.0, 190}, {40, 40, -5}, u"Bold", "where A0429 takes a branch no other glyph takes"},
    {"ö", DejaVuSansBold, 18.5, {1.0, 190}, {40, 40, -5}, u"Bold", "a step away, where A0429 does not"},
    {"ĺ", DejaVuSansMono, 26.5, {0.6, 128, 40, 34472}, {40, 40, 0}, u"Typewriter", "where A0432 takes a branch no other glyph takes"},
    {"ĺ", DejaVuSansMono, 27.0, {0.6, 128, 40, 34472}, {40, 40, 0}, u"Typewriter", "a step away, where A0432 does not"},
    {"I", CourierPrime, 11.5, {0.0, 128}, {40, 40, 0}, u"Typewriter", "where A0394 takes a branch no other glyph takes"},
    {"I", CourierPrime, 12.0, {0.0, 128}, {40, 40, 0}, u"Typewriter", "a step away, where A0394 does not"},
    {"П", LiberationSerif, 12.0, {0.0, 128}, {40, 40, -5}, u"Printer", "where A0429 takes a branch no other glyph takes"},
    {"П", LiberationSerif, 12.5, {0.0, 128}, {40, 40, -5}, u"Printer", "a step away, where A0429 does not"},
    {"i", CaladeaBold, 28.0, {0.0, 128}, {40, 40, 6}, u"Typewriter", "where A0380 takes a branch no other glyph takes"},
    {"i", CaladeaBold, 28.5, {0.0, 128}, {40, 40, 6}, u"Typewriter", "a step away, where A0380 does not"},
    {"ĺ", DejaVuSerifCondensed, 30.0, {1.2, 128, 90, 571}, {40, 40, 0}, u"Normal", "where A0380 takes a branch no other glyph takes"},
    {"ĺ", DejaVuSerifCondensed, 30.5, {1.2, 128, 90, 571}, {40, 40, 0}, u"Normal", "a step away, where A0380 does not"},
    {"1", InterBlack, 40.5, {1.2, 128, 90, 9185}, {40, 40, -10}, u"Bold", "where A0394 takes a branch no other glyph takes"},
    {"1", InterBlack, 41.0, {1.2, 128, 90, 9185}, {40, 40, -10}, u"Bold", "a step away, where A0394 does not"},
    {"ą", DejaVuSerifBold, 28.0, {1.6, 100}, {40, 26, 0}, u"Bold", "where A0410 takes a branch no other glyph takes"},
    {"ą", DejaVuSerifBold, 28.5, {1.6, 100}, {40, 26, 0}, u"Bold", "a step away, where A0410 does not"},
    {"ū", Carlito, 24.0, {1.6, 100}, {40, 40, -10}, u"Normal", "where A0451 takes a branch no other glyph takes"},
    {"ū", Carlito, 23.5, {1.6, 100}, {40, 40, -10}, u"Normal", "a step away, where A0451 does not"},
    {"ŷ", CaladeaBold, 13.0, {0.7, 100}, {34, 46, 8}, u"Bold", "where A0381 takes a branch no other glyph takes"},
    {"ŷ", CaladeaBold, 13.5, {0.7, 100}, {34, 46, 8}, u"Bold", "a step away, where A0381 does not"},
    {"ĵ", DejaVuSerifCondensed, 13.0, {0.0, 128}, {40, 26, 0}, u"Normal", "where A0423 takes a branch no other glyph takes"},
    {"ĵ", DejaVuSerifCondensed, 13.5, {0.0, 128}, {40, 26, 0}, u"Normal", "a step away, where A0423 does not"},
    {"ǩ", DejaVuSansExtraLight, 30.0, {1.0, 80}, {40, 40, -10}, u"Normal", "where A0382 takes a branch no other glyph takes"},
    {"ǩ", DejaVuSansExtraLight, 29.5, {1.0, 80}, {40, 40, -10}, u"Normal", "a step away, where A0382 does not"},
    {"m", OpenSansBold, 18.5, {0.6, 128, 40, 55246}, {34, 46, 8}, u"OCR_B", "where A0396 takes a branch no other glyph takes"},
    {"m", OpenSansBold, 19.0, {0.6, 128, 40, 55246}, {34, 46, 8}, u"OCR_B", "a step away, where A0396 does not"},
    {"ħ", LatoBlack, 11.0, {0.7, 100}, {54, 40, 0}, u"Bold", "where A0367 takes a branch no other glyph takes"},
    {"ħ", LatoBlack, 11.5, {0.7, 100}, {54, 40, 0}, u"Bold", "a step away, where A0367 does not"},
    {"m", NotoSerif, 14.5, {0.5, 60}, {28, 40, 0}, u"Normal", "where A0396 takes a branch no other glyph takes"},
    {"m", NotoSerif, 15.0, {0.5, 60}, {28, 40, 0}, u"Normal", "a step away, where A0396 does not"},
    {"U", OpenSansLight, 22.5, {0.0, 128}, {34, 46, 8}, u"Normal", "where A0432 takes a branch no other glyph takes"},
    {"U", OpenSansLight, 23.5, {0.0, 128}, {34, 46, 8}, u"Normal", "a step away, where A0432 does not"},
    {"y", GentiumPlus, 11.5, {0.0, 128}, {32, 40, 0}, u"Normal", "where A0381 takes a branch no other glyph takes"},
    {"y", GentiumPlus, 12.0, {0.0, 128}, {32, 40, 0}, u"Normal", "a step away, where A0381 does not"},
    {"ì", LiberationSerifItalic, 20.0, {1.0, 80}, {40, 32, 0}, u"Italic", "where A0380 takes a branch no other glyph takes"},
    {"ì", LiberationSerifItalic, 20.5, {1.0, 80}, {40, 32, 0}, u"Italic", "a step away, where A0380 does not"},
    {"ķ", CaladeaBold, 15.5, {1.0, 80}, {40, 40, -5}, u"Typewriter", "where A0432 takes a branch no other glyph takes"},
    {"ķ", CaladeaBold, 16.0, {1.0, 80}, {40, 40, -5}, u"Typewriter", "a step away, where A0432 does not"},
    {"i", OCRB, 56.0, {1.0, 190}, {40, 40, -5}, u"Bold", "where A0381 takes a branch no other glyph takes"},
    {"i", OCRB, 57.0, {1.0, 190}, {40, 40, -5}, u"Bold", "a step away, where A0381 does not"},
    {"g", NotoSansBold, 15.0, {1.3, 128}, {40, 40, 0}, u"Bold", "where A0410 takes a branch no other glyph takes"},
    {"g", NotoSansBold, 15.5, {1.3, 128}, {40, 40, 0}, u"Bold", "a step away, where A0410 does not"},
    {"m", LiberationSansBold, 50.0, {0.9, 150, 60, 2598}, {40, 40, 12}, u"Bold", "where A0396 takes a branch no other glyph takes"},
    {"m", LiberationSansBold, 50.5, {0.9, 150, 60, 2598}, {40, 40, 12}, u"Bold", "a step away, where A0396 does not"},
    {"a", LiberationSerif, 13.5, {0.0, 128}, {32, 40, 0}, u"Normal", "where A0380 takes a branch no other glyph takes"},
    {"a", LiberationSerif, 14.0, {0.0, 128}, {32, 40, 0}, u"Normal", "a step away, where A0380 does not"},
    {"k", DejaVuSerifCondensed, 26.0, {0.6, 128, 40, 3869}, {40, 50, 0}, u"Normal", "where A0382 takes a branch no other glyph takes"},
    {"k", DejaVuSerifCondensed, 26.5, {0.6, 128, 40, 3869}, {40, 50, 0}, u"Normal", "a step away, where A0382 does not"},
    {"k", Carlito, 26.5, {1.3, 128}, {40, 40, 0}, u"OCR_B", "where A0382 takes a branch no other glyph takes"},
    {"k", Carlito, 26.0, {1.3, 128}, {40, 40, 0}, u"OCR_B", "a step away, where A0382 does not"},
    {"п", Carlito, 15.5, {0.0, 128}, {40, 40, -5}, u"Normal", "where A0397 takes a branch no other glyph takes"},
    {"п", Carlito, 16.0, {0.0, 128}, {40, 40, -5}, u"Normal", "a step away, where A0397 does not"},
    {"k", Carlito, 22.5, {0.0, 128}, {40, 40, -5}, u"Normal", "where A0382 takes a branch no other glyph takes"},
    {"k", Carlito, 23.0, {0.0, 128}, {40, 40, -5}, u"Normal", "a step away, where A0382 does not"},
    {"t", LatoLight, 36.0, {0.7, 170}, {40, 40, 0}, u"Normal", "where A0423 takes a branch no other glyph takes"},
    {"t", LatoLight, 36.5, {0.7, 170}, {40, 40, 0}, u"Normal", "a step away, where A0423 does not"},
    {"L", DejaVuSerifItalic, 33.5, {1.0, 190}, {32, 40, 0}, u"Italic", "where A0433 takes a branch no other glyph takes"},
    {"L", DejaVuSerifItalic, 34.0, {1.0, 190}, {32, 40, 0}, u"Italic", "a step away, where A0433 does not"},
    {"1", OCRB, 14.0, {0.7, 100}, {40, 32, 0}, u"OCR_B", "where A0394 takes a branch no other glyph takes"},
    {"1", OCRB, 14.5, {0.7, 100}, {40, 32, 0}, u"OCR_B", "a step away, where A0394 does not"},
    {"1", LiberationSerifBold, 12.5, {0.6, 128, 40, 17776}, {40, 40, -5}, u"Bold", "where A0394 takes a branch no other glyph takes"},
    {"1", LiberationSerifBold, 13.0, {0.6, 128, 40, 17776}, {40, 40, -5}, u"Bold", "a step away, where A0394 does not"},
    {"g", CourierPrime, 10.5, {0.7, 100}, {40, 40, -5}, u"Typewriter", "where A0410 takes a branch no other glyph takes"},
    {"g", CourierPrime, 11.0, {0.7, 100}, {40, 40, -5}, u"Typewriter", "a step away, where A0410 does not"},
    {"л", DejaVuSansCondensed, 36.5, {0.7, 170}, {32, 40, 0}, u"Normal", "where A0397 takes a branch no other glyph takes"},
    {"л", DejaVuSansCondensed, 37.0, {0.7, 170}, {32, 40, 0}, u"Normal", "a step away, where A0397 does not"},
    {"ñ", LiberationSans, 56.0, {1.0, 80}, {40, 32, 0}, u"Normal", "where A0429 takes a branch no other glyph takes"},
    {"ñ", LiberationSans, 56.5, {1.0, 80}, {40, 32, 0}, u"Normal", "a step away, where A0429 does not"},
    {"ť", DejaVuSerifCondensed, 16.0, {0.0, 128}, {48, 40, 0}, u"Normal", "where A0380 takes a branch no other glyph takes"},
    {"ť", DejaVuSerifCondensed, 16.5, {0.0, 128}, {48, 40, 0}, u"Normal", "a step away, where A0380 does not"},
    {"ï", LatoBlack, 18.5, {1.0, 80}, {40, 50, 0}, u"Bold", "where A0425 takes a branch no other glyph takes"},
    {"ï", LatoBlack, 19.0, {1.0, 80}, {40, 50, 0}, u"Bold", "a step away, where A0425 does not"},
    {"7", LiberationSerifBold, 12.0, {1.0, 80}, {40, 40, 0}, u"Bold", "where A0423 takes a branch no other glyph takes"},
    {"7", LiberationSerifBold, 12.5, {1.0, 80}, {40, 40, 0}, u"Bold", "a step away, where A0423 does not"},
    {"n", CarlitoItalic, 50.0, {1.0, 190}, {40, 40, 0}, u"Printer", "where A0397 takes a branch no other glyph takes"},
    {"n", CarlitoItalic, 49.5, {1.0, 190}, {40, 40, 0}, u"Printer", "a step away, where A0397 does not"},
    {"п", LiberationSansBold, 44.5, {0.9, 150, 60, 30573}, {40, 40, 0}, u"Italic", "where A0429 takes a branch no other glyph takes"},
    {"п", LiberationSansBold, 45.0, {0.9, 150, 60, 30573}, {40, 40, 0}, u"Italic", "a step away, where A0429 does not"},
    {"k", NotoSerif, 22.0, {1.0, 80}, {40, 40, -5}, u"Normal", "where A0382 takes a branch no other glyph takes"},
    {"k", NotoSerif, 22.5, {1.0, 80}, {40, 40, -5}, u"Normal", "a step away, where A0382 does not"},
    {"ń", Caladea, 30.0, {1.0, 190}, {40, 40, 0}, u"OCR_B", "where A0397 takes a branch no other glyph takes"},
    {"ń", Caladea, 30.5, {1.0, 190}, {40, 40, 0}, u"OCR_B", "a step away, where A0397 does not"},
    {"k", CaladeaBold, 40.5, {1.0, 80}, {40, 40, 6}, u"Bold", "where A0382 takes a branch no other glyph takes"},
    {"k", CaladeaBold, 41.0, {1.0, 80}, {40, 40, 6}, u"Bold", "a step away, where A0382 does not"},
    {"q", LiberationSansItalic, 44.0, {0.7, 170}, {48, 40, 0}, u"Italic", "where A0410 takes a branch no other glyph takes"},
    {"q", LiberationSansItalic, 44.5, {0.7, 170}, {48, 40, 0}, u"Italic", "a step away, where A0410 does not"},
    {"q", CourierPrime, 12.0, {0.9, 150, 60, 48362}, {40, 40, 0}, u"Typewriter", "where A0410 takes a branch no other glyph takes"},
    {"q", CourierPrime, 12.5, {0.9, 150, 60, 48362}, {40, 40, 0}, u"Typewriter", "a step away, where A0410 does not"},
    {"g", DejaVuSansBold, 44.0, {0.7, 170}, {40, 40, 12}, u"Bold", "where A0359 takes a branch no other glyph takes"},
    {"g", DejaVuSansBold, 44.5, {0.7, 170}, {40, 40, 12}, u"Bold", "a step away, where A0359 does not"},
    {"ł", DejaVuSansBold, 33.5, {0.7, 170}, {40, 50, 0}, u"Bold", "where A0394 takes a branch no other glyph takes"},
    {"ł", DejaVuSansBold, 34.0, {0.7, 170}, {40, 50, 0}, u"Bold", "a step away, where A0394 does not"},
    {"k", LatoBlack, 30.5, {1.3, 128}, {40, 40, 0}, u"Bold", "where A0382 takes a branch no other glyph takes"},
    {"k", LatoBlack, 31.0, {1.3, 128}, {40, 40, 0}, u"Bold", "a step away, where A0382 does not"},
    {"n", DejaVuSansExtraLight, 33.0, {0.7, 170}, {40, 40, -5}, u"Normal", "where A0397 takes a branch no other glyph takes"},
    {"n", DejaVuSansExtraLight, 33.5, {0.7, 170}, {40, 40, -5}, u"Normal", "a step away, where A0397 does not"},
    {"ħ", InterBlack, 26.5, {1.6, 100}, {40, 40, -5}, u"Normal", "where A0367 takes a branch no other glyph takes"},
    {"ħ", InterBlack, 27.0, {1.6, 100}, {40, 40, -5}, u"Normal", "a step away, where A0367 does not"},
    {"l", LinLibertineRB, 44.0, {1.2, 128, 90, 1466}, {40, 26, 0}, u"Bold", "where A0394 takes a branch no other glyph takes"},
    {"l", LinLibertineRB, 44.5, {1.2, 128, 90, 1466}, {40, 26, 0}, u"Bold", "a step away, where A0394 does not"},
    {"ļ", InterThin, 15.5, {0.5, 60}, {54, 40, 0}, u"Normal", "where A0381 takes a branch no other glyph takes"},
    {"ļ", InterThin, 14.5, {0.5, 60}, {54, 40, 0}, u"Normal", "a step away, where A0381 does not"},
    {"k", CourierPrime, 40.5, {0.9, 150, 60, 4525}, {54, 40, 0}, u"Typewriter", "where A0382 takes a branch no other glyph takes"},
    {"k", CourierPrime, 41.0, {0.9, 150, 60, 4525}, {54, 40, 0}, u"Typewriter", "a step away, where A0382 does not"},
    {"m", LiberationSerifBold, 24.5, {0.0, 128}, {40, 40, 16}, u"Bold", "where A0429 takes a branch no other glyph takes"},
    {"m", LiberationSerifBold, 24.0, {0.0, 128}, {40, 40, 16}, u"Bold", "a step away, where A0429 does not"},
    {"ŋ", EBGaramond12Italic, 44.5, {0.0, 128}, {40, 40, -5}, u"Italic", "where A0422 takes a branch no other glyph takes"},
    {"ŋ", EBGaramond12Italic, 45.5, {0.0, 128}, {40, 40, -5}, u"Italic", "a step away, where A0422 does not"},
    {"ĥ", LinLibertineR, 50.0, {1.2, 128, 90, 7800}, {40, 60, 0}, u"Normal", "where A0367 takes a branch no other glyph takes"},
    {"ĥ", LinLibertineR, 50.5, {1.2, 128, 90, 7800}, {40, 60, 0}, u"Normal", "a step away, where A0367 does not"},
    {"ʒ", LiberationSansBold, 9.5, {0.0, 128}, {54, 40, 0}, u"Bold", "where A0359 takes a branch no other glyph takes"},
    {"ʒ", LiberationSansBold, 10.0, {0.0, 128}, {54, 40, 0}, u"Bold", "a step away, where A0359 does not"},
    {"ų", NotoSerif, 56.0, {0.6, 128, 40, 29711}, {40, 40, 16}, u"Normal", "where A0422 takes a branch no other glyph takes"},
    {"ų", NotoSerif, 56.5, {0.6, 128, 40, 29711}, {40, 40, 16}, u"Normal", "a step away, where A0422 does not"},
    {"k", STIXGeneralItalic, 28.5, {0.5, 210}, {40, 40, -10}, u"Italic", "where A0367 takes a branch no other glyph takes"},
    {"k", STIXGeneralItalic, 29.0, {0.5, 210}, {40, 40, -10}, u"Italic", "a step away, where A0367 does not"},
    {"1", DejaVuSerifCondensed, 26.5, {1.3, 128}, {40, 40, -10}, u"Normal", "where A0394 and A0432 take a branch no other glyph takes"},
    {"1", DejaVuSerifCondensed, 27.0, {1.3, 128}, {40, 40, -10}, u"Normal", "a step away, where A0394 and A0432 do not"},
    {"ħ", LiberationSerifItalic, 44.0, {0.6, 128, 40, 39392}, {32, 40, 0}, u"Italic", "where A0433 takes a branch no other glyph takes"},
    {"ħ", LiberationSerifItalic, 44.5, {0.6, 128, 40, 39392}, {32, 40, 0}, u"Italic", "a step away, where A0433 does not"},
    {"g", OpenSans, 13.0, {1.0, 80}, {34, 46, 8}, u"Normal", "where A0433 takes a branch no other glyph takes"},
    {"g", OpenSans, 14.0, {1.0, 80}, {34, 46, 8}, u"Normal", "a step away, where A0433 does not"},
    {"y", EBGaramond12Italic, 28.0, {0.0, 128}, {40, 40, -10}, u"Italic", "where A0422 takes a branch no other glyph takes"},
    {"y", EBGaramond12Italic, 27.5, {0.0, 128}, {40, 40, -10}, u"Italic", "a step away, where A0422 does not"},
    {"y", LinBiolinumR, 50.0, {1.2, 128, 90, 56863}, {40, 26, 0}, u"Normal", "where A0422 takes a branch no other glyph takes"},
    {"y", LinBiolinumR, 50.5, {1.2, 128, 90, 56863}, {40, 26, 0}, u"Normal", "a step away, where A0422 does not"},
    {"7", CarlitoItalic, 26.5, {1.3, 128}, {40, 26, 0}, u"Italic", "where A0420 takes a branch no other glyph takes"},
    {"7", CarlitoItalic, 27.0, {1.3, 128}, {40, 26, 0}, u"Italic", "a step away, where A0420 does not"},
    {"ŝ", CourierPrime, 50.5, {1.6, 150}, {40, 40, -10}, u"Bold", "where A0382 takes a branch no other glyph takes"},
    {"ŝ", CourierPrime, 51.0, {1.6, 150}, {40, 40, -10}, u"Bold", "a step away, where A0382 does not"},
    {"i", CaladeaBold, 24.5, {0.6, 128, 40, 82064}, {54, 40, 0}, u"Printer", "where A0380 takes a branch no other glyph takes"},
    {"i", CaladeaBold, 25.0, {0.6, 128, 40, 82064}, {54, 40, 0}, u"Printer", "a step away, where A0380 does not"},
    {"m", CourierPrime, 56.5, {1.2, 128, 90, 92221}, {40, 40, -10}, u"Typewriter", "where A0396 takes a branch no other glyph takes"},
    {"m", CourierPrime, 57.0, {1.2, 128, 90, 92221}, {40, 40, -10}, u"Typewriter", "a step away, where A0396 does not"},
    {"t", OpenSansItalic, 50.5, {0.0, 128}, {40, 26, 0}, u"Italic", "where A0420 takes a branch no other glyph takes"},
    {"t", OpenSansItalic, 51.0, {0.0, 128}, {40, 26, 0}, u"Italic", "a step away, where A0420 does not"},
    {"k", DejaVuSerif, 13.0, {0.5, 60}, {40, 26, 0}, u"Normal", "where A0382 takes a branch no other glyph takes"},
    {"k", DejaVuSerif, 13.5, {0.5, 60}, {40, 26, 0}, u"Normal", "a step away, where A0382 does not"},
    {"ẅ", DejaVuSansCondensed, 22.0, {1.6, 100}, {40, 60, 0}, u"Underline", "where A0397 takes a branch no other glyph takes"},
    {"ẅ", DejaVuSansCondensed, 22.5, {1.6, 100}, {40, 60, 0}, u"Underline", "a step away, where A0397 does not"},
    {"k", LiberationSerifBold, 26.5, {1.3, 128}, {40, 60, 0}, u"Bold", "where A0425 takes a branch no other glyph takes"},
    {"k", LiberationSerifBold, 27.0, {1.3, 128}, {40, 60, 0}, u"Bold", "a step away, where A0425 does not"},
    {"t", DejaVuSerifBold, 28.5, {0.0, 128}, {40, 40, -5}, u"Bold", "where A0432 takes a branch no other glyph takes"},
    {"t", DejaVuSerifBold, 29.0, {0.0, 128}, {40, 40, -5}, u"Bold", "a step away, where A0432 does not"},
    {"l", EBGaramond12, 36.0, {0.6, 128, 40, 2120}, {40, 40, 0}, u"Normal", "where A0394 takes a branch no other glyph takes"},
    {"l", EBGaramond12, 37.0, {0.6, 128, 40, 2120}, {40, 40, 0}, u"Normal", "a step away, where A0394 does not"},
    {"n", Carlito, 14.5, {0.7, 100}, {54, 40, 0}, u"Normal", "where A0397 takes a branch no other glyph takes"},
    {"n", Carlito, 15.0, {0.7, 100}, {54, 40, 0}, u"Normal", "a step away, where A0397 does not"},
    {"u", GentiumPlusItalic, 33.0, {0.7, 100}, {34, 46, 8}, u"Italic", "where A0451 takes a branch no other glyph takes"},
    {"u", GentiumPlusItalic, 32.5, {0.7, 100}, {34, 46, 8}, u"Italic", "a step away, where A0451 does not"},
    {"m", InterBlack, 50.5, {0.7, 100}, {54, 40, 0}, u"Bold", "where A0396 takes a branch no other glyph takes"},
    {"m", InterBlack, 52.0, {0.7, 100}, {54, 40, 0}, u"Bold", "a step away, where A0396 does not"},
};
// clang-format on

}  // namespace

CGlyphBatch OutcomeGlyphsA0359To0451() {
    return {.toEveryRule = {}, .toAllButDifferential = DrawBoundaryRows(Rows)};
}

}  // namespace Draveth::Testing
