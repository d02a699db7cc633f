#include "classify/user/PatternFileReader.h"

#include "classify/patterns/PatternFile.h"
#include "classify/user/PatternFileFormat.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Rounding.h"

namespace Draveth {
namespace {

using namespace UserPatternFile;
using Cvx::MessageAnswer;
using Cvx::MessageButtons;

constexpr Cvx::CMessage ConfirmRecover{"MSG_DV_USER_PATTERN_CONFIRM_RECOVER"};
constexpr Cvx::CMessage RecoveredUnattended{"MSG_DV_USER_PATTERN_RECOVERED_UNATTENDED"};
constexpr Cvx::CMessage ContainsCorruptedItems{"MSG_DV_USER_PATTERN_CONTAINS_CORRUPTED_ITEMS"};
constexpr Cvx::CMessage ContainsInvalidSymbols{"MSG_DV_USER_PATTERN_CONTAINS_INVALID_SYMBOLS"};
constexpr Cvx::CMessage GraphemesLimitExceeded{"MSG_DV_USER_PATTERN_GRAPHEMES_LIMIT_EXCEEDED"};
constexpr Cvx::CMessage HasIncompatibleFormat{"MSG_DV_USER_PATTERN_HAS_INCOMPATIBLE_FORMAT"};

constexpr CLetterSet SpecialLetters = "UNKNOWN CARRY SPACE NewLine LTR RTL"_letters;

/// The numbers of a training item, not yet checked.
struct CItemWords {
    uint32_t scriptPosition = 0;
    uint32_t translationTable = 0;
    uint32_t styleFlags = 0;
    uint32_t caseClass = 0;

