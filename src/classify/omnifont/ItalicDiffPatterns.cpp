/*
 * Keeps one linear test for each grapheme and scores a variant with the test of its grapheme.
 * Records come from a file or from a larger set, and both ways end in Assign, which sorts them,
 * keeps the last of each grapheme and builds the index that Compare looks up. Records and index
 * belong together: a change to the records without a new index would make Compare score with the
 * wrong test.
 */
#include "classify/omnifont/ItalicDiffPatterns.h"

#include <algorithm>

#include "classify/patterns/PatternFile.h"
#include "classify/patterns/PatternList.h"
#include "classify/patterns/PatternsManager.h"
#include "classify/patterns/RecVariant.h"
#include "image/rle/RleImage.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

namespace {

constexpr uint32_t Magic = 0x53B47;
constexpr int32_t Version = 1;

// No selection at all means that every grapheme is wanted.
bool IsSelected(Grapheme grapheme, const CPatternList* selection) {
    return selection == nullptr || selection->GetGraphemeState(grapheme) != GraphemeSelection::None;
}

/// Returns the number of records.
int32_t ReadHeader(Cvx::CArchive& archive) {
    const uint32_t magic = archive.Read<uint32_t>();
    const int32_t version = archive.Read<int32_t>();
    const int32_t featureLayout = archive.Read<int32_t>();
    const int32_t recordCount = archive.Read<int32_t>();
    archive.ReadBytes(4);
    const int32_t requiredRevision = archive.Read<int32_t>();
    archive.ReadBytes(16);
    // The magic number is tested first, so a file of another kind is reported as corrupted and not
    // as merely incompatible.
    CheckNotCorrupted(archive, magic == Magic && recordCount >= 0);
    // Weights are matched to omnifont features by position, so a file with another feature layout
    // cannot be used.
    CheckCompatible(archive, version == Version && requiredRevision <= 0 && featureLayout == OmnifontFeatureLayout);
    return recordCount;
}

}  // namespace

CItalicDiffFile ReadItalicDiffFile(const std::string& fileName, const CPatternList* selection) {
    Cvx::CArchive archive = Cvx::CArchive::FromFile(fileName);
    const int32_t recordCount = ReadHeader(archive);
    // The value is not used, but it has to be read to reach the first record.
    archive.Read<int32_t>();  // The total number of terms.
    CItalicDiffFile contents;
    for (int32_t left = recordCount; left > 0; left--) {
        CItalicDiffPattern record;
        record.ReadBody(archive);
        record.grapheme = archive.Read<int16_t>();
        // The terms are read even for a record that is dropped below, because their number varies
        // and the next record starts right after them.
        record.ReadTerms(archive);
        if (!IsValidGrapheme(record.grapheme) || !IsSelected(record.grapheme, selection))
            continue;
        contents.patterns.push_back(std::move(record));
    }
    // Only the last record of a standard grapheme is ever scored. Scoring divides by its divisor and evaluates its
    // features, so one that is enabled with a divisor below 1 or a feature of no known kind is refused here, with
    // its file, rather than when first asked. Earlier records of a grapheme and records of user graphemes are kept as
    // they stand.
    for (auto record = contents.patterns.begin(); record != contents.patterns.end(); ++record) {
        // Looks ahead for the same grapheme, in step with Assign, which keeps the last one. For
        // graphemes 5, 3, 5 the first record is passed over and the other two are checked.
        const auto isLater = [&](const CItalicDiffPattern& later) { return later.grapheme == record->grapheme; };
        if (!IsUserGrapheme(record->grapheme) && std::none_of(record + 1, contents.patterns.end(), isLater))
            CheckNotCorrupted(archive, record->IsValid());
    }
    return contents;
}

