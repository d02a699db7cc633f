#include "image/store/ImageBase.h"

#include <algorithm>
#include <ctime>
#include <functional>

#include "image/store/ImageFormat.h"

namespace Draveth {

namespace {

constexpr uint32_t RootTag = 0x42474D49;   // "IMGB"
constexpr uint32_t NameTag = 0x49535254;   // "TRSI"
constexpr uint32_t GroupTag = 0x49424945;  // "EIBI"
constexpr uint32_t MinGroupCapacity = 64;
constexpr uint16_t NoIndex = CImageRecordHeader::NoIndex;

uint32_t Now() {
    return static_cast<uint32_t>(std::time(nullptr));
}

/// None or one of the two sets: a source is never given both.
bool IsOneSet(uint32_t set) {
    return set <= static_cast<uint32_t>(SourceSet::Secondary);
}

}  // namespace

/// The base keeps no version or format of its own: there is one layout and one format, and the file's own header
/// has the version. A base written before kept 1 and 1 in the first two reserved words.
struct CImageBase::CRoot {
    CFileUInt32 tag = RootTag;
    CFileUInt32 reserved[4];
    CBlockListHead names;
    CFileUInt32 groupCount;
    /// A block of groups, sorted by grapheme.
    CFileUInt32 groupTable;
    CFileUInt32 groupCapacity;
};

/// The name follows it in UTF-16, closed by a zero.
struct CImageBase::CNameRecord {
    CBlockLinks links;
    CFileUInt32 set;
    CFileUInt32 imageCount;
    CFileUInt32 changeTime;
    CFileUInt32 tag = NameTag;
    CFileUInt32 reserved[3];
};

/// The images of one grapheme.
struct CImageBase::CGroup {
    CBlockListHead images;
    CFileUInt16 grapheme;
    CFileUInt16 unused;
    CFileUInt32 imageCount;
    CFileUInt32 changeTime;
    CFileUInt32 tag = GroupTag;
    CFileUInt32 reserved[3];
};

CImageBase::CImageBase(const std::string& path, BaseOpenMode mode, bool readOnly) : file(path, mode, readOnly) {
    static_assert(sizeof(CRoot) == 40 && sizeof(CNameRecord) == 36 && sizeof(CGroup) == 36);
    if (file.GetRoot() == 0 && !readOnly)
        CreateRoot();
    Load();
}

const CImageFormatSupport& CImageBase::Format() const {
    return CCITT4ImageFormatSupport::Instance();
}

const CImageBase::CRoot& CImageBase::Root() const {
    return file.Get<CRoot>(file.GetRoot());
}

CImageBase::CRoot& CImageBase::MutableRoot() {
    return file.GetMutable<CRoot>(file.GetRoot());
}

void CImageBase::CreateRoot() {
    file.SetRoot(file.Allocate(sizeof(CRoot)));
    MutableRoot() = {};
}

void CImageBase::Load() {
    Check(file.GetRoot() != 0 && Root().tag == RootTag && Root().groupCount <= Root().groupCapacity);
    for (const BlockOffset source : ListNodes(Root().names))
        names.emplace(GetSourceName(source), source);
}

// What the file holds is outside input, so a wrong tag or count is told as a damaged file, not as a fault.
void CImageBase::Check(bool isSound) const {
    Cvx::CheckOrThrow(isSound, ERR_DV_IMB_INVALID_FORMAT, file.GetFileName());
}

std::vector<BlockOffset> CImageBase::ListNodes(const CBlockListHead& head) const {
    std::vector<BlockOffset> nodes;
    BlockOffset previous = 0;
    for (BlockOffset node = head.first; node != 0; node = file.GetNext(node)) {
        // This also ends the walk of a list that has been damaged into a ring.
        Check(file.Get<CBlockLinks>(node).previous == previous);
        nodes.push_back(previous = node);
    }
    Check(head.last == previous);
    return nodes;
}

const CImageBase::CNameRecord& CImageBase::NameRecord(BlockOffset source) const {
    const auto& record = file.Get<CNameRecord>(source);
    Check(record.tag == NameTag);
    return record;
}

BlockOffset CImageBase::FindOrAddName(std::u16string_view name, SourceSet set) {
    CVX_ASSERT(IsOneSet(static_cast<uint32_t>(set)));
    const auto known = names.find(std::u16string(name));
    if (known == names.end())
        return AddName(name, set);
    const BlockOffset source = known->second;
    const SourceSet oldSet = GetSourceSet(source);
    if (set != SourceSet::None && set != oldSet)
        file.GetMutable<CNameRecord>(source).set =
            static_cast<uint32_t>(oldSet == SourceSet::None ? set : SourceSet::None);
    return source;
}

BlockOffset CImageBase::AddName(std::u16string_view name, SourceSet set) {
    const size_t size = sizeof(CNameRecord) + (name.size() + 1) * sizeof(CFileUInt16);
    const BlockOffset source = file.Allocate(size);
    file.GetMutable<CNameRecord>(source) = {.set = static_cast<uint32_t>(set), .changeTime = Now()};
    std::ranges::transform(name, reinterpret_cast<CFileUInt16*>(file.GetMutablePtr(source, size) + sizeof(CNameRecord)),
                           [](char16_t unit) { return CFileUInt16(unit); });
    file.AddTail(MutableRoot().names, source);
    names.emplace(name, source);
    return source;
}

std::u16string CImageBase::GetSourceName(BlockOffset source) const {
    const auto* const first = reinterpret_cast<const CFileUInt16*>(&NameRecord(source) + 1);
    const auto* const limit = first + (file.GetBytesFrom(source).size() - sizeof(CNameRecord)) / sizeof(CFileUInt16);
    const auto* const end = std::find(first, limit, 0);
    Check(end != limit);
    return {first, end};
}

SourceSet CImageBase::GetSourceSet(BlockOffset source) const {
    const uint32_t set = NameRecord(source).set;
    // A base whose name claims both sets, or one that is not there, still opens and reads. The set is refused only
    // here, where it is handed on: a copy gives it to find-or-add, which takes no more than one.
    Check(IsOneSet(set));
    return static_cast<SourceSet>(set);
}

std::span<const CImageBase::CGroup> CImageBase::Groups() const {
    if (Root().groupCount == 0)
        return {};
    return file.GetArray<CGroup>(Root().groupTable, Root().groupCount);
}

size_t CImageBase::FindGroupPlace(uint16_t grapheme) const {
    const auto groups = Groups();
    return std::ranges::partition_point(groups, [&](const CGroup& group) { return group.grapheme < grapheme; }) -
           groups.begin();
}

bool CImageBase::IsGroupAt(size_t place, uint16_t grapheme) const {
    if (place == Groups().size())
        return false;
    Check(Groups()[place].tag == GroupTag);
    return Groups()[place].grapheme == grapheme;
}

CImageBase::CGroup& CImageBase::FindOrAddGroup(uint16_t grapheme) {
    const size_t place = FindGroupPlace(grapheme);
    if (!IsGroupAt(place, grapheme)) {
        if (Root().groupCount == Root().groupCapacity)
            GrowGroupTable();
        const auto groups = file.GetMutableArray<CGroup>(Root().groupTable, Root().groupCount + 1);
        std::copy_backward(groups.begin() + place, groups.end() - 1, groups.end());
        groups[place] = {.grapheme = grapheme};
        MutableRoot().groupCount += 1;
    }
    return file.GetMutableArray<CGroup>(Root().groupTable, Root().groupCount)[place];
}

void CImageBase::GrowGroupTable() {
    const uint32_t capacity = std::max(2 * Root().groupCapacity, MinGroupCapacity);
    const BlockOffset table = file.Allocate(capacity * sizeof(CGroup));
    std::ranges::copy(Groups(), file.GetMutableArray<CGroup>(table, capacity).begin());
    MutableRoot().groupTable = table;
    MutableRoot().groupCapacity = capacity;
}

std::vector<BlockOffset> CImageBase::GetImages(uint16_t grapheme) const {
    const size_t place = FindGroupPlace(grapheme);
    return IsGroupAt(place, grapheme) ? ListNodes(Groups()[place].images) : std::vector<BlockOffset>();
}

CImageRecord CImageBase::GetImage(BlockOffset image) const {
    return file.GetBytesFrom(image);
}

BlockOffset CImageBase::AddImage(CImageRecord record) {
    const auto& header = ImageHeader<CImageRecordHeader>(record);
    // The source is looked at before anything is stored. A record whose source is the offset of an image, as the
    // bytes of one taken from another base may have, would otherwise be linked and counted, and the image at that
    // offset would then take the name's count and time over its own source, index and height.
    NameRecord(header.source);
    IndexImages(header.grapheme);

    const BlockOffset image = file.Allocate(record.size());
    std::ranges::copy(record, file.GetMutablePtr(image, record.size()));
    // The bytes of an image stored elsewhere still carry the links of that list; this base's own list replaces them.
    file.GetMutable<CBlockLinks>(image) = {};
    CGroup& group = FindOrAddGroup(header.grapheme);
    LinkImage(group, image);

    group.imageCount += 1;
    group.changeTime = Now();
    auto& source = file.GetMutable<CNameRecord>(header.source);
    source.imageCount += 1;
    source.changeTime = group.changeTime;
    return image;
}

void CImageBase::IndexImages(uint16_t grapheme) {
    if (indexedGrapheme == grapheme)
        return;
    indexedGrapheme = -1;
    imageAtIndex.assign(NoIndex, 0);
    for (const BlockOffset image : GetImages(grapheme))
        if (const uint16_t index = file.Get<CImageRecordHeader>(image).index; index != NoIndex)
            imageAtIndex[index] = image;
    indexedGrapheme = grapheme;
}

/// The requested index, else the one after the last, else the first that is free, else none.
uint16_t CImageBase::ChooseIndex(const CGroup& group, uint16_t requested) const {
    // The first image of a grapheme keeps the index it came with, none included; numbering begins with the second.
    if (CMappedBase::IsListEmpty(group.images))
        return requested;
    if (requested != NoIndex && imageAtIndex[requested] == 0)
        return requested;
    const int afterLast = file.Get<CImageRecordHeader>(group.images.last).index + 1;
    return static_cast<uint16_t>(afterLast < NoIndex ? afterLast
                                                     : std::ranges::find(imageAtIndex, 0u) - imageAtIndex.begin());
}

void CImageBase::LinkImage(CGroup& group, BlockOffset image) {
    auto& header = file.GetMutable<CImageRecordHeader>(image);
    const uint16_t index = ChooseIndex(group, header.index);
    header.index = index;
    if (index == NoIndex) {
        file.AddTail(group.images, image);
        return;
    }
    const auto lower = std::find_if(imageAtIndex.rend() - index, imageAtIndex.rend(), std::identity());
    if (lower != imageAtIndex.rend())
        file.InsertAfter(group.images, *lower, image);
    else
        file.AddHead(group.images, image);
    imageAtIndex[index] = image;
}

}  // namespace Draveth
