#pragma once

namespace Draveth {

/// How the text was put on the paper.
enum class TextType {
    Typeset = 0,
    Typewriter = 1,
    Matrix = 2,       ///< A draft (dot-matrix) printer.
    Index = 3,        ///< Index characters. User patterns do not apply to them.
    Handprinted = 4,  ///< Needs a separate library; refused at registration.
    OcrA = 5,
    OcrB = 6,
    E13B = 7,      ///< The magnetic-ink digits of cheques.
    Cmc7 = 8,      ///< Can be registered, but is not read.
    Reserved = 9,  ///< Can be registered, but is not read.
    Gothic = 10
};

}  // namespace Draveth