void WriteItalicDiffFile(const std::string& fileName, const CItalicDiffFile& contents) {
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(fileName);
    archive.Write<uint32_t>(Magic);
    archive.Write<int32_t>(Version);
    archive.Write<int32_t>(OmnifontFeatureLayout);
    archive.Write<int32_t>(static_cast<int32_t>(contents.patterns.size()));
    // Covers the 4 skipped bytes, the 4 of the required revision and the 16 skipped after it. The
    // revision thus reads back as 0, which ReadHeader accepts.
    WriteZeros(archive, 24);
    archive.Write<int32_t>(CountTerms(contents.patterns));
    for (const CItalicDiffPattern& record : contents.patterns) {
        record.WriteBody(archive);
        // The grapheme stands between body and terms, where ReadItalicDiffFile expects it.
        archive.Write<int16_t>(record.grapheme);
        record.WriteTerms(archive);
    }
    archive.SaveToFile(fileName);
}

std::unique_ptr<CPatterns> CreateItalicDiffPatterns(std::u16string_view, const std::string& fileName,
                                                    const CPatternList* selection) {
    return std::make_unique<CItalicDiffPatterns>(ReadItalicDiffFile(fileName, selection));
}

CItalicDiffPatterns::CItalicDiffPatterns(CItalicDiffFile contents) {
    Assign(std::move(contents));
}

void CItalicDiffPatterns::Assign(CItalicDiffFile contents) {
    // The sort must be stable: records of one grapheme stay in file order, and that order decides
    // which of them survives below.
    std::ranges::stable_sort(contents.patterns, {}, &CItalicDiffPattern::grapheme);
    records.clear();
    for (CItalicDiffPattern& record : contents.patterns) {
        // A later record replaces the earlier one: (5, a), (3, b), (5, c) ends as (3, b), (5, c).
        if (!records.empty() && records.back().grapheme == record.grapheme)
            records.pop_back();
        records.push_back(std::move(record));
    }
    // Records of user graphemes come last; they are kept and counted among the graphemes, but never scored.
    const auto standard = std::ranges::partition_point(
        records, [](const CItalicDiffPattern& record) { return !IsUserGrapheme(record.grapheme); });
    // The indexed range starts at the first record, so positions in the index are also positions
    // in records, as Compare uses them.
    index = CGraphemeIndex(std::ranges::subrange(records.begin(), standard),
                           [](const CItalicDiffPattern& record) { return record.grapheme; });
}

void CItalicDiffPatterns::Load(const std::string& fileName, const CPatternList* selection) {
    Assign(ReadItalicDiffFile(fileName, selection));
}

std::unique_ptr<CPatterns> CItalicDiffPatterns::CreateSubset(const CPatternList* selection) const {
    CItalicDiffFile subset;
    std::ranges::copy_if(records, std::back_inserter(subset.patterns),
                         [&](const CItalicDiffPattern& record) { return IsSelected(record.grapheme, selection); });
    // The constructor runs Assign again, which gives the subset an index for its own, shifted
    // positions.
    return std::make_unique<CItalicDiffPatterns>(std::move(subset));
}

void CItalicDiffPatterns::GetGraphemes(CGridSet& graphemes) const {
    // Whatever the caller's set held before is dropped, not added to.
    graphemes.Empty();
    for (const CItalicDiffPattern& record : records)
        graphemes.Add(record.grapheme);
}

// Both distance differences stay at their default of 0, so only the constant, the feature weights
// and the terms decide. NoScore comes back for a grapheme without an indexed record and also for a
// disabled record.
int CItalicDiffPatterns::Compare(const CRecVariant& variant, const COmnifontFeatures& query,
                                 const CDiffFeatureInput& input) const {
    return HasPatternsFor(variant.grapheme) ? records[index.Begin(variant.grapheme)].Score(query, input) : NoScore;
}

// The shear moves the image by height * numerator / denominator across its full height, in either
// direction. At height 40, 1/50 gives 0.8 and is below a pixel, while 1/40 gives exactly 1 and is
// not. The height is widened first so that the product cannot overflow an int.
bool IsShearBelowOnePixel(const CRLEImage& image, int numerator, int denominator) {
    return Cvx::rational(int64_t{image.Height()} * numerator, denominator).Abs() < 1;
}

}  // namespace Draveth
