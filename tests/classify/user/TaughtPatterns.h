#pragma once

#include "classify/user/Cache.h"
#include "support/SmallPatternSets.h"
#include "support/TextArt.h"

namespace Draveth::Testing {

/// The image as a piece whose base line lies `base` rows below its top.
inline CMetricImage PieceOf(const CRLEImage& image, int base) {
    CMetricImage piece;
    piece.image = image;
    piece.baseLine = base;
    piece.height = 20;
    return piece;
}

inline CMetricImage Block(int width, int height) {
    return PieceOf(ImageFromRects(width, height, {{0, 0, width, height}}), height);
}

/// Teaches each character as the grapheme of its name.
inline void Teach(CCache& cache, std::string_view characters, SampleKind kind = SampleKind::Taught, double size = 42) {
    for (const char& character : characters)
        cache.AddPattern(RenderPiece({&character, 1}, size), {GraphemeByNameA({&character, 1})}, nullptr, kind,
                         CRecVariant::NoPercentage);
}

/// The best reading of the piece; its grapheme is 0 when there is none.
inline CRecVariant BestReading(CCache& cache, const CMetricImage& piece, int table = 0) {
    CRecVariantList list;
    const int best = cache.Recognize(piece, list, ValidGraphemes(), table);
    return best < 0 ? CRecVariant() : list[best];
}

/// The names of the patterns' graphemes in the order of comparison.
inline std::string NamesOf(const CCache& cache) {
    std::string names;
    for (const CCachePattern& pattern : cache.Patterns())
        names += GraphemeName(pattern.Item().grapheme);
    return names;
}

}  // namespace Draveth::Testing
