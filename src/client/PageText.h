#pragma once

#include <string>
#include <vector>

#include "platform/corvix/Rect.h"

namespace Draveth::Client {

/// Boxes are in the pixels of the image as it was given, and texts in UTF-8.
struct CLetter {
    std::string text;
    Cvx::CRect box;
};

/// A word with its punctuation, or the part of one that lies in one line.
struct CWord {
    std::string text;
    Cvx::CRect box;
    /// From 0 to 100.
    int confidence = 0;
    bool isBold = false;
    bool isItalic = false;
    bool isUnderlined = false;
    /// Some letter is worth a look.
    bool isDoubtful = false;
    bool continuesOnNextLine = false;
    std::vector<CLetter> letters;
};

struct CLineText {
    /// Which of the blocks asked for, from 0.
    int block = 0;
    std::vector<CWord> words;

    std::string Text() const;
};

struct CPageText {
    std::vector<CLineText> lines;
    /// The callback stopped the page, so the text is only its beginning.
    bool wasStopped = false;
    /// The user stopped training; later pages are read without it.
    bool wasTrainingStopped = false;
    /// Lines that were not read, for they hold more ink than the engine reads in one line: too wide, or too crowded.
    std::vector<Cvx::CRect> crowdedLines;
    /// The ink left unread after words that the engine gave up, for each was longer than it takes as one.
    std::vector<Cvx::CRect> unreadWordEnds;

    /// A line of text for each printed line.
    std::string Text() const;
};

}  // namespace Draveth::Client
