#include "image/store/MappedBase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <string_view>
#include <utility>

#include "platform/corvix/Errors.h"
#include "platform/corvix/File.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {

namespace {

constexpr uint32_t Magic = 0x4D424654;
constexpr uint32_t Version = 1;
constexpr uint32_t HeaderSize = 92;
constexpr uint16_t BlockTag = 0xDA7A;
constexpr uint32_t TagSize = sizeof BlockTag;
constexpr size_t MinGrowth = 512 * 1024;

constexpr std::string_view TemporaryEnd = ".new";

/// Where the file is written: where a link leads, also one that leads to no file yet, as saved files are.
std::string TargetOf(const std::string& path) {
    return Cvx::FileSystem::GetCanonicalPath(Cvx::FileSystem::FollowLinks(path));
}

// Short, so that a name near the folder's limit takes it too. Its end is not a saved file's temporary's, and it is
// held locked while it is written, so that the next base made there takes it only when its writer was killed.
std::string MakeTemporaryPath(const std::string& target) {
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    return (folder / Cvx::DrawTemporaryName(TemporaryEnd)).native();
}

}  // namespace

struct CMappedBase::CHeader {
    CFileUInt32 magic = Magic;
    CFileUInt32 version = Version;
    /// Above 0 in a file that this version cannot read.
    CFileInt32 incompatibility;
    CFileUInt32 unused;
    CFileUInt32 dataStart = HeaderSize;
    CFileUInt32 dataEnd = HeaderSize;
    CFileUInt32 root;
    CFileUInt32 reserved[16];
};

CMappedBase::CMappedBase(const std::string& filePath, BaseOpenMode mode, bool openReadOnly)
    : path(filePath), fileName(Cvx::FileSystem::GetCanonicalPath(filePath)), readOnly(openReadOnly) {
    static_assert(sizeof(CHeader) == HeaderSize);
    const bool exists = Cvx::FileSystem::Exists(path);
    Cvx::CheckOrThrow(mode != BaseOpenMode::CreateNew || !exists, ERR_DV_MB_FILE_ALREADY_EXIST, path);
    try {
        if (mode == BaseOpenMode::OpenExisting || (mode == BaseOpenMode::OpenOrCreate && exists))
            OpenExisting();
        else
            Create();
    } catch (...) {
        ReleaseFile();
        throw;
    }
}

CMappedBase::~CMappedBase() {
    if (!temporaryPath.empty() && std::uncaught_exceptions() > exceptionsAtOpening)
        ReleaseFile();
    try {
        Close();
    } catch (const Cvx::CException& error) {
        Cvx::Warning(error);
    }
}

void CMappedBase::Create() {
    BeginChange();
    // A device or a pipe in the file's place is someone else's, and no base: said now, not after the writing.
    if (struct stat status{}; stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        Cvx::GenCheck(Cvx::ERR_NOT_A_BASE_FILE, path, Cvx::KindOf(status.st_mode));
    const std::string target = TargetOf(path);
    Cvx::RemoveDeadTemporaries(std::filesystem::path(target).parent_path(), TemporaryEnd);
    // A name already taken has another drawn, and so has one that a tidying took between its making and its lock.
    constexpr int MaxDraws = 64;
    std::string temporary;
    for (int draw = 0; draw < MaxDraws && file < 0; draw++) {
        temporary = MakeTemporaryPath(target);
        file = open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file < 0 && errno != EEXIST)
            break;
        if (file >= 0 && !Cvx::LockUnderName(temporary, file))
            close(std::exchange(file, -1));
    }
    if (file < 0)
        Cvx::GenCheckLastError(path, "create");
    temporaryPath = temporary;
    targetPath = target;
    Grow(HeaderSize);
    new (view) CHeader;
    OnCreated();
}

