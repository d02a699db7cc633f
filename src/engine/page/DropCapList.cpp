#include "engine/page/DropCapList.h"

#include <algorithm>

#include "engine/page/BlockRecognizer.h"
#include "engine/page/DropCapRecognizer.h"
#include "engine/page/LineScales.h"
#include "grapheme/translation/GridMap.h"
#include "image/reader/ImageReader.h"
#include "line/LineDescription.h"
#include "shape/MetricImage.h"

namespace Draveth {
namespace {

constexpr int MaxDropCapHeight = 1200;
constexpr int MinLetterWeight = 40;
constexpr int MinSignWeight = 43;

/// Reads a whole region in black and white.
class CSimpleImageReader final : public CImageReader {
public:
    CRLEImage ReadImage(const IRecognizerBlockImage& source, const IRegion& region, int readContext) {
        SetRowRange(0, region.GetBoundingRect().Height());
        Read(source, region, readContext, false);
        CVX_ASSERT(!image.IsNull());
        return std::move(image);
    }

private:
    CRLEImage image;

    void OnGrayImage(const CGrayImage&) override { CVX_FAIL(); }
    void OnBinaryImage(const CRLEImage& band) override { image = band; }
};

bool HasEmptyRow(const CRLEImage& image) {
    const CRun* row = image.Rows();
    for (int y = 0; y < image.Height(); y++, row = NextRow(row))
        if (row->IsRowEnd())
            return true;
    return false;
}

bool ReadsAsLetter(Grapheme grapheme, const CGridMap& letters) {
    const auto isLetter = [](Letter letter) { return Tongara::LinguisticLetters.Has(letter); };
    for (const CGridMap::CString string : letters.Strings(grapheme))
        if (HoldsInMode(string.flags, false) && std::ranges::any_of(string.letters, isLetter))
            return true;
    return false;
}

bool IsConvincing(const CRecResult& result, const CGridMap& letters) {
    return !result.IsEmpty() &&
           result[0].weight >= (ReadsAsLetter(result[0].grapheme, letters) ? MinLetterWeight : MinSignWeight);
}

/// Nothing stands between a drop capital and the margin at which the lines begin.
void AddUpToMargin(const IRegion& dropCap, const CPageBlock& block, IRegion& taken) {
    const bool isRightToLeft = block.params->GetLanguage()->GetFlags().Has(TextLanguageFlag::RightToLeft);
    for (Cvx::CRect rect : dropCap.GetRects()) {
        if (isRightToLeft)
            rect.right = block.client->GetImage().GetWidth();
        else
            rect.left = 0;
        taken.AddRect(rect);
    }
}

}  // namespace

Cvx::CPtr<IRegion> CDropCapList::FindDropCaps(const CPageBlock& block, const CGridMap& letters) {
    Cvx::CPtr<IRegion> taken = CreateRegion();
    if (block.params->GetFlags().Has(ParamsFlag::PlainText))
        return taken;

    const IRecognizerBlockImage& page = block.client->GetImage();
    for (const IDropCap& candidate : block.client->GetDropCaps()) {
        const Cvx::CPtr<IRegion> region = candidate.GetRegion().Clone();
        region->Inflate(1, 1);
        region->ClipToRect({0, 0, page.GetWidth(), page.GetHeight()});
        // A region that the client places wholly off the page has no rows to read; reading it would stop the page on
        // the image reader's check of its rows, so it is passed over as no capital at all.
        if (region->IsEmpty() || region->GetBoundingRect().Height() > MaxDropCapHeight ||
            IsLineCrossed(*block.client, candidate.GetLineIndex()))
            continue;

        std::optional<CDropCapRecord> record = ReadCandidate(*block.client, *region);
        if (!record)
            continue;
        record->result = RecognizeDropCap(record->image, record->rect, page.GetSkew());
        if (!IsConvincing(record->result, letters))
            continue;
        record->pageLine = block.firstLine + candidate.GetLineIndex();
        records.push_back(std::move(*record));
        AddUpToMargin(*region, block, *taken);
    }
    return taken;
}

bool CDropCapList::Query(const CLineDescription& line, CMetricImage& image, CRecResult& result) const {
    // Sought by its line rather than taken as the first at or after it: a client may list drop capitals in any order,
    // and a block that lists the capital of its third line before that of its first would otherwise have the first
    // taken out of its image and never read.
    const auto record = std::ranges::find(records, line.lineNumber - 1, &CDropCapRecord::pageLine);
    if (record == records.end())
        return false;
    const CRLEImage scaled = record->image.ScaleByPowerOfTwo(line.scaleExponent);
    // The client names the capital's line, and a capital fewer rows high than the line's scale divides by (one
    // of 12 rows on a line over 480 rows high, read at 1/16) halves to no image at all. Built into a character, an
    // empty image stops the page on the metric image's check that it has ink, so the line is read without it.
    if (scaled.IsNull() || scaled.Height() > MaxDropCapHeight)
        return false;

    // On a stretched line the capital's place is a column of the stretched page, where the line's origin also is,
    // and which the line's page columns undo; its ink is as printed. Taken as a plain column, the place would be
    // wrong on every stretched reading of a line with a capital: stretched to 4/7, a capital printed 60 columns right
    // of the line's origin would be written out 45 page columns right of where it stands.
    const int onPage = ScaleByPowerOfTwo(record->rect.left, line.scaleExponent);
    const int left = (line.stretch == 1 ? onPage : (onPage * line.stretch).Round()) - line.origin.x;
    const int top = ScaleByPowerOfTwo(record->rect.top, line.scaleExponent) - line.origin.y;
    const int height = scaled.Height();
    image = CMetricImage(scaled, {left, top, left + scaled.Width(), top + height}, height, height, line.scale.Floor());
    result = record->result;
    return true;
}

/// The candidate's ink, unless it is plainly not one solid character that fills its box.
std::optional<CDropCapList::CDropCapRecord> CDropCapList::ReadCandidate(const IRecognizerBlock& block,
                                                                        const IRegion& region) {
    const Cvx::CRect box = region.GetBoundingRect();
    CRLEImage image = CSimpleImageReader().ReadImage(block.GetImage(), region, block.GetReadContext());
    CVX_ASSERT(image.Width() == box.Width() && image.Height() == box.Height());

    const Cvx::CPoint cropped = image.CropToInk();
    if (image.IsNull() || box.Width() - image.Width() > image.Width() / 2 ||
        box.Height() - image.Height() > image.Height() / 2 || HasEmptyRow(image))
        return std::nullopt;
    const Cvx::CRect ink{0, 0, image.Width(), image.Height()};
    return CDropCapRecord{.image = image, .rect = ink.Shifted(box.left + cropped.x, box.top + cropped.y)};
}

}  // namespace Draveth
