#pragma once

#include <functional>

#include "image/rle/RleImage.h"
#include "image/store/ImageBase.h"

namespace Draveth {

/// The header with which a record begins.
template <FileRecord Header>
const Header& ImageHeader(CImageRecord record) {
    Cvx::CheckOrThrow(record.size() >= sizeof(Header), ERR_DV_IMB_INVALID_IMAGE);
    return *reinterpret_cast<const Header*>(record.data());
}

/// Every grapheme, standard or a user's, has a code below this.
inline constexpr int GraphemeCodeLimit = 8960;

/// Tells whether a code below the limit stands for a defined grapheme. The table of graphemes lies in a layer above
/// this one, so whoever opens a base hands its test in: `IsValidGrapheme`.
using CGraphemeTest = std::function<bool(int grapheme)>;

/// A way to keep images in an image base. It can be found by its id for as long as it exists.
class CImageFormatSupport {
public:
    CImageFormatSupport(const CImageFormatSupport&) = delete;
    CImageFormatSupport& operator=(const CImageFormatSupport&) = delete;
    virtual ~CImageFormatSupport();

    /// Null when no format has this id.
    static const CImageFormatSupport* Find(uint32_t formatId);

    uint32_t Id() const { return id; }
    /// 0 for the raster formats.
    uint32_t Flags() const { return flags; }
    std::string Name() const { return name.Text(); }

    /// Raises ERR_DV_IMB_INVALID_IMAGE unless the record is sound; a grapheme beyond the limit is refused whatever the
    /// test says.
    virtual void Validate(CImageRecord record, const CGraphemeTest& isDefinedGrapheme) const;
    virtual uint32_t GetHash(CImageRecord record) const = 0;
    virtual bool IsEqual(CImageRecord record, const CImageFormatSupport& otherFormat, CImageRecord other) const;
    /// Adds an image of `from`, which has this format, to another base.
    virtual BlockOffset Copy(const CImageBase& from, BlockOffset image, CImageBase& to) const = 0;

protected:
    /// The id must be new and not 0.
    CImageFormatSupport(uint32_t formatId, uint32_t formatFlags, Cvx::CMessage formatName);

private:
    uint32_t id;
    uint32_t flags;
    Cvx::CMessage name;
    CImageFormatSupport* next;
};

/// The size of a stored raster image, and the caller's measures of the line that it comes from.
struct CRasterMeasures {
    CFileUInt16 height;
    CFileUInt16 width;
    CFileUInt16 letterHeight;
    CFileUInt16 baseLine;
};

/// A format whose records stand for black-and-white images.
class CRasterImageFormatSupport : public CImageFormatSupport {
public:
    void Validate(CImageRecord record, const CGraphemeTest& isDefinedGrapheme) const override;
    uint32_t GetHash(CImageRecord record) const override { return Decode(record).GetHash(); }
    bool IsEqual(CImageRecord record, const CImageFormatSupport& otherFormat, CImageRecord other) const override;
    BlockOffset Copy(const CImageBase& from, BlockOffset image, CImageBase& to) const override;

    virtual CRasterMeasures GetMeasures(CImageRecord record) const = 0;
    virtual CRLEImage Decode(CImageRecord record) const = 0;
    virtual std::vector<uint8_t> Encode(const CImageRecordHeader& header, const CRLEImage& image, uint16_t letterHeight,
                                        uint16_t baseLine) const = 0;

protected:
    CRasterImageFormatSupport(uint32_t formatId, Cvx::CMessage formatName)
        : CImageFormatSupport(formatId, 0, formatName) {}
};

/// Records of the common header, the measures and the image's CCITT Group 4 code.
class CCITT4ImageFormatSupport final : public CRasterImageFormatSupport {
public:
    /// Makes the one instance, which lists it among the formats; done once as the engine starts.
    static void Register();
    static void Unregister();
    /// The registered instance.
    static const CCITT4ImageFormatSupport& Instance();

    CRasterMeasures GetMeasures(CImageRecord record) const override;
    CRLEImage Decode(CImageRecord record) const override;
    std::vector<uint8_t> Encode(const CImageRecordHeader& header, const CRLEImage& image, uint16_t letterHeight,
                                uint16_t baseLine) const override;

private:
    CCITT4ImageFormatSupport();
};

}  // namespace Draveth
