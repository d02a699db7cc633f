#pragma once

#include "grapheme/geometry/GeometryDescription.h"
#include "line/LineType.h"
#include "platform/corvix/FastArray.h"
#include "platform/tongara/LetterString.h"

namespace Draveth {

class CContextVariant;
class CTranslationTable;

/// Checks whether the pieces of a variant stand on the line as its letters should. All penalties are 0 or positive.
class CGeometryAnalyzer {
public:
    /// `letterHeight` is that of small letters in the line image, and must be positive.
    CGeometryAnalyzer(const CContextVariant& variant, int letterHeight, CLineTypeFlags lineType);

    /// Of every letter against the base line and the letter height.
    int Evaluate() const;
    /// Of every piece against the one before it.
    int EvaluateLocal() const;
    /// The same two for one position taken as this letter.
    int EvaluateLetter(int index, Letter letter) const;
    int EvaluateLetterInContext(int index, Letter letter) const;
    /// The candidates of a position that its piece suits best, in their order, by the sum of those two.
    Cvx::CFastArray<Letter, 32> FittingLetters(int index) const;

private:
    /// Whether an unread piece is judged by the shapes that its letters usually have.
    enum class Unknowns { Skip, Judge };

    const CContextVariant& variant;
    const CTranslationTable& table;
    const int letterHeight;
    const CLineTypeFlags lineType;

    CGeometryList GeometriesOf(int index, LetterView letters, Unknowns unknowns = Unknowns::Skip) const;
    const TranslationGeometry* FindSpecialGeometry(int index, Letter letter) const;
    void AddUsualGeometries(Letter letter, CGeometryList& geometries) const;
    int LetterCost(int index, LetterView letters) const;
    int PairCost(int left, const CGeometryList& leftGeometries, int right, const CGeometryList& rightGeometries) const;
};

}  // namespace Draveth
