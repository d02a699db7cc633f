/*
 * Recognises file paths and file names with backslashes, drive roots and known extensions. After
 * the base matching, MatchPath settles the root, narrows the names behind it and then adds a copy
 * of the variant for each known extension that fits. A variant survives only if its names are well
 * formed and it has a root or such an extension. The steps change the letters as they test them,
 * so their order decides how an ambiguous letter is read.
 */
#include "context/models/mixed/FilePathModel.h"

#include <algorithm>

#include "grapheme/letters/StandardLetters.h"

namespace Draveth {
namespace {

constexpr CLetterSet PathSeparatorLetters = ". \\"_letters;
// The zero ends the letter string.
constexpr Letter DriveSeparator[] = {LetterColon, LetterBackslash, 0};
constexpr std::u16string_view Extensions[] = {u".txt", u".log", u".htm", u".html", u".doc", u".xls", u".mdb", u".bmp",
                                              u".rtf", u".tif", u".gif", u".jpg",  u".cdr", u".pcx", u".tex", u".eps",
                                              u".ps",  u".pdf", u".exe", u".dll",  u".ini", u".dat", u".avi", u".wav",
                                              u".wri", u".bin", u".zip", u".bat",  u".cmd"};

constexpr int MinPathLength = 5;
// In percent.
constexpr int DriveAllowance = 30;
// Added on top of the drive's share: a copy of "C:\A.TXT" read with its extension gains 30 + 20 =
// 50.
constexpr int ExtensionAllowance = 20;

/// Makes the position that letter if it can be.
bool Take(CContextVariant& variant, int index, Letter letter) {
    if (!variant.HasCandidate(index, letter))
        return false;
    variant.SetLetterChar(index, letter);
    return true;
}

/// Settles the root and returns its length; 0 when there is none.
int TakeRoot(CContextVariant& variant) {
    // The root is 2 long for "\\", 1 for "\" and 3 for "C:\". The drive is tested in full before a
    // letter is changed, so a failed test leaves the variant untouched. MatchPath has already
    // ensured a body of five letters, enough for these reads.
    const int start = variant.bodyStart;
    if (Take(variant, start, LetterBackslash))
        return Take(variant, start + 1, LetterBackslash) ? 2 : 1;
    if (!variant.HasCandidateInSet(start, LatinLetters) || !variant.CanRead(start + 1, DriveSeparator))
        return 0;
    variant.KeepLettersInSet(start, LatinLetters);
    variant.SetLettersText(start + 1, DriveSeparator);
    variant.lengthAllowance += DriveAllowance;
    return 3;
}

// Accepts a name in [from, to) that neither begins nor ends with a full stop and has no two in a
// row. The range must not be empty, as both ends are read.
bool IsFileName(const CContextVariant& variant, int from, int to) {
    const auto isDot = [&](int i) { return variant.HasCandidate(i, LetterPeriod); };
    return !isDot(from) && !isDot(to - 1) && !AnyIndex(from, to - 1, [&](int i) { return isDot(i) && isDot(i + 1); });
}

/// Narrows all that follows the root.
bool TakeNames(CContextVariant& variant, int start) {
    CVX_ASSERT(variant.bodyStart <= start && start <= variant.bodyEnd);
    int dotsInRow = 0, separators = 0, nameStart = start;
    for (int i = start; i < variant.bodyEnd; i++) {
        // The order of the tests is the order of preference: full stop, then backslash, then a
        // name letter. Two stops in a row may pass here, as in "..\A", but three reject the path.
        if (Take(variant, i, LetterPeriod)) {
            if (++dotsInRow == 3)
                return false;
            continue;
        }
        dotsInRow = 0;
        if (Take(variant, i, LetterBackslash)) {
            // A separator straight after the root would leave an empty name.
            if (i == start)
                return false;
            separators++;
            nameStart = i + 1;
        } else if (!variant.KeepLettersInSet(i, LatinDigitsUnderscoreLetters)) {
            return false;
        }
    }
    // A path that ends in a separator has no file name to check and is refused if that separator
    // is the only one after the root: "C:\AB\" fails, "C:\A\B\" passes. Otherwise the last name
    // must pass IsFileName.
    return nameStart == variant.bodyEnd ? separators != 1 : IsFileName(variant, nameStart, variant.bodyEnd);
}

}  // namespace

CFilePathModel::CFilePathModel(CContextAnalizer& analizer) : CModel(analizer, nullptr, 0) {
    RegisterModelClass(ModelClass::FilePath);
}

// Lengths above 6 share the last entry: 3 gives 30, and both 6 and 9 give 40. The length must not
// be negative.
int CFilePathModel::GetLengthAllowancePercent(int length, bool) const {
    static constexpr int ByLength[] = {0, 0, 10, 30, 30, 40, 40};
    return ByLength[std::min(length, 6)];
}

bool CFilePathModel::PrepareLetterSets() {
    if (!HasLatinLanguage())
        return false;
    // Must be set before the extensions are built, as their capital forms are made for this
    // language.
    language = GetDefaultEnglish();
    ignoresMiddleDotRule = true;
    FillBaseLetterSets();
    letterSets(WordPart::Body) |= LatinDigitsUnderscoreLetters | PathSeparatorLetters | CLetterSet{LetterColon};
    // A full stop among the name letters would never reach the tests of dots.
    CVX_ASSERT(!LatinDigitsUnderscoreLetters.Has(LetterPeriod));
    for (std::u16string_view text : Extensions) {
        const CLetterString extension = CLetterString::FromUnicodeText(text);
        // With small letters throughout, the capital form differs from the original, so both are
        // worth storing. A mixed form such as ".Txt" is not among them.
        CVX_ASSERT(std::ranges::all_of(extension.substr(1),
                                       [](Letter letter) { return Tongara::LinguisticSmallLetters.Has(letter); }));
        extensions.push_back(extension);
        extensions.push_back(extension.LinguisticUpperCase(language));
    }
    return CModel::PrepareLetterSets();
}

bool CFilePathModel::CanMatch(const CContextVariant& variant) const {
    // Counts all letters, punctuation around the body included; MatchPath applies the same minimum
    // to the body alone.
    return variant.LetterCount() >= MinPathLength &&
           variant.HasLetterInSet(0, variant.LetterCount(), PathSeparatorLetters) && CModel::CanMatch(variant);
}

void CFilePathModel::MatchWord(CVariantList& list) {
    CModel::MatchWord(list);
    // The predicate does more than test: it narrows the variant and may insert copies in front of
    // it while the list is being filtered.
    list.DeleteIf([&](CContextVariant& variant) { return !MatchPath(variant); });
}

void CFilePathModel::MarkApostropheVariants() {
    MarkDotVariants(variants);
    CModel::MarkApostropheVariants();
}

bool CFilePathModel::MatchPath(CContextVariant& variant) const {
    if (variant.BodyLength() < MinPathLength)
        return false;
    const int rootLength = TakeRoot(variant);
    if (!TakeNames(variant, variant.bodyStart + rootLength))
        return false;
    // Only the variant itself is capped; the copies that end in a known extension are not.
    const bool hasExtension = AddExtensionReadings(variant);
    variant.shortestPiece = std::min(variant.shortestPiece, 4);
    // Copies exist only when an extension was found, so a rejected variant leaves none behind.
    return hasExtension || rootLength > 0;
}

/// Puts a copy in front of the variant for each known extension that it can end in; false when there is none.
bool CFilePathModel::AddExtensionReadings(CContextVariant& variant) const {
    bool isFound = false;
    for (const CLetterString& extension : extensions) {
        // Negative or too early for a body shorter than the extension, hence the test against
        // bodyStart before anything is read.
        const int start = variant.bodyEnd - extension.Length();
        if (start >= variant.bodyStart && variant.CanRead(start, extension)) {
            CContextVariant& copy = InsertCopyBefore(variant);
            copy.SetLettersText(start, extension);
            copy.lengthAllowance += ExtensionAllowance;
            isFound = true;
        }
    }
    return isFound;
}

}  // namespace Draveth
