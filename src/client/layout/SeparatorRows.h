#pragma once

// Rows of dashes, underscores, tildes or equals signs that stand between lines of text.

#include <span>

#include "client/layout/TextLine.h"

namespace Draveth::Client {

/// The rows of dashes, underscores, tildes or equals signs that stand as lines of their own between lines of text. Such
/// a row is too low for letters, so that no line starts from it, and it is no mark of the lines beside it: left loose,
/// it would be lost. Its signs tell neither the base line nor the letter height, so it takes the letter height of the
/// nearer line and stands on the base line halfway between theirs, as a line of its own set evenly between them would:
/// there an underscore stands below the base line, and a dash or an equals sign halfway up the letters' bodies. Where
/// it lies well off that line, its signs are taken to stand halfway up. Only a row between two lines is taken: one
/// beyond the last line at either end is as often the cut-off feet or tops of a line that the edge crossed.
///
/// `lines` are the lines found, `loose` what belongs to none of them, `size` the page's typical letter height and
/// `slope` that of the lines. The rows come measured, as lines of their own.
std::vector<CTextLine> RowsOfSignsBetween(std::span<const CTextLine> lines, std::span<const CBlob* const> loose,
                                          int size, double slope, bool isTyped);

}  // namespace Draveth::Client
