#pragma once

#include <draveth/UserPattern.h>

namespace Draveth {

/// The patterns that the user has trained, and those that the engine has taught itself from confident readings.
class CCache : public IUserPattern {
public:
    void Serialize(Cvx::CArchive& archive) override;
    bool Edit(WindowHandle parentWindow, std::string_view fontName, int fontSize) override;

    bool HasTrainedPatterns() const;
    /// Whether some pattern was trained within a twentieth of this resolution.
    bool HasResolutionNear(int resolution) const;
};

/// A new set without patterns.
Cvx::CPtr<CCache> CreateCacheForParams();

}  // namespace Draveth