    bool IsValid() const {
        return scriptPosition < std::size(ScriptPositions) && translationTable <= 1 &&
               caseClass <= static_cast<uint32_t>(VariantCase::Title);
    }
};

CItemWords ReadItemWords(Cvx::CArchive& archive, int subVersion) {
    if (subVersion >= UnpackedItem)
        return {archive.Read<uint32_t>(), archive.Read<uint32_t>(), archive.Read<uint32_t>(), archive.Read<uint32_t>()};
    const auto packed = archive.Read<uint32_t>();
    CItemWords words{.scriptPosition = (packed >> 4) & 15, .caseClass = packed & 15};
    if (subVersion >= TableAndItalic) {
        words.translationTable = (packed >> 8) & 15;
        words.styleFlags = ((packed >> 12) & 3) != 0 ? RVS_Italic : 0;
    }
    return words;
}

Grapheme StickOfCase(VariantCase letterCase) {
    return letterCase == VariantCase::Small     ? GraphemeSmallL
           : letterCase == VariantCase::Capital ? GraphemeCapitalI
                                                : GraphemeStick;
}

// The grid map's small-capitals mode passes over only the strings that hold small letters, and its ordinary mode only
// those for small capitals alone, so a string counts where either mode holds it: a record of "A" for the "a" that it
// stands for in small capitals keeps "A". No string is passed over in both modes, as the table never flags one so.
// That is the grid map's own account of its two modes; the file's account sums the map up as passing over the small
// capitals' strings in both, which would make "A" of such a record a user grapheme of its own for "a".
bool Translates(const CGridMap& map, Grapheme grapheme, LetterView letters) {
    return map.HasTranslation(grapheme, letters, true) || map.HasTranslation(grapheme, letters, false);
}

Grapheme FindUserGrapheme(const CGridMap& map, LetterView letters) {
    const CGridSet& valid = ValidGraphemes();
    for (Grapheme grapheme = valid.Next(FirstUserGrapheme - 1); grapheme >= 0; grapheme = valid.Next(grapheme))
        if (Translates(map, grapheme, letters))
            return grapheme;
    return 0;
}

/// Whether a conversion may build a raster of this size. Its rows must be narrower than 32767 cells, since only such
/// rows are sure to be rebuilt within the entries' 16 bits. Its size comes from the stored margins' ratio, not from
/// the file (a stored width of 1 with a margin of 5000 makes one of 400000 columns), so its entries are held to 2^22,
/// 8 MB and twice that in counts while it is converted, over 600 times the largest raster that a page gives a pattern
/// (112 by 56 cells), unless the stored raster had as many: then no more than the file gave.
/// That also keeps them countable in an int. The width is bounded first, so that the product holds in 64 bits for any
/// margins that a conversion gives.
bool IsConvertible(int64_t fullWidth, int64_t fullHeight, const CBalanceRaster& stored) {
    constexpr int64_t MostEntries = int64_t{1} << 22;
    return fullWidth < CBalanceRaster::StepTotalLimit &&
           (fullWidth + 1) * fullHeight <= std::max(MostEntries, std::ssize(stored.Entries()));
}

}  // namespace

CPatternFileReader::CPatternFileReader(Cvx::CArchive& archive) : archive(archive) {
    const auto magic = archive.Read<uint32_t>();
    const auto version = archive.Read<int32_t>();
    archive.ReadBytes(sizeof(int32_t));
    recordCount = archive.Read<int32_t>();
    subVersion = archive.Read<int32_t>();
    archive.ReadBytes(3 * sizeof(int32_t));
    Cvx::CheckOrThrow(magic == Magic && recordCount >= 0, ERR_DV_USER_PATTERN_IS_CORRUPTED, archive.Name());
    Cvx::CheckOrThrow(version == Version && subVersion <= Current, ERR_DV_USER_PATTERN_HAS_INCOMPATIBLE_VERSION,
                      archive.Name());
    if (subVersion >= UnpackedItem)
        archive.ReadString();
}

std::unique_ptr<CCachePattern> CPatternFileReader::ReadPattern(uint32_t serial) {
    std::optional<CStoredItem> stored = ReadItem();
    CPatternGeometry geometry = ReadGeometry();
    const auto sampleCount = archive.Read<int32_t>(), score = archive.Read<int32_t>();
    // Sizes, bases and sample counts beyond any page's are kept as stored; the comparisons and conversions that
    // multiply them are made to hold them.
    const bool isValid = CheckGeometry(geometry, sampleCount, score);
    CBalanceRaster raster = ReadRaster(geometry, sampleCount);
    const bool isIntact = isValid && CheckIntact(raster.HasPossibleSteps());
    if (!stored || !isIntact || !ConvertGeometry(geometry, raster))
        return nullptr;
    return std::make_unique<CCachePattern>(serial, std::move(stored->item), stored->caseClass, geometry,
                                           std::move(raster), score);
}

std::optional<CPatternFileReader::CStoredItem> CPatternFileReader::ReadItem() {
    CTrainingItem item;
    item.grapheme = archive.Read<Grapheme>();
    if (item.grapheme == 0 || subVersion >= LettersForAll)
        item.letters = ReadLetters();
    const CItemWords words = ReadItemWords(archive, subVersion);
    if (!CheckIntact(words.IsValid()))
        return std::nullopt;
    item.scriptPosition = ScriptPositions[words.scriptPosition];
    item.translationTable = static_cast<int>(words.translationTable);
    item.styleFlags = words.styleFlags;
    const auto caseClass = static_cast<VariantCase>(words.caseClass);
    if (subVersion == First && (item.grapheme == GraphemeSmallL || item.grapheme == GraphemeCapitalI))
        item.grapheme = StickOfCase(caseClass);
    if (!ResolveGrapheme(item))
        return std::nullopt;
    return CStoredItem{std::move(item), caseClass};
}

// Empty unless all are letters that a pattern can stand for.
CLetterString CPatternFileReader::ReadLetters() {
    const int count = archive.Read<uint8_t>();
    if (count == NoLetters)
        return {};
    const std::vector<Letter> codes = archive.ReadArray<Letter>(count);
    const bool areUsable = std::ranges::all_of(
        codes, [](Letter code) { return code != 0 && Tongara::IsValidLetter(code) && !SpecialLetters.Has(code); });
    return areUsable ? CLetterString(LetterView(codes.data(), codes.size())) : CLetterString();
}

// Keeps a standard grapheme that suits the letters; otherwise finds or makes a user grapheme for them. A grapheme
// suits only letters that it is read as in its own right: the writer names a grapheme's letters from these readings,
// and a shape that a pattern was taught for letters it merely resembles, as "C" resembles "e", is the user's own.
bool CPatternFileReader::ResolveGrapheme(CTrainingItem& item) {
    // The table's grid map is its primary one: the map that the grapheme chooser gives first, and the one of the user
    // graphemes.
    const CGridMap& map = PrimaryGridMaps(item.translationTable);
    if (IsStandardGrapheme(item.grapheme) && item.grapheme != GraphemeNewLine && item.grapheme != GraphemeUnknown &&
        (item.letters.empty() || Translates(map, item.grapheme, item.letters)))
        return true;
    if (item.letters.empty()) {
        if (IsFirstTime(Trouble::InvalidSymbols))
            Cvx::MessageBox(ContainsInvalidSymbols.Text());
        item.letters = CLetterString(std::string_view("? ? ?"));
    }
    item.grapheme = FindUserGrapheme(map, item.letters);
    if (item.grapheme == 0)
        item.grapheme = AddUserGrapheme(item.letters, item.translationTable);
    // No code for the letters, for want of a free one or of room in the maps for so many letters: the record is left
    // out alone, and the set stays as saved.
    if (item.grapheme == 0 && IsFirstTime(Trouble::GraphemesLimit))
        Cvx::MessageBox(GraphemesLimitExceeded.Text());
    return item.grapheme != 0;
}

CPatternGeometry CPatternFileReader::ReadGeometry() {
    const auto next = [this] { return archive.Read<int32_t>(); };
    return {
        .image = {next(), next(), next()}, .scaled = {next(), next(), next()}, .marginX = next(), .marginY = next()};
}

bool CPatternFileReader::CheckGeometry(const CPatternGeometry& geometry, int sampleCount, int score) {
    // Without its size there is no telling where the next record starts.
    archive.Check(geometry.scaled.width >= 1 && geometry.scaled.height >= 1 && geometry.marginX >= 0 &&
                  geometry.marginY >= 0);
    const int64_t width = geometry.scaled.width + 2 * int64_t{geometry.marginX};
    const int64_t height = geometry.scaled.height + 2 * int64_t{geometry.marginY};
    // A raster's cells are counted in 32 bits: one of 2^31 cells or more (46,341 by 46,341, gigabytes of the file
    // alone) cannot be held, and its record is read as the damaged end of the file.
    archive.Check(width < INT32_MAX / height);
    return CheckIntact(geometry.image.width >= geometry.scaled.width &&
                       geometry.image.height >= geometry.scaled.height && geometry.marginX >= 1 &&
                       geometry.marginY >= 1 && sampleCount >= 1 && score >= 0);
}

CBalanceRaster CPatternFileReader::ReadRaster(const CPatternGeometry& geometry, int sampleCount) {
    const int width = geometry.FullWidth(), height = geometry.FullHeight();
    return {width, height, sampleCount, archive.ReadArray<int16_t>((int64_t{width} + 1) * height)};
}

// Brings a pattern that was stored under other size limits to the present ones.
bool CPatternFileReader::ConvertGeometry(CPatternGeometry& geometry, CBalanceRaster& raster) {
    const CSampleSize stored = geometry.scaled, wanted = geometry.image.Scaled();
    // Kept at its sizes, a raster of any cell count and row width is kept: it takes no more memory than the file gave
    // it, and its entries are within 16 bits as stored. A row too wide to be mirrored within them is refused only
    // when the pattern is changed to the other table.
    if (wanted.width == stored.width && wanted.height == stored.height)
        return true;
    if (IsFirstTime(Trouble::OtherGeometry) &&
        Cvx::MessageBox(HasIncompatibleFormat.Text(), MessageButtons::OkCancel, MessageAnswer::Ok) != MessageAnswer::Ok)
        Cvx::ThrowUserException();
    // In 64 bits: a stored margin of 26843546 times a new width of 80 would overflow an int.
    const auto convert = [](int margin, int newSize, int oldSize) {
        return std::max<int64_t>(Cvx::RoundDiv(int64_t{margin} * newSize, oldSize), 1);
    };
    const int64_t marginX = convert(geometry.marginX, wanted.width, stored.width);
    const int64_t marginY = convert(geometry.marginY, wanted.height, stored.height);
    if (!CheckIntact(IsConvertible(wanted.width + 2 * marginX, wanted.height + 2 * marginY, raster)))
        return false;
    geometry.marginX = static_cast<int>(marginX);
    geometry.marginY = static_cast<int>(marginY);
    geometry.scaled = wanted;
    std::optional<CBalanceRaster> converted =
        CBalanceRaster::FromGreyImage(raster.ToGreyImage().Resize(geometry.FullWidth(), geometry.FullHeight()));
    // Too many cells for even one sample: the record is dropped, as a conversion that fails drops it, under the
    // question already asked about converting the set, with no message of damage.
    if (!converted)
        return false;
    raster = *std::move(converted);
    return true;
}

bool CPatternFileReader::HasChangedRecords() const {
    return troubles.HasAny({Trouble::OtherGeometry, Trouble::InvalidSymbols, Trouble::CorruptedItems});
}

bool CPatternFileReader::HasResolutions() const {
    return subVersion >= ResolutionList;
}

int32_t CPatternFileReader::ReadResolutionCount() {
    const int32_t count = archive.Read<int32_t>();
    archive.Check(count >= 0);
    return count;
}

int32_t CPatternFileReader::ReadResolution() {
    const int32_t resolution = archive.Read<int32_t>();
    // Only positive resolutions and the mark -1 are ever written; any other value is damage, refused like a bad count.
    archive.Check(resolution > 0 || resolution == -1);
    return resolution;
}

void CPatternFileReader::ConfirmRecovery(const Cvx::CException& failure, int recordsRead) {
    Cvx::Warning(failure);
    const std::string read = std::to_string(recordsRead), count = std::to_string(recordCount);
    // Damage in the first record leaves nothing to go on with: the load is cancelled, and nobody is asked, whether or
    // not anybody could answer. The warning above has named the file as damaged.
    if (recordsRead == 0 && recordCount > 0)
        Cvx::ThrowUserException();
    // Where nobody can answer whether to go on, what was read is kept and nobody is asked: the set knows that it lost
    // records, a save over the file waits for someone to agree to lose them, and the file's owner names it as damaged
    // once the pages are read.
    if (!Cvx::CanAsk())
        Cvx::Warning(RecoveredUnattended.Text(archive.Name(), read, count));
    else if (Cvx::MessageBox(ConfirmRecover.Text(archive.Name(), read, count), Cvx::MessageIcon::Exclamation,
                             MessageButtons::YesNo, MessageAnswer::Yes) != MessageAnswer::Yes)
        Cvx::ThrowUserException();
    troubles.Set(Trouble::Recovered);
}

bool CPatternFileReader::HasLostRecords() const {
    return troubles.HasAny({Trouble::CorruptedItems, Trouble::Recovered});
}

bool CPatternFileReader::IsFirstTime(Trouble trouble) {
    const bool isNew = !troubles.Has(trouble);
    troubles.Set(trouble);
    return isNew;
}

bool CPatternFileReader::CheckIntact(bool condition) {
    if (!condition && IsFirstTime(Trouble::CorruptedItems))
        Cvx::MessageBox(ContainsCorruptedItems.Text());
    return condition;
}

}  // namespace Draveth
