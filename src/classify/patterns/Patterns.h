#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/corvix/Object.h"

namespace Draveth {

class CGridSet;
struct CPatternList;

/// What a differential pattern answers when it has nothing to say.
inline constexpr int NoScore = std::numeric_limits<int>::max();

/// The score of a pair taken the other way round.
constexpr int NegateScore(int score) {
    return score == NoScore ? NoScore : -score;
}

/// The prototypes of one classifier for one font type. A null selection stands for every pattern.
class CPatterns {
public:
    virtual ~CPatterns() = default;

    virtual void Load(const std::string& fileName, const CPatternList* selection) = 0;
    virtual std::unique_ptr<CPatterns> CreateSubset(const CPatternList* selection) const = 0;
    /// The graphemes that have at least one pattern.
    virtual void GetGraphemes(CGridSet& graphemes) const = 0;
};

/// The shared holder of a loaded set.
class CPatternsProxy : public virtual Cvx::IObject {
public:
    virtual CPatterns& GetPatterns() const = 0;
    /// The holder of a part of the set. A proxy need not support this; by default it is an assertion failure.
    virtual Cvx::CPtr<CPatternsProxy> CreateSubset(const CPatternList& selection) const;
    /// Reads the set again from its file. No proxy of the engine supports this; by default it is an assertion failure.
    virtual void Reload();
    /// Writes the set back to its file. No proxy of the engine supports this; by default it is an assertion failure.
    virtual void Save() const;

    /// The set, for a caller that knows which kind it asked for.
    template <class Set>
    Set& As() const {
        return static_cast<Set&>(GetPatterns());
    }
};

}  // namespace Draveth
