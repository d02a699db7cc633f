/*
 * Draws a single figure as a rectangle, has a scripted recognizer read it as a named character,
 * and asks the resulting piece whether it stands on the base line. The fixture turns one
 * combination of figure, bottom row, line type and fragment flags into that answer, and the test
 * runs it over a table of combinations.
 */
#include <gtest/gtest.h>

#include "fragment/ScriptedFragment.h"
#include "support/LineSource.h"
#include "support/TextArt.h"

namespace Draveth::Testing {
namespace {

// A figure hangs below the base line as old-style figures on some typewriters do. Only on a typewriter line does that
// keep the piece off the base line; how the fragment is being read has no say in it.
class BaselinePiece : public testing::Test, protected CScriptedSession {
protected:
    static constexpr int Baseline = 50;
    static constexpr int LetterHeight = 24;

    // Both figures are listed, so the differing answers for "8" and "9" at the same depth do not
    // come from this set.
    BaselinePiece() { services.onBaseline = "8 9"_graphemes; }

    bool IsOnBaseline(std::string_view figure, int bottom, CLineTypeFlags type, FragmentFlags flags = {}) const {
        const Cvx::CRect drawnFigure{20, Baseline - 22, 34, bottom};
        CRenderedLine drawn;
        drawn.image = ImageFromRects(60, 70, {drawnFigure});
        drawn.baseLine = Baseline;
        drawn.xHeight = LetterHeight;
        const Script script = [&](const Cvx::CRect& piece) {
            // Only a piece with exactly the drawn bounds gets a reading; a piece cut differently
            // gets none and is passed over by the search below.
            return piece == drawnFigure ? std::vector{Reading(figure, 54)} : std::vector<CRecVariant>{};
        };
        CScriptedFragment<CFirstPassSplitter> fragment(state, CQueuedInterval(CreateLine(LineSourceOf(drawn, type)), 0),
                                                       script, flags);
        fragment.Recognize();
        for (const CImageRecognizer& piece : fragment.FirstSplitter()->Pieces())
            if (piece.FindReadingOf(GraphemeByNameA(figure)))
                return piece.IsBaselinePiece();
        // False is also a valid answer, so a lost piece has to be recorded as a failure of its
        // own.
        ADD_FAILURE() << "no piece read " << figure;
        return false;
    }
};

TEST_F(BaselinePiece, AnOpenFigureHangingBelowTheBaseLineIsADescenderOnlyOnATypewriterLine) {
    // 50 + 24 / 4 = 56: a quarter of the letter height below the base line is the first depth that
    // counts as hanging, and row 55 still passes.
    constexpr int Hanging = Baseline + LetterHeight / 4;
    const struct {
        std::string_view figure;
        int bottom;
        CLineTypeFlags type;
        FragmentFlags flags;
        bool onBaseline;
    } cases[] = {
        {"9", Hanging, LineType::Typewriter, {}, false},
        {"9", Hanging - 1, LineType::Typewriter, {}, true},
        {"8", Hanging, LineType::Typewriter, {}, true},
        {"9", Hanging, {}, {}, true},
        {"9", Hanging, {}, FragmentFlag::Structural, true},
        {"9", Hanging, LineType::Typewriter, FragmentFlag::Structural, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOnBaseline(c.figure, c.bottom, c.type, c.flags), c.onBaseline)
            << c.figure << " down to " << c.bottom << ", line kinds " << c.type.Bits() << ", fragment flags "
            << c.flags.Bits();
}

}  // namespace
}  // namespace Draveth::Testing
