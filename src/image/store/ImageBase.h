#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "image/store/MappedBase.h"

namespace Draveth {

class CImageFormatSupport;

inline constexpr Cvx::CError ERR_DV_IMB_INVALID_IMAGE{"ERR_DV_IMB_INVALID_IMAGE"};
inline constexpr Cvx::CError ERR_DV_IMB_INVALID_FORMAT{"ERR_DV_IMB_INVALID_FORMAT"};
// Kept with the base's errors for the messages they name; no base raises them, as it has one layout and one format.
inline constexpr Cvx::CError ERR_DV_IMB_UNSUPPORTED_FORMAT{"ERR_DV_IMB_UNSUPPORTED_FORMAT"};
inline constexpr Cvx::CError ERR_DV_IMB_INVALID_VERSION{"ERR_DV_IMB_INVALID_VERSION"};

/// How the record of an image begins in every format.
struct CImageRecordHeader {
    static constexpr uint16_t NoIndex = 65535;

    CBlockLinks links;
    CFileUInt16 grapheme;
    /// The caller's own subdivision of the grapheme.
    CFileUInt16 variant;
    /// The name record of the image's source.
    CFileUInt32 source;
    /// The image's number among those of its grapheme.
    CFileUInt16 index = NoIndex;
};

/// The bytes of an image's record, perhaps followed by others.
using CImageRecord = std::span<const uint8_t>;

/// The caller's division of the sources into two sets. A source that is claimed for both belongs to neither.
enum class SourceSet : uint32_t { None = 0, Primary = 1, Secondary = 2 };

/// A file of character images. Each comes from a named source, and those of a grapheme form a numbered list.
class CImageBase {
public:
    CImageBase(const std::string& path, BaseOpenMode mode, bool readOnly);

    void Close() { file.Close(); }
    /// CCITT4, the one format there is.
    const CImageFormatSupport& Format() const;

    /// Returns the name record, to be given as the source of images.
    BlockOffset FindOrAddName(std::u16string_view name, SourceSet set = SourceSet::None);
    std::u16string GetSourceName(BlockOffset source) const;
    SourceSet GetSourceSet(BlockOffset source) const;

    /// Stores a copy of an encoded record, which must lie outside this file, and links it into its grapheme's list
    /// whatever links it carried. It keeps its index if that is free.
    BlockOffset AddImage(CImageRecord record);
    /// In the order of their indexes.
    std::vector<BlockOffset> GetImages(uint16_t grapheme) const;
    /// Valid until the next addition.
    CImageRecord GetImage(BlockOffset image) const;

private:
    struct CRoot;
    struct CNameRecord;
    struct CGroup;

    CMappedBase file;
    std::unordered_map<std::u16string, BlockOffset> names;
    /// The image at every index of the grapheme that was last added to.
    std::vector<BlockOffset> imageAtIndex;
    int indexedGrapheme = -1;

    const CRoot& Root() const;
    CRoot& MutableRoot();
    void CreateRoot();
    void Load();
    void Check(bool isSound) const;
    std::vector<BlockOffset> ListNodes(const CBlockListHead& head) const;
    const CNameRecord& NameRecord(BlockOffset source) const;
    BlockOffset AddName(std::u16string_view name, SourceSet set);

    std::span<const CGroup> Groups() const;
    size_t FindGroupPlace(uint16_t grapheme) const;
    bool IsGroupAt(size_t place, uint16_t grapheme) const;
    CGroup& FindOrAddGroup(uint16_t grapheme);
    void GrowGroupTable();
    void IndexImages(uint16_t grapheme);
    uint16_t ChooseIndex(const CGroup& group, uint16_t requested) const;
    void LinkImage(CGroup& group, BlockOffset image);
};

}  // namespace Draveth
