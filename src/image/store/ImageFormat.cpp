/*
 * Keeps a linked list of the image formats that exist and turns records into raster images and
 * back. A format links itself in when constructed and out when destroyed, so registration has to
 * come before any lookup by id or use of the instance. Validation, comparison and copying are
 * written once for raster formats and reach the stored bytes through the virtual measuring,
 * decoding and encoding methods. The CCITT4 format supplies these for records made of a fixed
 * header followed by the code.
 */
#include "image/store/ImageFormat.h"

#include <memory>

#include "image/store/Ccitt4.h"

namespace Draveth {

namespace {

constexpr uint32_t Ccitt4FormatId = 1;
constexpr Cvx::CMessage MSG_DV_IMB_FORMAT_CCITT4{"MSG_DV_IMB_FORMAT_CCITT4"};

struct CCcitt4Header {
    CImageRecordHeader common;
    CRasterMeasures measures;
};
// The links take 8 bytes, the other common fields 2 + 2 + 4 + 2 and the measures 8, which makes
// 26. The code starts right after them, so a changed size would misread every stored record.
static_assert(sizeof(CCcitt4Header) == 26);

/// The formats that exist, the latest first.
constinit CImageFormatSupport* firstFormat = nullptr;

}  // namespace

CImageFormatSupport::CImageFormatSupport(uint32_t formatId, uint32_t formatFlags, Cvx::CMessage formatName)
    : id(formatId), flags(formatFlags), name(formatName), next(firstFormat) {
    // The search runs before this format is linked in, so it can only meet another one with the
    // same id.
    CVX_ASSERT(id != 0 && Find(id) == nullptr);
    firstFormat = this;
}

CImageFormatSupport::~CImageFormatSupport() {
    // Walking the links rather than the formats lets the first one be removed like any other, in
    // whatever order formats are destroyed.
    CImageFormatSupport** link = &firstFormat;
    while (*link != this)
        link = &(*link)->next;
    *link = next;
}

const CImageFormatSupport* CImageFormatSupport::Find(uint32_t formatId) {
    const CImageFormatSupport* format = firstFormat;
    while (format != nullptr && format->id != formatId)
        format = format->next;
    return format;
}

void CImageFormatSupport::Validate(CImageRecord record, const CGraphemeTest& isDefinedGrapheme) const {
    const auto& header = ImageHeader<CImageRecordHeader>(record);
    // The limit is tested first, so the caller's test is not asked about a code of 8960 or more.
    Cvx::CheckOrThrow(header.grapheme < GraphemeCodeLimit && isDefinedGrapheme(header.grapheme) && header.source != 0,
                      ERR_DV_IMB_INVALID_IMAGE);
}

// Index, source and links are left out, so the same image stored twice under different numbers can
// still be equal.
bool CImageFormatSupport::IsEqual(CImageRecord record, const CImageFormatSupport&, CImageRecord other) const {
    const auto& own = ImageHeader<CImageRecordHeader>(record);
    const auto& others = ImageHeader<CImageRecordHeader>(other);
    return own.grapheme == others.grapheme && own.variant == others.variant;
}

void CRasterImageFormatSupport::Validate(CImageRecord record, const CGraphemeTest& isDefinedGrapheme) const {
    CImageFormatSupport::Validate(record, isDefinedGrapheme);
    const CRasterMeasures measures = GetMeasures(record);
    // A stored size that no image can have fails here, before decoding, which would tell it as a code that can't be
    // decoded.
    Cvx::CheckOrThrow(measures.height > 0 && measures.height <= MaxRleSize && measures.width > 0 &&
                          measures.width <= MaxRleSize && measures.letterHeight > 0,
                      ERR_DV_IMB_INVALID_IMAGE);
    Cvx::CheckOrThrow(Decode(record).Validate(), ERR_DV_IMB_INVALID_IMAGE);
}

bool CRasterImageFormatSupport::IsEqual(CImageRecord record, const CImageFormatSupport& otherFormat,
                                        CImageRecord other) const {
    // Two different raster formats can be compared, since both sides are decoded; the cheap header
    // fields are compared before that.
    const auto* const otherRaster = dynamic_cast<const CRasterImageFormatSupport*>(&otherFormat);
    if (otherRaster == nullptr || !CImageFormatSupport::IsEqual(record, otherFormat, other))
        return false;
    const CRasterMeasures own = GetMeasures(record);
    const CRasterMeasures others = otherRaster->GetMeasures(other);
    return own.baseLine == others.baseLine && own.letterHeight == others.letterHeight &&
           Decode(record).IsEqual(otherRaster->Decode(other));
}

BlockOffset CRasterImageFormatSupport::Copy(const CImageBase& from, BlockOffset image, CImageBase& to) const {
    const auto* const targetFormat = dynamic_cast<const CRasterImageFormatSupport*>(&to.Format());
    CVX_ASSERT(targetFormat != nullptr);
    // The record is a view that an addition may invalidate. The image, measures and header are
    // therefore taken from it before anything is added, which matters when both bases are the
    // same.
    const CImageRecord record = from.GetImage(image);
    const CRLEImage decoded = Decode(record);
    const CRasterMeasures measures = GetMeasures(record);
    CImageRecordHeader header = ImageHeader<CImageRecordHeader>(record);
    // A source is an offset within its own file, so the name is looked up or added in the target
    // and its offset there replaces the old one.
    header.source = to.FindOrAddName(from.GetSourceName(header.source), from.GetSourceSet(header.source));
    return to.AddImage(targetFormat->Encode(header, decoded, measures.letterHeight, measures.baseLine));
}

CCITT4ImageFormatSupport::CCITT4ImageFormatSupport()
    : CRasterImageFormatSupport(Ccitt4FormatId, MSG_DV_IMB_FORMAT_CCITT4) {}

namespace {

constinit std::unique_ptr<const CCITT4ImageFormatSupport> ccitt4Format;

}  // namespace

void CCITT4ImageFormatSupport::Register() {
    // A second instance asserts in the constructor, before the first is replaced.
    ccitt4Format.reset(new CCITT4ImageFormatSupport);
}

void CCITT4ImageFormatSupport::Unregister() {
    // Destroying the instance also takes it off the list, and references obtained from Instance()
    // end with it.
    ccitt4Format.reset();
}

const CCITT4ImageFormatSupport& CCITT4ImageFormatSupport::Instance() {
    CVX_ASSERT(ccitt4Format != nullptr);
    return *ccitt4Format;
}

CRasterMeasures CCITT4ImageFormatSupport::GetMeasures(CImageRecord record) const {
    return ImageHeader<CCcitt4Header>(record).measures;
}

CRLEImage CCITT4ImageFormatSupport::Decode(CImageRecord record) const {
    // Reading the measures first also checks that the record holds a whole header, without which
    // the subspan below would start past its end.
    const CRasterMeasures measures = GetMeasures(record);
    return DecodeCcitt4(record.subspan(sizeof(CCcitt4Header)), measures.width, measures.height);
}

std::vector<uint8_t> CCITT4ImageFormatSupport::Encode(const CImageRecordHeader& header, const CRLEImage& image,
                                                      uint16_t letterHeight, uint16_t baseLine) const {
    CCcitt4Header fullHeader{
        header, {static_cast<uint16_t>(image.Height()), static_cast<uint16_t>(image.Width()), letterHeight, baseLine}};
    // A new record is in no list yet; a header copied from a stored one brings that one's links.
    fullHeader.common.links = {};
    // The header consists of byte-aligned fields without padding, so its memory is already the
    // stored form.
    const auto* const headerBytes = reinterpret_cast<const uint8_t*>(&fullHeader);
    std::vector<uint8_t> record = EncodeCcitt4(image);
    record.insert(record.begin(), headerBytes, headerBytes + sizeof fullHeader);
    return record;
}

}  // namespace Draveth
