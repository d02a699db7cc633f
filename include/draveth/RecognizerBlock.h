#pragma once

#include <draveth/BlockImage.h>
#include <draveth/BlockKind.h>
#include <draveth/BlockText.h>
#include <draveth/Collection.h>

#include "platform/corvix/Flags.h"
#include "platform/corvix/Object.h"
#include "platform/region/Region.h"

#include <cstdint>

namespace Draveth {

enum class BlockLineFlag : uint32_t {
    NotJoinedToNext = 0x1  ///< No word runs on from this line into the next.
};

/// A text line, given as four page rows: upper bound <= upper < base <= lower bound. It spans the block's width, and
/// its bounds lie within the bounding rectangle of the block's region.
class IBlockLine {
public:
    virtual Cvx::CFlags<BlockLineFlag> GetFlags() const = 0;
    /// The first row below the bodies of the letters.
    virtual int GetBase() const = 0;
    /// The top row of small letters such as "x", not of capitals. Case and spacing depend on it.
    virtual int GetUpper() const = 0;
    /// The rows [upper bound, lower bound) hold all of the line's ink, accents and descenders included. They may
    /// overlap those of its neighbours.
    virtual int GetUpperBound() const = 0;
    virtual int GetLowerBound() const = 0;

protected:
    ~IBlockLine() = default;
};

/// What may be a large initial letter. The engine checks it, and reads it with the other ink if it is none.
class IDropCap {
public:
    virtual const IRegion& GetRegion() const = 0;
    /// The line of the block that it begins, counted from 0.
    virtual int GetLineIndex() const = 0;

protected:
    ~IDropCap() = default;
};

/// A horizontal rule that runs along or through the lines. It counts only in table cells and form fields.
class ICrossingObject {
public:
    virtual const IRegion& GetRegion() const = 0;
    virtual int GetThickness() const = 0;

protected:
    ~ICrossingObject() = default;
};

enum class CuttingObjectType {
    Unknown = 0,
    Solid = 1,
    Dotted = 2  ///< Left in the image if it is thicker than one pixel.
};

/// A vertical rule that cuts through the lines, and is to be erased from them.
class ICuttingObject {
public:
    virtual CuttingObjectType GetType() const = 0;
    virtual const IRegion& GetRegion() const = 0;
    virtual int GetThickness() const = 0;

protected:
    ~ICuttingObject() = default;
};

/// What the engine tells a block when the callback has stopped the page.
enum class BlockFlag : uint32_t {
    NotRecognized = 0x10000,    ///< The page stopped before this block.
    PartlyRecognized = 0x20000  ///< The page stopped in this block.
};

/// One column of text. Whatever it hands out must stay valid and unchanged during RecognizePage.
class IRecognizerBlock : public virtual Cvx::IObject {
public:
    /// Clears the flags of `mask`, then sets those of `flags`. A client may ignore it.
    virtual void SetFlags(Cvx::CFlags<BlockFlag> mask, Cvx::CFlags<BlockFlag> flags) = 0;
    virtual const IRecognizerBlockImage& GetImage() const = 0;
    /// The block's part of the image.
    virtual const IRegion& GetRegion() const = 0;
    /// A number of the client's own, which comes back in IRecognizerBlockImage::ReadRegion.
    virtual int GetReadContext() const = 0;
    /// An id from IRecognizerSession::RegisterParams.
    virtual int GetParamsId() const = 0;
    /// From top to bottom. A block without lines is skipped.
    virtual const ICollection<const IBlockLine>& GetLines() const = 0;
    /// In the order of their lines.
    virtual const ICollection<const IDropCap>& GetDropCaps() const = 0;
    virtual const ICollection<const ICrossingObject>& GetCrossingObjects() const = 0;
    virtual const ICollection<const ICuttingObject>& GetCuttingObjects() const = 0;
    virtual IBlockText& GetText() = 0;
    virtual BlockKind GetKind() const = 0;
};

}  // namespace Draveth
