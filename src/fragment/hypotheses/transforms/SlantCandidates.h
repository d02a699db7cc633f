#pragma once

#include "image/rle/RleImage.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Rational.h"

namespace Draveth {

struct CRecognitionState;

/// The mean lean of the edges of the strokes.
Cvx::rational EstimateImageSlant(const CRLEImage& image);
/// How much of the ink stands in tall columns once the slant is undone.
int ProjectionScore(const CRLEImage& image, Cvx::rational slant, int letterHeight);

/// The slants at which a fragment is to be read, in order: by what its image shows and by the text before it.
class CSlantCandidates {
public:
    /// How well the ink stands upright once a slant is undone; tests give their own figures.
    using Scorer = int (*)(const CRLEImage& image, Cvx::rational slant, int letterHeight);

    CSlantCandidates(const CRLEImage& image, int letterHeight, const CRecognitionState& state,
                     Scorer score = ProjectionScore);

    Cvx::rational BaseSlant() const { return baseSlant; }
    int Count() const { return entries.size(); }
    Cvx::rational operator[](int index) const { return entries[index].slant; }

private:
    struct CEntry {
        Cvx::rational slant;
        int score = -1;
    };

    const Cvx::rational baseSlant;
    Cvx::CFastArray<CEntry, 9> entries;

    bool RankByScore(const CRLEImage& image, int letterHeight, Scorer score);
    /// Moves an entry of the slant to `place` unless it stands before it already; a slant not listed stays out.
    void MoveUpTo(int place, Cvx::rational slant);
    /// The same, adding the slant at the end first when it is not listed.
    void InsertOrMoveUpTo(int place, Cvx::rational slant);
};

}  // namespace Draveth
