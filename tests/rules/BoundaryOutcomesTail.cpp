#include "BoundaryGlyphs.h"

// Glyphs that take outcomes of module A's tail, the differential rules A4029 to A4045 and the shared measures that no
// other glyph of the digest takes. Most are two or three narrow letters run together, as a tight setting or a heavy
// print joins them: the rules of three strokes tell m from r and n, n and i, and the like, and each stage of theirs
// needs a join of its own shape.

namespace Draveth::Testing {

namespace {

/// A few letters set at a tracking, spoilt as a page spoils them, then stretched or leant, and what they take.
struct COutcomeGlyph {
    const char* text;  ///< UTF-8
    const char* font;
    double size;
    int tracking;
    CDegradation degradation;
    CReshaping reshaping;
    std::u16string_view fontType;
    const char* why;  ///< the rule and the stage of it whose outcome the glyph takes
};

std::vector<CRuleSample> Draw(std::span<const COutcomeGlyph> rows) {
    std::vector<CRuleSample> samples;
    for (const COutcomeGlyph& row : rows) {
        CRuleSample sample =
            RenderDegraded(row.text, {.font = row.font, .size = row.size, .tracking = row.tracking}, row.degradation);
        const CReshaping& shape = row.reshaping;
        if (shape.across != 40)
            sample = Stretched(sample, shape.across, 40, true);
        if (shape.along != 40)
            sample = Stretched(sample, shape.along, 40, false);
        if (shape.lean != 0)
            sample = Leaning(sample, shape.lean, 40);
        char size[16];
        std::snprintf(size, sizeof size, "%.1f", row.size);
        sample.name += std::string(", size ") + size + ", tracking " + std::to_string(row.tracking) + ", " + row.why;
        sample.fontType = row.fontType;
        samples.push_back(std::move(sample));
    }
    return samples;
}

// Found by walking the pairs and triples of narrow letters through the faces of the digest at 14 to 44 pixels, set
// tight or as they come, clean, blurred and cut light or heavy, noisy, narrower, wider or leant, and keeping each
// glyph that reaches a stage no other glyph reaches.
// clang-format off
constexpr COutcomeGlyph ToEveryRule[] = {
    {"rri", "noto/NotoSans-Regular.ttf", 24.0, -2, {0.7, 128, 24, 7}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"rn", "paratype/PTF55F.ttf", 36.0, -2, {}, {30}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"rn", "noto/NotoSerif-Regular.ttf", 36.0, 0, {0.8, 176}, {}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes, A4054 WideFirstGap"},
    {"ın", "dejavu/DejaVuSerif-Italic.ttf", 24.0, -2, {0.8, 80}, {}, u"Italic", "A4054 ItalicSeparateStrokes, A4033"},
    {"rm", "dejavu/DejaVuSansCondensed.ttf", 28.0, -1, {1.0, 128, 12, 7}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing, SettleOrPushMiddleStrokeBays"},
    {"dn", "crosextra/Carlito-Italic.ttf", 36.0, 0, {0.8, 176}, {}, u"Italic", "A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"cl", SansFont, 36.0, -2, {0.8, 80}, {}, u"Normal", "A4034-A4039 HasLowBay, A4036, A4037"},
    {"rm", "noto/NotoSans-Bold.ttf", 20.0, -1, {1.0, 128, 12, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes"},
    {"rn", "liberation2/LiberationSans-Bold.ttf", 36.0, 0, {1.2, 60}, {}, u"Bold", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing, A4030-A4033 DecideJoinedStrokes"},
    {"rn", "lato/Lato-Black.ttf", 36.0, 0, {1.2, 60}, {}, u"Bold", "A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"rri", "lato/Lato-Black.ttf", 36.0, 0, {1.2, 60}, {}, u"Bold", "A4054 JoinedStrokesClosing, A4029 DecideJoinedStrokes"},
    {"rn", SerifFont, 36.0, -2, {1.0, 128, 12, 7}, {}, u"Normal", "FindSecondArchEnds, A4030-A4033 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"in", "dejavu/DejaVuSerif-Bold.ttf", 36.0, 0, {}, {54}, u"Bold", "A4033, A4030"},
    {"ro", "gentiumplus/GentiumPlus-Italic.ttf", 36.0, -2, {1.2, 60}, {}, u"Italic", "A4054 JoinedStrokesOpening, A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes"},
    {"ni", "liberation2/LiberationSans-Italic.ttf", 16.0, 0, {}, {40, 40, 6}, u"Italic", "A4030-A4033 DecideJoinedStrokes, A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"in", "crosextra/Caladea-Bold.ttf", 16.0, 0, {1.0, 128, 12, 7}, {}, u"Bold", "A4033, A4054 SeparateStrokesTail"},
    {"rn", "paratype/PTF55F.ttf", 44.0, -1, {}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes"},
    {"m", SerifFont, 24.0, 0, {0.8, 80}, {}, u"Normal", "A4030-A4033 DecideJoinedStrokes"},
    {"rn", "crosextra/Caladea-Bold.ttf", 24.0, -2, {1.0, 128, 12, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes"},
    {"rm", "gentiumplus/GentiumPlus-Regular.ttf", 16.0, -2, {}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesOpening"},
    {"ni", "crosextra/Caladea-Regular.ttf", 16.0, -2, {}, {30}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesOpening"},
    {"li", SerifItalicFont, 24.0, -2, {1.2, 60}, {}, u"Italic", "A4038"},
    {"m", "dejavu/DejaVuSans.ttf", 36.0, 0, {0.8, 176}, {}, u"Normal", "A4030-A4033 DecideJoinedStrokes"},
    {"rn", "dejavu/DejaVuSerifCondensed.ttf", 24.0, -2, {}, {}, u"Normal", "A4029 DecideJoinedStrokes"},
    {"rn", "crosextra/Caladea-Regular.ttf", 36.0, 0, {}, {40, 40, 12}, u"Normal", "A4034-A4039 HasHookedTop"},
    {"rri", "noto/NotoSans-Regular.ttf", 24.0, -2, {1.0, 128, 12, 7}, {}, u"Normal", "A4054 JoinedStrokesClosing"},
    {"ш", "lato/Lato-Regular.ttf", 16.0, 0, {1.0, 128, 12, 7}, {}, u"Normal", "SettleByUpperPieceBays"},
    {"rf", WideSerifFont, 16.0, 0, {0.8, 80}, {}, u"Normal", "BridgeFromLeftStrokeReadsSecond"},
    {"cl", WideSerifFont, 36.0, -2, {1.2, 60}, {}, u"Normal", "A4034-A4039 HasLowBay"},
    {"ra", "dejavu/DejaVuSerifCondensed.ttf", 24.0, 0, {}, {30}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"},
    {"an", "open-sans/OpenSans-Italic.ttf", 24.0, 0, {0.8, 176}, {}, u"Italic", "A4030-A4033 HasNarrowLeftStem, A4030-A4033 A4030, A4054 LowerLeftStroke"},
    {"ro", "lato/Lato-Regular.ttf", 18.0, -1, {1.2, 60}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes"},
    {"un", SerifItalicFont, 24.0, -2, {}, {40, 40, 16}, u"Italic", "A4030-A4033 HasNarrowLeftStem, A4030-A4033 A4030, A4030-A4033 A4031"},
    {"rn", "dejavu/DejaVuSerif-Bold.ttf", 24.0, -2, {0.8, 176}, {}, u"Bold", "A4029 DecideUprightStrokes, A4030-A4033 A4030, A4030-A4033 A4033"},
    {"rn", "crosextra/Caladea-Regular.ttf", 16.0, 0, {}, {30, 40, 8}, u"Normal", "HasDentedCrest, A4029 DecideJoinedStrokes"},
    {"ro", "liberation2/LiberationSans-Bold.ttf", 16.0, -1, {}, {40, 40, 6}, u"Bold", "A4029 DecideJoinedStrokes, A4030-A4033 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"lm", "gentiumplus/GentiumPlus-Italic.ttf", 30.0, 0, {}, {40, 40, 12}, u"Italic", "A4029 DecideSlantedStrokes"},
    {"rn", WideSerifFont, 44.0, 0, {}, {54}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"},
    {"rn", "noto/NotoSans-Regular.ttf", 28.0, -2, {0.8, 176}, {}, u"Normal", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"},
    {"rn", "noto/NotoSans-Bold.ttf", 20.0, -1, {0.7, 128, 24, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes"},
    {"rm", SansFont, 36.0, -2, {0.7, 128, 24, 7}, {}, u"Normal", "A4029 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"rri", SerifBoldFont, 24.0, -2, {0.8, 176}, {}, u"Bold", "A4029 DecideUprightStrokes, A4054 UprightSeparateStrokes"},
    {"ro", "lato/Lato-Black.ttf", 24.0, -1, {1.0, 128, 12, 7}, {}, u"Bold", "A4029 DecideJoinedStrokes"},
    {"rn", "noto/NotoSerif-Regular.ttf", 18.0, 0, {0.7, 128, 24, 7}, {}, u"Normal", "A4030-A4033 A4030, A4030-A4033 A4033"},
    {"hn", SansFont, 18.0, -1, {}, {40, 40, 12}, u"Normal", "A4030-A4033 DecideJoinedStrokes"},
    {"hn", "dejavu/DejaVuSerif-Bold.ttf", 22.0, 0, {1.2, 200}, {}, u"Bold", "A4029 DecideUprightStrokes, A4030-A4033 A4030"},
    {"rn", "lato/Lato-Black.ttf", 40.0, -2, {0.8, 176}, {}, u"Bold", "A4029 DecideJoinedStrokes"},
    {"rm", "noto/NotoSans-Bold.ttf", 30.0, -1, {1.2, 60}, {}, u"Bold", "A4030-A4033 DecideJoinedStrokes, A4054 JoinedStrokesClosing"},
    {"rm", "gentiumplus/GentiumPlus-Italic.ttf", 24.0, -3, {}, {40, 40, 12}, u"Italic", "A4029 DecideJoinedStrokes"},
    {"un", SerifBoldFont, 20.0, 0, {}, {30}, u"Bold", "PushThirdPieceBetween"},
    {"im", "gentiumplus/GentiumPlus-Italic.ttf", 40.0, -2, {}, {40, 40, 12}, u"Italic", "A4030-A4033 A4030"},
    {"пп", "liberation2/LiberationSans-Italic.ttf", 16.0, 0, {1.2, 60}, {}, u"Italic", "A4034-A4039 A4034"},
    {"пп", "dejavu/DejaVuSerif-Italic.ttf", 16.0, -2, {1.0, 128, 12, 7}, {}, u"Italic", "A4030-A4033 A4032"},
    {"ra", "dejavu/DejaVuSans.ttf", 30.0, 0, {1.2, 60}, {}, u"Normal", "A4029 DecideUprightStrokes"},
    {"m", "noto/NotoSerif-Regular.ttf", 40.0, 0, {0.7, 128, 24, 7}, {}, u"Normal", "SettleOrPushMiddleStrokeBays"},
    {"nn", WideSerifFont, 18.0, -3, {}, {30}, u"Normal", "A4029 DecideJoinedStrokes"},
    {"in", "liberation2/LiberationSans-Bold.ttf", 32.0, -1, {0.7, 128, 24, 7}, {}, u"Bold", "A4030-A4033 A4033"},
    {"rri", "dejavu/DejaVuSerif-Italic.ttf", 40.0, -3, {1.2, 200}, {}, u"Italic", "A4029 DecideSlantedStrokes"},
    {"nn", SerifItalicFont, 24.0, -2, {1.0, 128, 12, 7}, {40, 40, 4}, u"Italic", "A4029 DecideSlantedStrokes"},
    {"rri", SerifItalicFont, 16.0, 0, {}, {40, 40, 16}, u"Italic", "AreTwinMarks"},
    {"rri", "liberation2/LiberationSans-Italic.ttf", 16.0, -1, {0.8, 80}, {40, 40, 8}, u"Italic", "A4029 DecideJoinedStrokes"},
    {"un", "gentiumplus/GentiumPlus-Italic.ttf", 40.0, -2, {0.8, 176}, {40, 40, 8}, u"Italic", "A4030-A4033 A4031"},
    {"rn", "dejavu/DejaVuSerif-Bold.ttf", 20.0, 0, {1.2, 60}, {}, u"Bold", "HasDentedCrest"},
    {"rri", SerifBoldFont, 24.0, 0, {0.8, 176}, {}, u"Bold", "A4029 DecideUprightStrokes"},
};

/// For the predicates and selections of the tail only.
constexpr COutcomeGlyph ToAllButDifferential[] = {
    {"nn", "crosextra/Caladea-Bold.ttf", 24.0, -2, {1.2, 200}, {}, u"Bold", "A4054 SeparateStrokesTail"},
    {"un", SansFont, 24.0, 0, {}, {40, 40, 12}, u"Normal", "A4054 WideFirstGap, A4054"},
    {"ni", SerifItalicFont, 28.0, -1, {}, {54}, u"Italic", "A4054 JoinedStrokesOpening"},
    {"rn", SerifFont, 36.0, 0, {0.7, 128, 24, 7}, {}, u"Normal", "A4054 SeparateStrokesTail"},
    {"rn", "dejavu/DejaVuSansCondensed.ttf", 16.0, 0, {0.7, 128, 24, 7}, {}, u"Normal", "A4054 SeparateStrokesTail"},
    {"nn", "gentiumplus/GentiumPlus-Italic.ttf", 16.0, 0, {}, {54}, u"Italic", "A4054 ThirdStroke"},
    {"in", "dejavu/DejaVuSans.ttf", 24.0, 0, {}, {40, 40, 6}, u"Normal", "A4054 SeparateStrokesTail"},
    {"un", "crosextra/Caladea-Bold.ttf", 36.0, 0, {0.8, 176}, {}, u"Bold", "A4054 SeparateStrokesTail"},
    {"rm", HeavySansFont, 44.0, -1, {1.2, 60}, {}, u"Bold", "A4055-A4058 OnePiece"},
    {"nn", "gentiumplus/GentiumPlus-Italic.ttf", 36.0, -2, {}, {}, u"Italic", "SeparateStemsReadFirst"},
    {"un", "crosextra/Carlito-Italic.ttf", 16.0, -2, {1.0, 128, 12, 7}, {}, u"Italic", "SeparateStemsReadFirst"},
    {"лл", SerifItalicFont, 36.0, 0, {}, {30}, u"Italic", "A4054 JoinedStrokesOpening, SeparateStemsReadFirst"},
    {"rn", "open-sans/OpenSans-Italic.ttf", 22.0, 0, {}, {40, 40, 12}, u"Italic", "A4054 ItalicSeparateStrokes"},
    {"nn", "gentiumplus/GentiumPlus-Italic.ttf", 40.0, 0, {}, {40, 40, 16}, u"Italic", "A4054 JoinedStrokesOpening"},
    {"m", "lato/Lato-Black.ttf", 36.0, 0, {0.7, 128, 24, 7}, {}, u"Bold", "A4054 JoinedStrokesClosing"},
    {"ni", "noto/NotoSerif-Regular.ttf", 44.0, -3, {1.2, 60}, {}, u"Normal", "A4054 UpperRightHook"},
    {"in", "gentiumplus/GentiumPlus-Italic.ttf", 44.0, -1, {}, {54}, u"Italic", "A4054 LowerLeftStroke"},
    {"rri", "liberation2/LiberationSans-Italic.ttf", 36.0, 0, {1.0, 128, 12, 7}, {}, u"Italic", "A4054 ItalicSeparateStrokes"},
    {"b", "crosextra/Carlito-Italic.ttf", 16.0, 0, {0.8, 80}, {}, u"Italic", "A4059-A4061 UpperArch"},
    {"on", "noto/NotoSans-Bold.ttf", 40.0, -2, {0.8, 80}, {}, u"Bold", "A4054 LowerLeftStroke"},
    {"tn", "open-sans/OpenSans-Italic.ttf", 30.0, 0, {}, {}, u"Italic", "A4054 ItalicSeparateStrokes"},
    {"fn", SansFont, 40.0, -2, {0.8, 80}, {}, u"Normal", "A4054 JoinedStrokesClosing"},
    {"hn", "gentiumplus/GentiumPlus-Italic.ttf", 20.0, -1, {}, {40, 40, 16}, u"Italic", "A4054 JoinedStrokesClosing"},
    {"rn", SerifBoldFont, 30.0, -1, {}, {30}, u"Bold", "A4054 JoinedStrokesClosing"},
    {"rm", "crosextra/Caladea-Bold.ttf", 30.0, 0, {0.8, 176}, {}, u"Bold", "A4054 UprightSeparateStrokes"},
    {"in", "crosextra/Caladea-Bold.ttf", 16.0, 0, {}, {40, 40, 6}, u"Bold", "A4054 SeparateStrokesTail"},
    {"rri", "dejavu/DejaVuSerif-Bold.ttf", 24.0, -2, {}, {30}, u"Bold", "A4054 JoinedStrokesClosing"},
    {"an", SerifBoldFont, 30.0, 0, {0.8, 176}, {}, u"Bold", "A4054 SeparateStrokesTail"},
    {"nn", "crosextra/Caladea-Regular.ttf", 16.0, 0, {}, {40, 40, 8}, u"Normal", "A4054 JoinedStrokesClosing"},
    {"hn", SansFont, 40.0, -1, {}, {30, 40, 8}, u"Normal", "A4054 UprightSeparateStrokes"},
};
// clang-format on

}  // namespace

CGlyphBatch OutcomeGlyphsTailAndKit() {
    return {Draw(ToEveryRule), Draw(ToAllButDifferential)};
}

}  // namespace Draveth::Testing