void CMappedBase::OpenExisting() {
    file = open(path.c_str(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    struct stat status;
    if (file < 0 || flock(file, (readOnly ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0 || fstat(file, &status) != 0)
        Cvx::GenCheckLastError(path, "open");
    Cvx::CheckOrThrow(status.st_size >= HeaderSize, ERR_DV_MB_INVALID_FORMAT, path);
    Map(static_cast<size_t>(status.st_size));
    CheckHeader();
    OnOpened();
}

void CMappedBase::CheckHeader() const {
    const CHeader& header = GetHeader();
    Cvx::CheckOrThrow(header.magic == Magic, ERR_DV_MB_INVALID_FORMAT, path);
    Cvx::CheckOrThrow(header.version == Version && header.incompatibility <= 0 && HeaderSize <= header.dataStart &&
                          header.dataStart <= header.dataEnd && header.dataEnd <= mappedSize,
                      ERR_DV_MB_INVALID_VERSION, path);
}

CMappedBase::CHeader& CMappedBase::GetHeader() const {
    CVX_ASSERT(view != nullptr);
    return *reinterpret_cast<CHeader*>(view);
}

/// The old view stays when the new one cannot be had.
void CMappedBase::Map(size_t size) {
    void* const mapping = mmap(nullptr, size, readOnly ? PROT_READ : PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    Cvx::CheckOrThrow(mapping != MAP_FAILED, ERR_DV_MB_MAPPING_ERROR, fileName);
    const bool unmapped = view == nullptr || munmap(view, mappedSize) == 0;
    view = static_cast<uint8_t*>(mapping);
    mappedSize = size;
    Cvx::CheckOrThrow(unmapped, ERR_DV_MB_MAPPING_ERROR, fileName);
}

void CMappedBase::Unmap() {
    if (view == nullptr)
        return;
    const bool unmapped = munmap(std::exchange(view, nullptr), mappedSize) == 0;
    Cvx::CheckOrThrow(unmapped, ERR_DV_MB_MAPPING_ERROR, fileName);
}

void CMappedBase::Grow(size_t size) {
    // With a sparse file, a full disk would only show as a signal at some later write to the view.
    if ((errno = posix_fallocate(file, 0, static_cast<off_t>(size))) != 0)
        Cvx::GenCheckLastError(path, "write");
    Map(size);
}

void CMappedBase::Close() {
    CVX_ASSERT(file >= 0 || !modified);
    if (file < 0)
        return;
    const Cvx::CScopeExit releaser([this] { ReleaseFile(); });
    OnClosing();
    CVX_ASSERT(!readOnly || !modified);
    if (modified)
        Commit();
    Unmap();
    // Once the file is written, cut and in its place, its times are set through the descriptor that still holds it,
    // not by its name after closing: the name may lead to another file by then, and closing changes no time. Only the
    // owner of a file may set its times, so this may fail.
    const timespec accessAndWriteTimes[] = {{0, UTIME_NOW}, {0, modified ? UTIME_NOW : UTIME_OMIT}};
    futimens(file, accessAndWriteTimes);
}

void CMappedBase::Commit() {
    const uint32_t dataEnd = GetHeader().dataEnd;
    Cvx::CheckOrThrow(msync(view, dataEnd, MS_SYNC) == 0, ERR_DV_MB_MAPPING_ERROR, fileName);
    if (ftruncate(file, dataEnd) != 0 || fsync(file) != 0)
        Cvx::GenCheckLastError(path, "write");
    // Only a regular file is replaced: a link or a node put in its place while it was written is left there. The place
    // is the one found when the file was begun, which a link changed since cannot move to another folder.
    // Emptied once the file is in place, before a folder that cannot be synced throws: the drawn name, no longer the
    // file's, is then never removed by path.
    if (!temporaryPath.empty())
        Cvx::PutTemporaryInPlace(temporaryPath, targetPath, path);
    temporaryPath.clear();
}

// Only after a failure does this find the file still mapped, and that failure is the one told.
void CMappedBase::ReleaseFile() noexcept {
    if (view != nullptr)
        munmap(std::exchange(view, nullptr), mappedSize);
    if (file >= 0)
        close(std::exchange(file, -1));
    if (!temporaryPath.empty())
        unlink(std::exchange(temporaryPath, {}).c_str());
    modified = false;
}

const std::string& CMappedBase::GetFileName() const {
    CVX_ASSERT(file >= 0);
    return fileName;
}

void CMappedBase::BeginChange() {
    CVX_ASSERT(!readOnly);
    modified = true;
}

BlockOffset CMappedBase::Allocate(size_t size) {
    BeginChange();
    const size_t start = GetHeader().dataEnd;
    // Offsets are 32 bits. Allocate(0xFFFFFFF0) on a new base would end the data at 0x10000004E, stored as 0x4E:
    // inside the header, where the next block's tag would be written over its reserved words, and below the data's
    // start, so that the file would be refused when opened again. A block that would end past 4 GiB is refused.
    if (size > UINT32_MAX || start + TagSize + size > UINT32_MAX) {
        errno = EFBIG;
        Cvx::GenCheckLastError(path, "write");
    }
    const size_t needed = TagSize + size;
    if (mappedSize - start < needed)
        Grow(mappedSize + std::max({needed, mappedSize / 10, MinGrowth}));
    new (view + start) CFileUInt16(BlockTag);
    // The room past the data end holds whatever the file held there: an open file is longer than its data, and one
    // that is longer is read. A new block starts at 0, so that what its owner leaves unwritten (the spare room of a
    // table, the links of a node not yet in a list) is the same in every file and no node starts linked.
    std::fill_n(view + start + TagSize, size, 0);
    GetHeader().dataEnd = static_cast<uint32_t>(start + needed);
    return static_cast<BlockOffset>(start + TagSize);
}

BlockOffset CMappedBase::GetRoot() const {
    return GetHeader().root;
}

void CMappedBase::SetRoot(BlockOffset root) {
    BeginChange();
    GetHeader().root = root;
}

std::span<const uint8_t> CMappedBase::GetBytesFrom(BlockOffset offset) const {
    const CHeader& header = GetHeader();
    // Offsets are read from the file, so a bad one means a damaged file; a block of no bytes may end the data.
    const bool isBlock = offset >= uint64_t{header.dataStart} + TagSize && offset <= header.dataEnd &&
                         *reinterpret_cast<const CFileUInt16*>(view + offset - TagSize) == BlockTag;
    Cvx::CheckOrThrow(isBlock, ERR_DV_MB_INVALID_FORMAT, path);
    return {view + offset, view + header.dataEnd};
}

const uint8_t* CMappedBase::GetPtr(BlockOffset offset, size_t size) const {
    const auto bytes = GetBytesFrom(offset);
    Cvx::CheckOrThrow(size <= bytes.size(), ERR_DV_MB_INVALID_FORMAT, path);
    return bytes.data();
}

// A write through the address is no change of the base's: the view is a shared mapping of the file itself (a new
// file is marked from its making), so what is written is the file's whether or not the base is marked.
uint8_t* CMappedBase::GetMutablePtr(BlockOffset offset, size_t size) {
    CVX_ASSERT(!readOnly);
    return const_cast<uint8_t*>(GetPtr(offset, size));
}

bool CMappedBase::IsListEmpty(const CBlockListHead& head) {
    return head.first == 0 && head.last == 0;
}

void CMappedBase::AddHead(CBlockListHead& head, BlockOffset node) {
    BeginChange();
    CVX_ASSERT((head.first == 0) == (head.last == 0));
    Link(head, 0, node, IsListEmpty(head) ? 0 : BlockOffset{head.first});
}

void CMappedBase::AddTail(CBlockListHead& head, BlockOffset node) {
    BeginChange();
    CVX_ASSERT((head.first == 0) == (head.last == 0));
    Link(head, IsListEmpty(head) ? 0 : BlockOffset{head.last}, node, 0);
}

void CMappedBase::InsertAfter(CBlockListHead& head, BlockOffset position, BlockOffset node) {
    BeginChange();
    CVX_ASSERT((head.first == 0) == (head.last == 0));
    const BlockOffset next = GetNext(position);
    CVX_ASSERT(!IsListEmpty(head) && (next != 0 || head.last == position));
    Link(head, position, node, next);
}

void CMappedBase::Link(CBlockListHead& head, BlockOffset previous, BlockOffset node, BlockOffset next) {
    CBlockLinks& links = GetMutable<CBlockLinks>(node);
    CVX_ASSERT(links.previous == 0 && links.next == 0 && head.first != node);
    CFileUInt32& forwardLink = previous != 0 ? GetMutable<CBlockLinks>(previous).next : head.first;
    CFileUInt32& backwardLink = next != 0 ? GetMutable<CBlockLinks>(next).previous : head.last;
    links = {previous, next};
    forwardLink = backwardLink = node;
}

}  // namespace Draveth
