/*
 * Gives each face file a name that rows of glyphs can use in place of its path. The paths are
 * relative, so whoever opens a face has to join them to the TrueType folder first. Those that
 * begin with "../opentype/" step out of that folder into its sibling. As inline constants they are
 * one object across all sources that include them, and a source may still declare the same name in
 * an unnamed namespace of its own, which then hides the one here.
 */
#pragma once

// The installed faces the boundary tables draw in, as paths under the system's TrueType fonts folder.

namespace Draveth::Testing {

// With no "../" in front, the file lies in a subfolder of the TrueType folder itself.
inline constexpr const char* Andika = "andika/Andika-Regular.ttf";
// The leading ".." climbs out of the TrueType folder, so the path only works if the opentype
// folder stands beside it.
inline constexpr const char* BookmanDemi = "../opentype/urw-base35/URWBookman-Demi.otf";
inline constexpr const char* BookmanLight = "../opentype/urw-base35/URWBookman-Light.otf";
inline constexpr const char* C059 = "../opentype/urw-base35/C059-Roman.otf";
inline constexpr const char* Caladea = "crosextra/Caladea-Regular.ttf";
inline constexpr const char* CaladeaBold = "crosextra/Caladea-Bold.ttf";
inline constexpr const char* Cardo = "cardo/Cardo104s.ttf";
inline constexpr const char* Carlito = "crosextra/Carlito-Regular.ttf";
inline constexpr const char* CarlitoItalic = "crosextra/Carlito-Italic.ttf";
inline constexpr const char* Charis = "charis/CharisSIL-Regular.ttf";
inline constexpr const char* CharisBold = "charis/CharisSIL-Bold.ttf";
inline constexpr const char* CharisItalic = "charis/CharisSIL-Italic.ttf";
inline constexpr const char* ClearSans = "clear-sans/ClearSans-Regular.ttf";
inline constexpr const char* ComputerModernSerif = "cmu/cmunrm.ttf";
// The spaces belong to the file name. A file of rows can hold such a path as it is, since its
// fields are parted by tabs alone.
inline constexpr const char* CourierPrime = "../opentype/courier-prime/Courier Prime.otf";
inline constexpr const char* CourierPrimeBold = "../opentype/courier-prime/Courier Prime Bold.otf";
inline constexpr const char* DejaVuSans = "dejavu/DejaVuSans.ttf";
inline constexpr const char* DejaVuSansCondensed = "dejavu/DejaVuSansCondensed.ttf";
inline constexpr const char* DejaVuSansExtraLight = "dejavu/DejaVuSans-ExtraLight.ttf";
inline constexpr const char* DejaVuSansMono = "dejavu/DejaVuSansMono.ttf";
inline constexpr const char* DejaVuSerifBold = "dejavu/DejaVuSerif-Bold.ttf";
inline constexpr const char* DejaVuSerifCondensed = "dejavu/DejaVuSerifCondensed.ttf";
inline constexpr const char* DejaVuSerifItalic = "dejavu/DejaVuSerif-Italic.ttf";
// Opens the file marked 12, as EBGaramond12Italic does, though only that name says so.
inline constexpr const char* EBGaramond = "../opentype/ebgaramond/EBGaramond12-Regular.otf";
inline constexpr const char* EBGaramond12Italic = "../opentype/ebgaramond/EBGaramond12-Italic.otf";
inline constexpr const char* Essays1743 = "essays1743/Essays1743.ttf";
inline constexpr const char* FreeSans = "../opentype/freefont/FreeSans.otf";
// Opens GentiumPlus-Regular.ttf, the file that the table of outcomes for A0000 to A0058 calls
// GentiumPlus.
inline constexpr const char* Gentium = "gentiumplus/GentiumPlus-Regular.ttf";
inline constexpr const char* GentiumPlusItalic = "gentiumplus/GentiumPlus-Italic.ttf";
inline constexpr const char* InterBlack = "../opentype/inter/Inter-Black.otf";
inline constexpr const char* InterBold = "../opentype/inter/Inter-Bold.otf";
inline constexpr const char* InterThin = "../opentype/inter/Inter-Thin.otf";
inline constexpr const char* Lato = "lato/Lato-Regular.ttf";
inline constexpr const char* LatoBlack = "lato/Lato-Black.ttf";
inline constexpr const char* LatoLight = "lato/Lato-Light.ttf";
inline constexpr const char* LiberationSansBold = "liberation2/LiberationSans-Bold.ttf";
// A slanted face has its own outlines, whereas the lean of a CReshaping is applied to a sample
// already drawn.
inline constexpr const char* LiberationSansItalic = "liberation2/LiberationSans-Italic.ttf";
inline constexpr const char* LinBiolinumR = "../opentype/linux-libertine/LinBiolinum_R.otf";
inline constexpr const char* LinLibertineR = "../opentype/linux-libertine/LinLibertine_R.otf";
inline constexpr const char* LinLibertineRB = "../opentype/linux-libertine/LinLibertine_RB.otf";
inline constexpr const char* NimbusMonoPS = "../opentype/urw-base35/NimbusMonoPS-Regular.otf";
// The outcomes table for A0000 to A0058 declares this name again with the same path, so a change
// here does not reach its rows.
inline constexpr const char* NimbusSans = "../opentype/urw-base35/NimbusSans-Regular.otf";
inline constexpr const char* NimbusSansBold = "../opentype/urw-base35/NimbusSans-Bold.otf";
inline constexpr const char* NimbusSansNarrow = "../opentype/urw-base35/NimbusSansNarrow-Regular.otf";
inline constexpr const char* NotoSans = "noto/NotoSans-Regular.ttf";
inline constexpr const char* NotoSansBold = "noto/NotoSans-Bold.ttf";
inline constexpr const char* NotoSansItalic = "noto/NotoSans-Italic.ttf";
inline constexpr const char* NotoSerif = "noto/NotoSerif-Regular.ttf";
inline constexpr const char* NotoSerifItalic = "noto/NotoSerif-Italic.ttf";
inline constexpr const char* OCRB = "../opentype/ocr-b/OCRB.otf";
inline constexpr const char* OpenSans = "open-sans/OpenSans-Regular.ttf";
inline constexpr const char* OpenSansBold = "open-sans/OpenSans-Bold.ttf";
inline constexpr const char* OpenSansItalic = "open-sans/OpenSans-Italic.ttf";
inline constexpr const char* OpenSansLight = "open-sans/OpenSans-Light.ttf";
inline constexpr const char* P052 = "../opentype/urw-base35/P052-Roman.otf";
inline constexpr const char* PTF55F = "paratype/PTF55F.ttf";
inline constexpr const char* STIXGeneralItalic = "../opentype/stix/STIXGeneral-Italic.otf";
// An .otf file that is kept under the TrueType folder: the folder, not the suffix, decides whether
// a path needs "../opentype/".
inline constexpr const char* Universalis = "adf/UniversalisADFStd-Regular.otf";
inline constexpr const char* UrwGothic = "../opentype/urw-base35/URWGothic-Book.otf";
inline constexpr const char* Vollkorn = "vollkorn/Vollkorn-Regular.ttf";
inline constexpr const char* VollkornBold = "vollkorn/Vollkorn-Bold.ttf";

}  // namespace Draveth::Testing
