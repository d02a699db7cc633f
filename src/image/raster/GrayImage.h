#pragma once

#include "platform/corvix/Object.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Draveth {

/// The counted pixels of a grey band: its own, or a view of somebody else's.
class CGrayImageBody : public Cvx::IObject {
public:
    const int width;
    const int height;
    const int resolution;  ///< dots per inch

    /// A white band.
    CGrayImageBody(int bandWidth, int bandHeight, int dotsPerInch);
    /// A view: the pixels must outlive it, and it never writes to them.
    CGrayImageBody(int bandWidth, int bandHeight, int dotsPerInch, const uint8_t* pixels);

    /// A body with its own copy of the pixels.
    Cvx::CPtr<CGrayImageBody> Clone() const;

    size_t DataSize() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    bool IsView() const { return view != nullptr; }
    const uint8_t* Data() const { return IsView() ? view : ownPixels.data(); }
    uint8_t* MutableData();

private:
    const uint8_t* view = nullptr;
    std::vector<uint8_t> ownPixels;
};

/// A band of a grey block image, one byte a pixel: 0 is white and larger is darker. Copies share their pixels until
/// one is written to.
class CGrayImage {
public:
    /// Marks the columns that lie outside the block.
    static constexpr uint8_t MarginValue = 1;

    CGrayImage() = default;
    CGrayImage(Cvx::CPtr<CGrayImageBody> data) : body(std::move(data)) {}
    /// A white band.
    CGrayImage(int width, int height, int resolution);

    bool IsNull() const { return body == nullptr; }
    int Width() const { return body->width; }
    int Height() const { return body->height; }
    int Resolution() const { return body->resolution; }

    /// Rows follow each other without padding.
    const uint8_t* Row(int y) const { return body->Data() + static_cast<ptrdiff_t>(y) * Width(); }
    uint8_t* MutableRow(int y) { return MakeUnique().MutableData() + static_cast<ptrdiff_t>(y) * Width(); }
    /// The body for writing, first cloned if it is shared or a view.
    CGrayImageBody& MakeUnique();

    /// Marks columns [from, to), as far as the band has them, as margin.
    void FillColumns(int from, int to);

private:
    Cvx::CPtr<CGrayImageBody> body;
};

}  // namespace Draveth
