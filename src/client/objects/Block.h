#pragma once

#include <draveth/BlockImage.h>
#include <draveth/RecognizerBlock.h>

#include "client/layout/LevelledLine.h"
#include "client/objects/BlockText.h"
#include "client/objects/Collection.h"

namespace Draveth::Client {

/// A column of text as the engine sees it: an image of the levelled lines, one below the other.
class CBlock final : public IRecognizerBlock, private IRecognizerBlockImage {
public:
    /// Together the lines may be no higher than `MaxBlockImageSize`.
    CBlock(CUprightArea area, std::vector<CLevelledLine> lines, int resolution, int paramsId);

    /// The lines that have words, after recognition; `isRightToLeft` when the lines run from right to left.
    std::vector<CLineText> ReadLines(int blockNumber, bool isRightToLeft) const;
    /// Where the lines lie on the page that were left unread because their bands hold more run words than the engine
    /// reads in one line, after recognition.
    std::vector<Cvx::CRect> CrowdedLines() const;
    /// Where the ink lies on the page that the engine left unread after a word too long for it, after recognition.
    std::vector<Cvx::CRect> UnreadWordEnds() const;

    void SetFlags(Cvx::CFlags<BlockFlag>, Cvx::CFlags<BlockFlag>) override {}
    const IRecognizerBlockImage& GetImage() const override { return *this; }
    const IRegion& GetRegion() const override { return *region; }
    int GetReadContext() const override { return 1; }
    int GetParamsId() const override { return paramsId; }
    const ICollection<const IBlockLine>& GetLines() const override { return bands; }
    const ICollection<const IDropCap>& GetDropCaps() const override { return EmptyCollection<const IDropCap>(); }
    const ICollection<const ICrossingObject>& GetCrossingObjects() const override {
        return EmptyCollection<const ICrossingObject>();
    }
    const ICollection<const ICuttingObject>& GetCuttingObjects() const override {
        return EmptyCollection<const ICuttingObject>();
    }
    IBlockText& GetText() override { return text; }
    BlockKind GetKind() const override { return BlockKind::Text; }

private:
    struct CBand final : IBlockLine {
        CLevelledLine line;
        int top;

        CBand(CLevelledLine line, int top) : line(std::move(line)), top(top) {}
        Cvx::CFlags<BlockLineFlag> GetFlags() const override { return {}; }
        int GetBase() const override { return top + line.Base(); }
        int GetUpper() const override { return top + line.Upper(); }
        int GetUpperBound() const override { return top; }
        int GetLowerBound() const override { return top + line.Height(); }
    };

    CUprightArea area;
    CCollection<const IBlockLine, CBand> bands;
    int height = 0;
    int resolution;
    int paramsId;
    Cvx::CPtr<IRegion> region;
    CBlockText text;

    Cvx::CFlags<BlockImageFlag> GetFlags() const override;
    int GetWidth() const override { return area.Ink().Width(); }
    int GetHeight() const override { return height; }
    int GetResolution() const override { return resolution; }
    CImageSkew GetSkew() const override { return {}; }
    int GetResolutionX() const override { return resolution; }
    int GetResolutionY() const override { return resolution; }
    void ReadRegion(const IRegion& wanted, IRecognizerImageCallback& callback, bool gray, int, uint32_t) const override;
};

}  // namespace Draveth::Client
