#include "client/objects/Block.h"

#include "platform/region/Region.h"

namespace Draveth::Client {

CBlock::CBlock(CUprightArea area, std::vector<CLevelledLine> lines, int resolution, int paramsId)
    : area(std::move(area)), resolution(resolution), paramsId(paramsId), text(lines.size()) {
    for (CLevelledLine& line : lines)
        height += bands.items.emplace_back(std::move(line), height).line.Height();
    region = CreateRegion({0, 0, GetWidth(), height});
}

Cvx::CFlags<BlockImageFlag> CBlock::GetFlags() const {
    return area.Grey() ? BlockImageFlag::GrayAvailable : Cvx::CFlags<BlockImageFlag>();
}

void CBlock::ReadRegion(const IRegion& wanted, IRecognizerImageCallback& callback, bool gray, int, uint32_t) const {
    // Without drop capitals or rules, the engine has no reason to ask for anything but the whole block.
    CVX_ASSERT(wanted.GetBoundingRect() == region->GetBoundingRect());
    std::vector<uint32_t> words;
    std::vector<uint8_t> pixels;
    for (const CBand& band : bands.items) {
        words.clear();
        pixels.clear();
        if (gray) {
            band.line.AppendGrey(area, pixels);
            callback.OnStrip(pixels.data(), pixels.size());
        } else {
            band.line.AppendRuns(words);
            callback.OnStrip(words.data(), words.size() * sizeof(uint32_t));
        }
    }
}

std::vector<CLineText> CBlock::ReadLines(int blockNumber, bool isRightToLeft) const {
    std::vector<CLineText> lines;
    for (size_t i = 0; i < bands.items.size(); i++) {
        const CBand& band = bands.items[i];
        const auto toPage = [&](const Cvx::CRect& box) {
            return area.ToPage(band.line.ToArea(box.Shifted(0, -band.top)));
        };
        if (std::vector<CWord> words = text.Words(i, toPage, isRightToLeft); !words.empty())
            lines.push_back({blockNumber, std::move(words)});
    }
    return lines;
}

std::vector<Cvx::CRect> CBlock::CrowdedLines() const {
    std::vector<Cvx::CRect> crowded;
    std::vector<uint32_t> words;
    for (size_t i = 0; i < bands.items.size(); i++) {
        const CBand& band = bands.items[i];
        words.clear();
        band.line.AppendRuns(words);
        // A grey band is made bilevel by the engine, whose ink may differ a little from ours, so the engine's mark
        // decides; a line of ours too full that still gave nothing is named as well, so that no unread line goes
        // unnamed whichever of the two counts more.
        const auto asRead = [](const Cvx::CRect& box) { return box; };
        if (text.IsNotRead(i) || (std::ssize(words) > MaxBandRunWords && text.Words(i, asRead, false).empty()))
            crowded.push_back(area.ToPage(band.line.ToArea(band.line.Box())));
    }
    return crowded;
}

std::vector<Cvx::CRect> CBlock::UnreadWordEnds() const {
    std::vector<Cvx::CRect> unread;
    for (size_t i = 0; i < bands.items.size(); i++) {
        const CBand& band = bands.items[i];
        const Cvx::CRect ink = band.line.Box();
        for (const auto& [from, to] : text.UnreadAfterCutShortWords(i, ink.left, ink.right))
            unread.push_back(area.ToPage(band.line.ToArea({from, 0, to, band.line.Height()})));
    }
    return unread;
}

}  // namespace Draveth::Client
