#pragma once

#include "image/raster/GrayImage.h"

namespace Draveth {

/// Takes out specks and hairlines: a pixel stays only as dark as some arc of its eight neighbours is all along, first
/// for arcs of five and then of four. The outer columns stay as they are, and so does a band of one row.
CGrayImage ApplyRingFilters(const CGrayImage& band);

}  // namespace Draveth
