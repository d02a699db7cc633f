#include "engine/extraction/GreyCleanup.h"

#include "image/rle/RleBuilder.h"
#include "image/texture/ImageOperations.h"
#include "image/texture/TextureExtractor.h"
#include "platform/corvix/Rational.h"

#include <algorithm>

namespace Draveth {
namespace {

Cvx::rational InkPerWord(const CRLEImage& image) {
    return {image.GetInkArea(), image.GetRunWordCount()};
}

/// The first run, from `run` on, that does not end before column x.
const CRun* FirstReaching(const CRun* run, int x) {
    while (run->ScanEnd() < x)
        ++run;
    return run;
}

/// Whether an edge sticks out by one or two pixels beyond the edges in both neighbouring rows.
bool IsBump(int beyondAbove, int beyondBelow) {
    return std::min(beyondAbove, beyondBelow) >= 1 && std::max(beyondAbove, beyondBelow) <= 2;
}

/// Shaves off what sticks out of a row beyond the rows above and below it, and counts how much there is.
class CEdgeSmoother {
public:
    explicit CEdgeSmoother(int letterHeight) : isLargePrint(letterHeight > 32) {}

    CRLEImage Smooth(const CRLEImage& image);
    bool WasRagged() const { return changes * 40 > keptRuns * 3; }

private:
    const bool isLargePrint;
    int changes = 0;
    int keptRuns = 0;

    bool IsWhisker(CRun run, const CRun* above, const CRun* below) const;
    CRun ShaveEnds(CRun run, const CRun* above, const CRun* below);
};

CRLEImage CEdgeSmoother::Smooth(const CRLEImage& image) {
    const std::vector<const CRun*> rows = image.IndexRows();
    CRLEBuilder result(image.Width(), image.Capacity());
    for (int y = 0; y < image.Height(); ++y) {
        const CRun* above = y > 0 ? rows[y - 1] : EmptyRow;
        const CRun* below = y + 1 < image.Height() ? rows[y + 1] : EmptyRow;
        for (const CRun run : RowRuns(rows[y])) {
            above = FirstReaching(above, run.start);
            below = FirstReaching(below, run.start);
            if (IsWhisker(run, above, below)) {
                ++changes;
                continue;
            }
            const CRun shaved = ShaveEnds(run, above, below);
            result.AddRun(shaved.start, shaved.end);
            ++keptRuns;
        }
        result.EndRow();
    }
    return result.Build();
}

bool CEdgeSmoother::IsWhisker(CRun run, const CRun* above, const CRun* below) const {
    return run.Length() < 2 && (std::min(above->start, below->start) > run.start ||
                                (isLargePrint && std::max(above->start, below->start) > run.end));
}

CRun CEdgeSmoother::ShaveEnds(CRun run, const CRun* above, const CRun* below) {
    if (run.Length() > 3 && IsBump(above->start - run.start, below->start - run.start)) {
        run.start = std::min(above->start, below->start);
        ++changes;
    }
    // The neighbour ends are those of the runs just before the first that reach the end, and those that reach it must
    // start beyond it: a run that reaches the end cannot itself end one or two pixels short of it.
    above = FirstReaching(above, run.end);
    below = FirstReaching(below, run.end);
    if (run.Length() > 3 && std::min(above->start, below->start) > run.end &&
        IsBump(run.end - above[-1].end, run.end - below[-1].end)) {
        run.end = std::max(above[-1].end, below[-1].end);
        ++changes;
    }
    return run;
}

}  // namespace

CRLEImage RemoveTexture(const CRLEImage& band, const CRLEImage& dark, const Cvx::CRect& letters, int resolution) {
    const bool hasDark = dark && dark.HasInk();
    const bool startsFromDark = hasDark && InkPerWord(band) < 2 && InkPerWord(dark) * 2 > InkPerWord(band) * 3;
    const CRLEImage& source = startsFromDark ? dark : band;

    CTextureExtractor extractor(source, resolution);
    const std::vector<CTextureRect> rects = extractor.Analyze();
    if (rects.empty())
        return band;
    const CRLEImage text = extractor.SeparateImages(rects, letters, extractor.ExtractTextImage(rects));
    const bool tookTooMuch = 10 * int64_t{text.GetInkArea()} < source.GetInkArea();
    if (!tookTooMuch)
        return text;
    return hasDark && !startsFromDark ? dark : band;
}

CRLEImage SmoothEdges(const CConnectedAreas& areas, const std::vector<bool>& kept, int letterHeight) {
    std::vector<bool> large(kept.size());
    std::vector<bool> small(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        const CConnectedArea& area = areas.Areas()[i];
        if (kept[i] && area.inkArea * int64_t{10} >= letterHeight)
            (area.longestRun >= 4 && area.inkArea >= 4 * letterHeight ? large : small)[i] = true;
    }
    CEdgeSmoother smoother(letterHeight);
    const CRLEImage smoothed = smoother.Smooth(areas.Select(large));
    return smoother.WasRagged() ? UniteImages(areas.Select(small), smoothed) : CRLEImage();
}

}  // namespace Draveth
