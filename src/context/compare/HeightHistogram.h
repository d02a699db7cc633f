#pragma once

#include <optional>

#include "grapheme/letters/GraphicsType.h"
#include "line/LineType.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Object.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

class CContextFragment;
class CGeometryList;

/// The two heights with the most evidence; 0 where there is none.
struct CHeightClusters {
    int mainHeight = 0;
    int mainWeight = 0;
    int secondHeight = 0;
    /// The second has nearly as much evidence as the first.
    bool isAmbiguous = false;
};

/// What tells whether a line is set in the same size as the one before it.
struct CLineSize {
    int height = 0;
    /// Where the line starts on the page, in page pixels; 0 when it is not known. A line that starts more than a tenth
    /// further left or right, as in another column, ages the heights like a jump in size.
    Cvx::rational position;
    CLineTypeFlags type;
};

/// How much evidence the words read so far give for each height of small letters.
class CHeightHistogram : public Cvx::IObject {
public:
    Cvx::CPtr<CHeightHistogram> Clone() const;

    /// Adds the heights that the letters of the word's best variant imply.
    void AddVariant(const CContextFragment& word, CLineTypeFlags lineType);
    void AddHeight(int height, int weight);
    /// Weakens the evidence on moving to another line, the more the less that line is like the last one.
    void AgeForFragment(const CLineSize& line, GraphicsType script);

    bool IsEmpty() const { return bins.empty(); }
    CHeightClusters GetClusters() const;
    /// 0 when there is no evidence, or nearly as much for another height.
    int GetMainHeight() const { return GetClusters().isAmbiguous ? 0 : GetClusters().mainHeight; }
    /// The same, but 0 until there is enough evidence.
    int GetReliableMainHeight() const { return GetClusters().mainWeight >= ReliableWeight ? GetMainHeight() : 0; }

private:
    static constexpr int ReliableWeight = 1400;

    struct CWindow {
        int from = 0;
        int to = 0;
        int weight = 0;
    };

    Cvx::CFastArray<int, 40> bins;  ///< by height in pixels; the last one is never empty
    CLineSize lastLine;
    mutable std::optional<CHeightClusters> clusters;

    void AddTopHeight(int height, const CGeometryList& geometries, Cvx::rational ascenderRatio);
    void AddSecondTopHeight(int height, const CGeometryList& geometries, Cvx::rational ascenderRatio);
    Cvx::rational Similarity(const CLineSize& line, GraphicsType script) const;
    void Decay(int oldWeight, int newWeight);
    CHeightClusters FindClusters() const;
    CWindow FindDensestWindow(int from, int to) const;
    int MeanHeight(const CWindow& window) const;
};

}  // namespace Draveth
