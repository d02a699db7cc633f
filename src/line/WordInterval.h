#pragma once

#include "grapheme/Grapheme.h"

namespace Draveth {

/// How a stretch of a line stands to the text around it, which decides how much ink may pass for noise.
enum class Surroundings {
    Close,     ///< next to a word: any piece that the line accepts is text
    Apart,     ///< only pieces that reach into the band of the small letters are text
    Isolated,  ///< far from all words: such pieces must also be tall
};

/// The dots or dashes of a leader as they were found: the columns from the first one's start to the last one's end,
/// and how many there are.
struct CPieceRun {
    int start = 0;
    int end = 0;
    int pieces = 1;  ///< 1 for anything but a leader
};

/// A stretch of a line that is recognised on its own: usually one word, or one leader.
struct CWordInterval {
    int left = 0;
    int right = 0;                 ///< exclusive
    CPieceRun leaderRun;           ///< the run of a leader; one piece for anything else
    int widestInk = 0;             ///< the widest stretch between two gaps
    bool wordContinues = false;    ///< no word space parts it from the next interval
    bool endsAtNarrowGap = false;  ///< it was ended by force at a gap that hardly passes for a space
    bool isLeader = false;         ///< one known character (or nothing at all), which needs no splitting
    Grapheme leaderGrapheme{};     ///< 0 for a leader that stands for no character
    int firstGap = 0;
    int lastGap = 0;

    int Width() const { return right - left; }
};

}  // namespace Draveth
