#pragma once

#include <exception>
#include <span>
#include <string>

#include "image/store/LittleEndian.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

inline constexpr Cvx::CError ERR_DV_MB_FILE_ALREADY_EXIST{"ERR_DV_MB_FILE_ALREADY_EXIST"};
inline constexpr Cvx::CError ERR_DV_MB_MAPPING_ERROR{"ERR_DV_MB_MAPPING_ERROR"};
inline constexpr Cvx::CError ERR_DV_MB_INVALID_VERSION{"ERR_DV_MB_INVALID_VERSION"};
inline constexpr Cvx::CError ERR_DV_MB_INVALID_FORMAT{"ERR_DV_MB_INVALID_FORMAT"};

/// Where a block's data begins in the file; 0 is no block.
using BlockOffset = uint32_t;

/// The start of a block that can be linked into a list.
struct CBlockLinks {
    CFileUInt32 previous;
    CFileUInt32 next;
};

struct CBlockListHead {
    CFileUInt32 first;
    CFileUInt32 last;
};

enum class BaseOpenMode { OpenExisting, CreateNew, OpenOrCreate, CreateAlways };

/// A file mapped into memory, out of which its owner carves blocks that refer to each other by offset.
///
/// Allocate may move the mapping, and so makes every address and reference into the file stale. An offset that leads
/// to no block raises ERR_DV_MB_INVALID_FORMAT.
///
/// A new file is written under a temporary name and takes its own when it is closed, so whoever has the old one
/// mapped is not disturbed. An existing file is locked: for many readers or for one writer.
class CMappedBase {
public:
    CMappedBase(const std::string& filePath, BaseOpenMode mode, bool openReadOnly);
    CMappedBase(const CMappedBase&) = delete;
    CMappedBase& operator=(const CMappedBase&) = delete;
    /// Closes, and can only warn of a failure. A new file is discarded when an exception has cut its writing short.
    virtual ~CMappedBase();

    /// Writes the changes out and cuts off the room that was reserved for growth.
    void Close();

    /// The file's full name, links resolved, whatever name it was opened by.
    const std::string& GetFileName() const;
    bool IsReadOnly() const { return readOnly; }

    /// Appends a block of `size` zero bytes.
    BlockOffset Allocate(size_t size);
    /// The block from which the owner finds all the others.
    BlockOffset GetRoot() const;
    void SetRoot(BlockOffset root);

    /// The first `size` bytes of a block.
    const uint8_t* GetPtr(BlockOffset offset, size_t size) const;
    /// What is written through it is in the file at once; alone, it leaves the file's length and last-write time.
    uint8_t* GetMutablePtr(BlockOffset offset, size_t size);
    /// From the start of a block to the end of all data, as blocks do not record their size.
    std::span<const uint8_t> GetBytesFrom(BlockOffset offset) const;

    template <FileRecord T>
    std::span<const T> GetArray(BlockOffset offset, size_t count) const {
        return {reinterpret_cast<const T*>(GetPtr(offset, count * sizeof(T))), count};
    }
    template <FileRecord T>
    std::span<T> GetMutableArray(BlockOffset offset, size_t count) {
        return {reinterpret_cast<T*>(GetMutablePtr(offset, count * sizeof(T))), count};
    }
    template <FileRecord T>
    const T& Get(BlockOffset offset) const {
        return GetArray<T>(offset, 1).front();
    }
    template <FileRecord T>
    T& GetMutable(BlockOffset offset) {
        return GetMutableArray<T>(offset, 1).front();
    }

    // Lists of blocks that begin with CBlockLinks. A node that is added must be in no list.

    BlockOffset GetNext(BlockOffset node) const { return Get<CBlockLinks>(node).next; }
    static bool IsListEmpty(const CBlockListHead& head);
    void AddHead(CBlockListHead& head, BlockOffset node);
    void AddTail(CBlockListHead& head, BlockOffset node);
    void InsertAfter(CBlockListHead& head, BlockOffset position, BlockOffset node);

protected:
    // Each does nothing here. Opening and creation run inside the constructor, where a call reaches this class's own
    // hook and never a subclass's override, as the subclass is not built yet; so does the closing that the destructor
    // does. Only a Close called by the owner on a base still open reaches an override of OnClosing, with the file
    // still mapped and writable.

    /// After an existing file was opened and its header checked.
    virtual void OnOpened() {}
    /// After a new file's header was written.
    virtual void OnCreated() {}
    /// When an open base begins to close, before anything is written out or unmapped.
    virtual void OnClosing() {}

private:
    struct CHeader;

    std::string path;
    std::string fileName;
    /// Empty unless the file is new.
    std::string temporaryPath;
    /// Where the temporary goes at the commit: where the path led when it was made, in the temporary's folder.
    std::string targetPath;
    bool readOnly;
    int file = -1;
    uint8_t* view = nullptr;
    size_t mappedSize = 0;
    bool modified = false;
    int exceptionsAtOpening = std::uncaught_exceptions();

    void Create();
    void OpenExisting();
    void CheckHeader() const;
    CHeader& GetHeader() const;
    void Map(size_t size);
    void Unmap();
    void Grow(size_t size);
    void Commit();
    void ReleaseFile() noexcept;
    void BeginChange();
    void Link(CBlockListHead& head, BlockOffset previous, BlockOffset node, BlockOffset next);
};

}  // namespace Draveth
