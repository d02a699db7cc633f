#pragma once

#include "platform/corvix/Object.h"
#include "platform/corvix/Rect.h"

#include <string_view>
#include <vector>

namespace Draveth {

inline constexpr std::string_view RegionClassName = "Region";

/// A set of pixels made of rectangles.
class IRegion : public virtual Cvx::IObject {
public:
    virtual Cvx::CPtr<IRegion> Clone() const = 0;
    virtual bool IsEmpty() const = 0;
    /// Rectangles that do not overlap and together make up the region: in bands from top to bottom, and from left to
    /// right within a band. Equal regions give equal lists.
    virtual std::vector<Cvx::CRect> GetRects() const = 0;
    /// All zeros for an empty region.
    virtual Cvx::CRect GetBoundingRect() const = 0;

    /// Makes the region this rectangle alone.
    virtual void SetRect(const Cvx::CRect& rect) = 0;
    virtual void AddRect(const Cvx::CRect& rect) = 0;
    virtual void ExcludeRect(const Cvx::CRect& rect) = 0;
    virtual void ExcludeRegion(const IRegion& other) = 0;
    virtual void ClipToRect(const Cvx::CRect& rect) = 0;
    /// Grows the region by `dx` columns to each side and `dy` rows up and down; neither may be negative.
    virtual void Inflate(int dx, int dy) = 0;
};

/// A new region that holds the rectangle, or nothing.
Cvx::CPtr<IRegion> CreateRegion(const Cvx::CRect& rect = {});

/// Makes "Region" creatable by name.
void RegisterRegionClass();

}  // namespace Draveth
