/*
 * Turns two tables of closely set letters into one batch for the rule tests. Each entry pairs a
 * tracking with an ordinary boundary row. Draw walks a table from top to bottom, has DrawnRow make
 * the picture, and then completes the sample with a longer name and the row's font type.
 * OutcomeGlyphsTailAndKit runs Draw once per table and keeps the two results apart, because the
 * second table must not reach the differential rules. The tables are constant and Draw keeps no
 * state between calls, so the batch can be built again at any time from the same rows.
 */
#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of module A's tail, the differential rules A4029 to A4045 and the shared measures that no
// other glyph of the digest takes. Most are two or three narrow letters run together, as a tight setting or a heavy
// print joins them: the rules of three strokes tell m from r and n, n and i, and the like, and each stage of theirs
// needs a join of its own shape.

namespace Draveth::Testing {

namespace {

/// A row of the kind the other tables use, set at a tracking: negative makes the letters touch.
struct COutcomeGlyph {
    // Comes first in the struct, so it is the leading number of each table entry, and the loop in
    // Draw unpacks the members in this same order. The tables use values from -3 to 0, where 0
    // leaves the letters as the face spaces them.
    int tracking;
    // Nested whole, so the tables can use the same columns as the other boundary tables. Empty or
    // short braces inside a row leave the remaining values to the defaults of their type: {30}
    // sets only the width, and {} in the blur and cut column sets nothing there. A change to those
    // defaults would therefore redraw many of these glyphs without any edit here.
    CBoundaryRow row;  ///< its `why` names the rule and the stage of it whose outcome the glyph takes
};

// Makes one sample per table entry, in table order. The parameter is a span, so both tables
// convert to it directly despite their different lengths, and nothing is copied on the way in. The
// span owns nothing, which is fine here because the tables have static storage and outlive the
// call. The samples are complete objects in a vector of their own, and an empty table would give
// an empty vector.
std::vector<CRuleSample> Draw(std::span<const COutcomeGlyph> glyphs) {
    // Starts empty on each call, so the samples of one table cannot leak into the list drawn from
    // the other.
    std::vector<CRuleSample> samples;
    // The names bind to the struct's members by position and not by name, so reordering the
    // members of COutcomeGlyph means changing this line too. Binding by const reference avoids
    // copying the row.
    for (const auto& [tracking, row] : glyphs) {
        // The arguments stand in the opposite order to the struct: the row first, then the
        // tracking. The sample is a local made afresh for each entry, so the name and font type
        // added below cannot carry over from the entry before.
        CRuleSample sample = DrawnRow(row, tracking);
        // Room for fifteen characters and the closing null. The sizes in both tables have two
        // digits before the point, so a text such as 54.5 takes five bytes with its null.
        char size[16];
        // One decimal is needed because the tables step the size by halves. The two CharisItalic
        // rows for hn differ only in size, 52.5 and 52.0, and lie on either side of a bound;
        // printed without decimals, both would read 52. Passing the buffer's size makes snprintf
        // cut an overlong number short and still end it with a null, so it cannot write past the
        // array.
        std::snprintf(size, sizeof size, "%.1f", row.size);
        // Adds to the name DrawnRow has already given instead of replacing it. The first entry of
        // ToEveryRule gains ", size 24.0, tracking -2, A4029 DecideJoinedStrokes, A4054
        // JoinedStrokesClosing". Size and tracking keep apart entries with the same letters and
        // face, and the reason at the end tells whoever reads a failing test which stage the glyph
        // was kept for. The leading std::string matters: without it the first plus would try to
        // add two character pointers, which does not compile.
        sample.name += std::string(", size ") + size + ", tracking " + std::to_string(tracking) + ", " + row.why;
        // Sets the font type the table states, whatever the sample held before. It must come after
        // DrawnRow, which supplies the whole sample, and before the move below, after which the
        // local should no longer be relied on.
        sample.fontType = row.fontType;
        // Moving hands over the sample's contents instead of duplicating the drawn picture where
        // the type allows it. The local is not read again before the next entry replaces it.
        samples.push_back(std::move(sample));
    }
    // Sample i belongs to entry i of the table, since the loop adds exactly one sample per entry
    // and skips none.
    return samples;
}

// Found by walking the pairs and triples of narrow letters through the faces of the digest at 14 to 44 pixels, set
// tight or as they come, clean, blurred and cut light or heavy, noisy, narrower, wider or leant, and keeping each
// glyph that reaches a stage no other glyph reaches.
// clang-format off
constexpr COutcomeGlyph ToEveryRule[] = {
    {-2, {"rri", "noto/NotoSans-Regular.ttf", 24.0, {0.7, 128, 24, 7}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {-2, {"rn", "paratype/PTF55F.ttf", 36.0, {}, {30}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {0, {"rn", "noto/NotoSerif-Regular.ttf", 36.0, {0.8, 176}, {}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes, A4054 WideFirstGap"}},
    {-2, {"ın", "dejavu/DejaVuSerif-Italic.ttf", 24.0, {0.8, 80}, {}, u"Italic", "A4054 ItalicSeparateStrokes, A4033"}},
    {-1, {"rm", "dejavu/DejaVuSansCondensed.ttf", 28.0, {1.0, 128, 12, 7}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing, SettleOrPushMiddleStrokeBays"}},
    {0, {"dn", "crosextra/Carlito-Italic.ttf", 36.0, {0.8, 176}, {}, u"Italic", "A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {-2, {"cl", SansFont, 36.0, {0.8, 80}, {}, u"Normal", "A4034-A4039 HasLowBay, A4036, A4037"}},
    {-1, {"rm", "noto/NotoSans-Bold.ttf", 20.0, {1.0, 128, 12, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes"}},
    {0, {"rn", "liberation2/LiberationSans-Bold.ttf", 36.0, {1.2, 60}, {}, u"Bold", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing, A4030-A4033 DecideJoinedStrokes"}},
    {0, {"rn", "lato/Lato-Black.ttf", 36.0, {1.2, 60}, {}, u"Bold", "A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {0, {"rri", "lato/Lato-Black.ttf", 36.0, {1.2, 60}, {}, u"Bold", "A4054 JoinedStrokesClosing, A4029 DecideJoinedStrokes"}},
    {-2, {"rn", SerifFont, 36.0, {1.0, 128, 12, 7}, {}, u"Normal", "FindSecondArchEnds, A4030-A4033 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {0, {"in", "dejavu/DejaVuSerif-Bold.ttf", 36.0, {}, {54}, u"Bold", "A4033, A4030"}},
    {-2, {"ro", "gentiumplus/GentiumPlus-Italic.ttf", 36.0, {1.2, 60}, {}, u"Italic", "A4054 JoinedStrokesOpening, A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes"}},
    {0, {"ni", "liberation2/LiberationSans-Italic.ttf", 16.0, {}, {40, 40, 6}, u"Italic", "A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {0, {"in", "crosextra/Caladea-Bold.ttf", 16.0, {1.0, 128, 12, 7}, {}, u"Bold", "A4033, A4054 SeparateStrokesTail"}},
    {-1, {"rn", "paratype/PTF55F.ttf", 44.0, {}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes"}},
    {0, {"m", SerifFont, 24.0, {0.8, 80}, {}, u"Normal", "A4030-A4033 DecideJoinedStrokes"}},
    {-2, {"rn", "crosextra/Caladea-Bold.ttf", 24.0, {1.0, 128, 12, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes"}},
    {-2, {"rm", "gentiumplus/GentiumPlus-Regular.ttf", 16.0, {}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesOpening"}},
    {-2, {"ni", "crosextra/Caladea-Regular.ttf", 16.0, {}, {30}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesOpening"}},
    {-2, {"li", SerifItalicFont, 24.0, {1.2, 60}, {}, u"Italic", "A4038"}},
    {0, {"m", "dejavu/DejaVuSans.ttf", 36.0, {0.8, 176}, {}, u"Normal", "A4030-A4033 DecideJoinedStrokes"}},
    {-2, {"rn", "dejavu/DejaVuSerifCondensed.ttf", 24.0, {}, {}, u"Normal", "A4029 DecideJoinedStrokes"}},
    {0, {"rn", "crosextra/Caladea-Regular.ttf", 36.0, {}, {40, 40, 12}, u"Normal", "A4034-A4039 HasHookedTop"}},
    {-2, {"rri", "noto/NotoSans-Regular.ttf", 24.0, {1.0, 128, 12, 7}, {}, u"Normal", "A4054 JoinedStrokesClosing"}},
    {0, {"ш", "lato/Lato-Regular.ttf", 16.0, {1.0, 128, 12, 7}, {}, u"Normal", "SettleByUpperPieceBays"}},
    {0, {"rf", WideSerifFont, 16.0, {0.8, 80}, {}, u"Normal", "BridgeFromLeftStrokeReadsSecond"}},
    {-2, {"cl", WideSerifFont, 36.0, {1.2, 60}, {}, u"Normal", "A4034-A4039 HasLowBay"}},
    {0, {"ra", "dejavu/DejaVuSerifCondensed.ttf", 24.0, {}, {30}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"}},
    {0, {"an", "open-sans/OpenSans-Italic.ttf", 24.0, {0.8, 176}, {}, u"Italic", "A4030-A4033 HasNarrowLeftStem, A4030-A4033 A4030, A4054 LowerLeftStroke"}},
    {-1, {"ro", "lato/Lato-Regular.ttf", 18.0, {1.2, 60}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes"}},
    {-2, {"un", SerifItalicFont, 24.0, {}, {40, 40, 16}, u"Italic", "A4030-A4033 HasNarrowLeftStem, A4030-A4033 A4030, A4030-A4033 A4031"}},
    {-2, {"rn", "dejavu/DejaVuSerif-Bold.ttf", 24.0, {0.8, 176}, {}, u"Bold", "A4029 DecideUprightStrokes, A4030-A4033 A4030, A4030-A4033 A4033"}},
    {0, {"rn", "crosextra/Caladea-Regular.ttf", 16.0, {}, {30, 40, 8}, u"Normal", "HasDentedCrest, A4029 DecideJoinedStrokes"}},
    {-1, {"ro", "liberation2/LiberationSans-Bold.ttf", 16.0, {}, {40, 40, 6}, u"Bold", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {0, {"lm", "gentiumplus/GentiumPlus-Italic.ttf", 30.0, {}, {40, 40, 12}, u"Italic", "A4029 DecideSlantedStrokes"}},
    {0, {"rn", WideSerifFont, 44.0, {}, {54}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"}},
    {-2, {"rn", "noto/NotoSans-Regular.ttf", 28.0, {0.8, 176}, {}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"}},
    {-1, {"rn", "noto/NotoSans-Bold.ttf", 20.0, {0.7, 128, 24, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes"}},
    {-2, {"rm", SansFont, 36.0, {0.7, 128, 24, 7}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {-2, {"rri", SerifBoldFont, 24.0, {0.8, 176}, {}, u"Bold", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"}},
    {-1, {"ro", "lato/Lato-Black.ttf", 24.0, {1.0, 128, 12, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes"}},
    {0, {"rn", "noto/NotoSerif-Regular.ttf", 18.0, {0.7, 128, 24, 7}, {}, u"Normal", "A4030-A4033 A4030, A4030-A4033 A4033"}},
    {-1, {"hn", SansFont, 18.0, {}, {40, 40, 12}, u"Normal", "A4030-A4033 DecideJoinedStrokes"}},
    {0, {"hn", "dejavu/DejaVuSerif-Bold.ttf", 22.0, {1.2, 200}, {}, u"Bold", "A4029 DecideUprightStrokes, A4030-A4033 A4030"}},
    {-2, {"rn", "lato/Lato-Black.ttf", 40.0, {0.8, 176}, {}, u"Bold", "A4029 DecideJoinedStrokes"}},
    {-1, {"rm", "noto/NotoSans-Bold.ttf", 30.0, {1.2, 60}, {}, u"Bold", "A4030-A4033 DecideJoinedStrokes, A4054 JoinedStrokesClosing"}},
    {-3, {"rm", "gentiumplus/GentiumPlus-Italic.ttf", 24.0, {}, {40, 40, 12}, u"Italic", "A4029 DecideJoinedStrokes"}},
    {0, {"un", SerifBoldFont, 20.0, {}, {30}, u"Bold", "PushThirdPieceBetween"}},
    {-2, {"im", "gentiumplus/GentiumPlus-Italic.ttf", 40.0, {}, {40, 40, 12}, u"Italic", "A4030-A4033 A4030"}},
    {0, {"пп", "liberation2/LiberationSans-Italic.ttf", 16.0, {1.2, 60}, {}, u"Italic", "A4034-A4039 A4034"}},
    {-2, {"пп", "dejavu/DejaVuSerif-Italic.ttf", 16.0, {1.0, 128, 12, 7}, {}, u"Italic", "A4030-A4033 A4032"}},
    {0, {"ra", "dejavu/DejaVuSans.ttf", 30.0, {1.2, 60}, {}, u"Normal", "A4029 DecideUprightStrokes"}},
    {0, {"m", "noto/NotoSerif-Regular.ttf", 40.0, {0.7, 128, 24, 7}, {}, u"Normal", "SettleOrPushMiddleStrokeBays"}},
    {-3, {"nn", WideSerifFont, 18.0, {}, {30}, u"Normal", "A4029 DecideJoinedStrokes"}},
    {-1, {"in", "liberation2/LiberationSans-Bold.ttf", 32.0, {0.7, 128, 24, 7}, {}, u"Bold", "A4030-A4033 A4033"}},
    {-3, {"rri", "dejavu/DejaVuSerif-Italic.ttf", 40.0, {1.2, 200}, {}, u"Italic", "A4029 DecideSlantedStrokes"}},
    {-2, {"nn", SerifItalicFont, 24.0, {1.0, 128, 12, 7}, {40, 40, 4}, u"Italic", "A4029 DecideSlantedStrokes"}},
    {0, {"rri", SerifItalicFont, 16.0, {}, {40, 40, 16}, u"Italic", "AreTwinMarks"}},
    {-1, {"rri", "liberation2/LiberationSans-Italic.ttf", 16.0, {0.8, 80}, {40, 40, 8}, u"Italic", "A4029 DecideJoinedStrokes"}},
    {-2, {"un", "gentiumplus/GentiumPlus-Italic.ttf", 40.0, {0.8, 176}, {40, 40, 8}, u"Italic", "A4030-A4033 A4031"}},
    {0, {"rn", "dejavu/DejaVuSerif-Bold.ttf", 20.0, {1.2, 60}, {}, u"Bold", "HasDentedCrest"}},
    {0, {"rri", SerifBoldFont, 24.0, {0.8, 176}, {}, u"Bold", "A4029 DecideUprightStrokes"}},
    {-1, {"hn", GentiumPlusItalic, 20.0, {0.0, 128}, {40, 40, 16}, u"Italic", "A4029 DecideJoinedStrokes"}},
    {-1, {"hn", GentiumPlusItalic, 20.5, {0.0, 128}, {40, 40, 16}, u"Italic", "A4029 DecideJoinedStrokes"}},
    {-2, {"rn", NimbusSans, 38.5, {1.0, 128}, {40, 40, 0}, u"Normal", "A4029 DecideJoinedStrokes"}},
    {-2, {"rri", LiberationSansItalic, 38.0, {0.0, 128}, {42, 40, -14}, u"Italic", "A4030 RuleA4030"}},
    {-2, {"ш", Lato, 16.0, {1.0, 128, 12, 7}, {38, 36, 0}, u"Normal", "A4033 RuleA4033"}},
};

/// For the predicates and selections of the tail only.
constexpr COutcomeGlyph ToAllButDifferential[] = {
    {-2, {"nn", "crosextra/Caladea-Bold.ttf", 24.0, {1.2, 200}, {}, u"Bold", "A4054 SeparateStrokesTail"}},
    {0, {"un", SansFont, 24.0, {}, {40, 40, 12}, u"Normal", "A4054 WideFirstGap, A4054"}},
    {-1, {"ni", SerifItalicFont, 28.0, {}, {54}, u"Italic", "A4054 JoinedStrokesOpening"}},
    {0, {"rn", SerifFont, 36.0, {0.7, 128, 24, 7}, {}, u"Normal", "A4054 SeparateStrokesTail"}},
    {0, {"rn", "dejavu/DejaVuSansCondensed.ttf", 16.0, {0.7, 128, 24, 7}, {}, u"Normal", "A4054 SeparateStrokesTail"}},
    {0, {"nn", "gentiumplus/GentiumPlus-Italic.ttf", 16.0, {}, {54}, u"Italic", "A4054 ThirdStroke"}},
    {0, {"in", "dejavu/DejaVuSans.ttf", 24.0, {}, {40, 40, 6}, u"Normal", "A4054 SeparateStrokesTail"}},
    {0, {"un", "crosextra/Caladea-Bold.ttf", 36.0, {0.8, 176}, {}, u"Bold", "A4054 SeparateStrokesTail"}},
    {-1, {"rm", HeavySansFont, 44.0, {1.2, 60}, {}, u"Bold", "A4055-A4058 OnePiece"}},
    {-2, {"nn", "gentiumplus/GentiumPlus-Italic.ttf", 36.0, {}, {}, u"Italic", "SeparateStemsReadFirst"}},
    {-2, {"un", "crosextra/Carlito-Italic.ttf", 16.0, {1.0, 128, 12, 7}, {}, u"Italic", "SeparateStemsReadFirst"}},
    {0, {"лл", SerifItalicFont, 36.0, {}, {30}, u"Italic", "A4054 JoinedStrokesOpening, SeparateStemsReadFirst"}},
    {0, {"rn", "open-sans/OpenSans-Italic.ttf", 22.0, {}, {40, 40, 12}, u"Italic", "A4054 ItalicSeparateStrokes"}},
    {0, {"nn", "gentiumplus/GentiumPlus-Italic.ttf", 40.0, {}, {40, 40, 16}, u"Italic", "A4054 JoinedStrokesOpening"}},
    {0, {"m", "lato/Lato-Black.ttf", 36.0, {0.7, 128, 24, 7}, {}, u"Bold", "A4054 JoinedStrokesClosing"}},
    {-3, {"ni", "noto/NotoSerif-Regular.ttf", 44.0, {1.2, 60}, {}, u"Normal", "A4054 UpperRightHook"}},
    {-1, {"in", "gentiumplus/GentiumPlus-Italic.ttf", 44.0, {}, {54}, u"Italic", "A4054 LowerLeftStroke"}},
    {0, {"rri", "liberation2/LiberationSans-Italic.ttf", 36.0, {1.0, 128, 12, 7}, {}, u"Italic", "A4054 ItalicSeparateStrokes"}},
    {0, {"b", "crosextra/Carlito-Italic.ttf", 16.0, {0.8, 80}, {}, u"Italic", "A4059-A4061 UpperArch"}},
    {-2, {"on", "noto/NotoSans-Bold.ttf", 40.0, {0.8, 80}, {}, u"Bold", "A4054 LowerLeftStroke"}},
    {0, {"tn", "open-sans/OpenSans-Italic.ttf", 30.0, {}, {}, u"Italic", "A4054 ItalicSeparateStrokes"}},
    {-2, {"fn", SansFont, 40.0, {0.8, 80}, {}, u"Normal", "A4054 JoinedStrokesClosing"}},
    {-1, {"hn", "gentiumplus/GentiumPlus-Italic.ttf", 20.0, {}, {40, 40, 16}, u"Italic", "A4054 JoinedStrokesClosing"}},
    {-1, {"rn", SerifBoldFont, 30.0, {}, {30}, u"Bold", "A4054 JoinedStrokesClosing"}},
    {0, {"rm", "crosextra/Caladea-Bold.ttf", 30.0, {0.8, 176}, {}, u"Bold", "A4054 UprightSeparateStrokes"}},
    {0, {"in", "crosextra/Caladea-Bold.ttf", 16.0, {}, {40, 40, 6}, u"Bold", "A4054 SeparateStrokesTail"}},
    {-2, {"rri", "dejavu/DejaVuSerif-Bold.ttf", 24.0, {}, {30}, u"Bold", "A4054 JoinedStrokesClosing"}},
    {0, {"an", SerifBoldFont, 30.0, {0.8, 176}, {}, u"Bold", "A4054 SeparateStrokesTail"}},
    {0, {"nn", "crosextra/Caladea-Regular.ttf", 16.0, {}, {40, 40, 8}, u"Normal", "A4054 JoinedStrokesClosing"}},
    {-1, {"hn", SansFont, 40.0, {}, {30, 40, 8}, u"Normal", "A4054 UprightSeparateStrokes"}},
    {0, {"hn", CharisItalic, 52.5, {0.9, 165, 40, 513}, {52, 28, 0}, u"Italic", "A4054 JoinedStrokesClosing, gaps together just past their bound"}},
    {0, {"hn", CharisItalic, 52.0, {0.9, 165, 40, 513}, {52, 28, 0}, u"Italic", "A4054 JoinedStrokesClosing, gaps together on their bound, a size step from the row above"}},
    {0, {"hn", OpenSansItalic, 54.5, {1.1, 165, 40, 513}, {53, 31, 0}, u"Italic", "A4054 JoinedStrokesClosing, gaps together just past their bound"}},
    {-2, {"rn", Andika, 31.0, {1.2, 80, 60, 4712}, {44, 50, 10}, u"Normal", "A4054 JoinedStrokesClosing"}},
    {-2, {"rn", OpenSansLight, 31.0, {1.2, 70, 40, 6560}, {49, 56, -4, 20}, u"Normal", "A4054 JoinedStrokesClosing"}},
};
// clang-format on

}  // namespace

// Builds the batch from scratch on each call and returns it by value, so the caller owns both
// lists. It does not test whether a glyph still reaches the stage its row names.
CGlyphBatch OutcomeGlyphsTailAndKit() {
    // The order of the two entries decides who sees the glyphs: the first fills toEveryRule, the
    // second toAllButDifferential. Both calls return the same type, so exchanging them would
    // compile and silently give the differential rules the wrong table. Entries in a braced list
    // are evaluated from left to right, so ToEveryRule is drawn first, though neither call depends
    // on the other.
    return {Draw(ToEveryRule), Draw(ToAllButDifferential)};
}

}  // namespace Draveth::Testing
