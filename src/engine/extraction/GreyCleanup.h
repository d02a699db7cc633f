#pragma once

#include "image/measure/ConnectedAreas.h"

// What only a line that was binarised from grey needs.

namespace Draveth {

/// Takes screens, pictures and noise out of a band, sparing what may be part of the letters within `letters`.
/// `dark` is the band's darker binarisation, or null; it stands in when the band's own strokes are broken.
CRLEImage RemoveTexture(const CRLEImage& band, const CRLEImage& dark, const Cvx::CRect& letters, int resolution);

/// The kept areas with the ragged edges of the large ones smoothed and the tiniest left out. No image when the edges
/// are smooth enough as they are.
CRLEImage SmoothEdges(const CConnectedAreas& areas, const std::vector<bool>& kept, int letterHeight);

}  // namespace Draveth
