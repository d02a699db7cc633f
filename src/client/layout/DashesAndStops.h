#pragma once

// Lines that hold nothing but a row of dashes, or of typed full stops.

#include "client/layout/TextLine.h"

namespace Draveth::Client {

/// The boxes of the line's dashes, left to right, if the line holds nothing but a row of them; none otherwise.
/// Measured as any line, its letter height would be that of the dashes, and each dash would be read as a word of
/// small letters. On a typed line, a dash struck through a worn ribbon can come apart across its length into two
/// pieces in the same rows, almost touching, one of them too short to pass for a dash, and specks of it between them:
/// together they are one. Two whole dashes are not joined, so that two typed in adjacent cells stay two, and words of
/// heavy letters that run together into solid bars are no row of dashes: their bars differ in length.
std::vector<Cvx::CRect> RowOfDashes(const CTextLine& line, bool isTyped);

/// Whether the line holds nothing but a row of typed full stops: five or more solid round dots of one size, each
/// set apart from the next by more than a stop's size, a letter's width on from it. Measured as any line, its letter
/// height would be that of the stops, and each stop would be read as a small letter. Five, since the engine joins no
/// fewer dots into a leader; round, within half again either way, since a comma, a quote or a dash is longer one way;
/// solid, since a round stop fills some three quarters of its box, and a small o or x struck heavily, blurred as
/// carbon copies blur it, little more than half; of one size, within three tenths, since
/// one key struck them all; and apart, since on a typewriter each stop takes a letter's whole width, much more than
/// its own, where dots nearer together are specks of something else. Only typed lines: printed dots are set closer
/// than a letter's width, so that their distance says nothing of the letters' height.
bool IsRowOfStops(const CTextLine& line);

}  // namespace Draveth::Client
