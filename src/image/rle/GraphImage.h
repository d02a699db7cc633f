#pragma once

#include "image/rle/RleImage.h"

namespace Draveth {

/// A character's image with the measures of its line: all that CGraphImage needs of a metric image.
struct CPieceDescriptor {
    CRLEImage image;
    int baseLine = 0;  ///< counted from the image's first row
    int height = 0;    ///< the letter height of the line
    int scale = 1;     ///< the line's enlargement, at least 1; it bounds what is trimmed off as spurs
};

/// Columns and rows cropped away on each side.
struct CMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A character brought to a working size for measuring features: scaled by a power of two, with thin strokes
/// thickened and spurs at its edges trimmed, both upright and transposed.
class CGraphImage {
public:
    /// The image of an empty piece: both handles are null.
    CGraphImage() = default;
    /// With `limitByDensity`, strokes are thickened less when many of them cross a row.
    CGraphImage(const CPieceDescriptor& piece, bool limitByDensity);

    const CRLEImage& Image() const { return image; }
    const CRLEImage& TransposedImage() const { return transposedImage; }
    /// The base line, in rows of Image().
    int BaseLine() const { return baseLine; }
    /// The letter height of the line at the working size.
    int LetterHeight() const { return letterHeight; }
    /// The width, or a third of the height if that is more.
    int FrameWidth() const { return frameWidth; }
    /// The height, or a third of the width if that is more.
    int FrameHeight() const { return frameHeight; }
    const CMargins& Margins() const { return margins; }
    /// How many times the image was halved; -1 when it was doubled.
    int ScaleExponent() const { return scaleExponent; }
    int TrimWidth() const { return trimWidth; }

    /// From the pixels of Image() to those of the piece. A doubled image gives the all-zero rectangle.
    [[nodiscard]] Cvx::CRect MapRectToSource(Cvx::CRect rect) const;

private:
    CRLEImage image;
    CRLEImage transposedImage;
    int baseLine = 0;
    int letterHeight = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    CMargins margins;
    int uprightWidening = 0;
    int transposedWidening = 0;
    int scaleExponent = 0;
    int trimWidth = 0;
    bool densityLimit = false;

    void Reset(const CPieceDescriptor& piece);
    void ScaleToWorkingSize();
    bool Halve();
    bool Build(bool tall);
    void MeasureFrame();
    bool ProcessOrientation(CRLEImage& rows, int across, int along, bool tall, int& widening);
    bool TrimBands(CRLEImage& rows, int band, int wordsBefore);
};

}  // namespace Draveth
