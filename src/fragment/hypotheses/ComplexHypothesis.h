#pragma once

#include "fragment/hypotheses/TextRecognizer.h"

namespace Draveth {

/// A reading under an assumption that changes the image. A subclass turns each part into a line of its own; these are
/// read as the lines of a page are, and the normal readings that result make up this one.
class CComplexHypothesis : public CFragmentHypothesis, private CTextRecognizer {
public:
    ~CComplexHypothesis() override;

    bool HasResult() const override;
    void Finish() override;

    const CNormalHypotheses& SubReadings() const { return subReadings; }
    /// Whether some sub-reading was finished when the sub-readings were summed up.
    bool IsFinished() const { return isFinished; }
    /// Takes a reading of any kind apart, and appends the normal readings that it consists of.
    static void MoveNormalReadings(std::unique_ptr<CFragmentHypothesis> hypothesis, CNormalHypotheses& readings);

protected:
    CComplexHypothesis(HypothesisKind kind, const CRecognitionState& state, CParts parts, CRecognitionFlags flags);

    /// The prepared line that stands for the part. Null ends the reading.
    virtual Cvx::CPtr<CLine> CreateSubHypothesis(const CQueuedInterval& part) = 0;

    /// Null when the line cannot be prepared.
    template <class Line, class... Args>
    static Cvx::CPtr<CLine> MakePreparedLine(Args&&... args) {
        Cvx::CPtr<CLine> line = Cvx::MakeObject<Line>(std::forward<Args>(args)...);
        return line->Prepare() ? line : nullptr;
    }

private:
    CNormalHypotheses subReadings;
    /// Gathered from the sub-readings' finished marks.
    bool isFinished = false;

    void RecognizeParts() final;
    bool TakeHypothesis(std::unique_ptr<CFragmentHypothesis> hypothesis) final;
    const CLeftContext* GetLineContext() const final { return comparisonContext; }

    int CountCoveredParts() const;
    void SummarizeSubReadings();
};

}  // namespace Draveth
