/*
 * Renders short words, reads the picture back as a single-word fragment and checks how it was
 * divided, how deep its figures hang and how accented letters are put together. The fixture is
 * itself the service object behind the fragments: its constructor loads the shared
 * StandardPatterns manager, and GetPatternSets hands that manager's sets to the recognizer.
 * ReadWord takes a word through rendering, line source, fragment and recognition. The last test
 * does without the fixture and walks through the manager's sets for a list of line types.
 */
#include <draveth/Module.h>
#include <gtest/gtest.h>

#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "engine/session/RecognizerPatternsManager.h"
#include "support/FragmentReading.h"
#include "support/LineSource.h"
#include "support/TextArt.h"

// Fragments in fonts that the standard patterns have never seen, read without the help of context.

namespace Draveth::Testing {
namespace {

// The base line test takes the first entry by its index, so the order matters there.
constexpr const char* HeldOutFonts[] = {"crosextra/Caladea-Regular.ttf", "crosextra/Carlito-Regular.ttf",
                                        "paratype/PTF55F.ttf", "lato/Lato-Regular.ttf"};
constexpr FragmentFlags Thorough{FragmentFlag::Careful, FragmentFlag::Contour, FragmentFlag::Structural,
                                 FragmentFlag::FullStructural};

class HeldOutPrint : public testing::Test, protected CFakeFragmentServices {
protected:
    // One state serves the fragments that a test creates; a new fixture, and with it a new state,
    // is built for each test.
    CRecognitionState state;

    // The allowed set holds e/, u: and n, beside the plain letters, so they may be results
    // although no patterns are loaded for them.
    HeldOutPrint() : CFakeFragmentServices("a b c d e f g h i k l m n o p r s t u v w x y 7 . , e/ u: n,"_graphemes) {
        InitializeModule();
        // Marks and bases cover what the accent test needs: e and u take a mark above, n takes one
        // below.
        accentsAbove = "/_up :_up"_graphemes;
        accentsBelow = ",_dn"_graphemes;
        bases = "e u n"_graphemes;
        // Without patterns of their own, the accented letters have to be put together.
        StandardPatterns().LoadPatterns((allowed | accentsAbove | accentsBelow) - "e/ u: n,"_graphemes);
    }

    CCharPatternSets GetPatternSets(CLineTypeFlags type) override {
        // The pointers lead into the manager's own sets, so fragments read with what the
        // constructor loaded.
        CRecognizerPatternsManager& sets = StandardPatterns();
        return {&sets.GetRasterPatterns(type), &sets.GetOmnifontPatterns(type), &sets.GetContourPatterns(type),
                &sets.GetStructuralPatterns(type), &sets.GetDiffItalicPatterns(type)};
    }

    // The fragment is already recognized when it is returned, so callers can go straight to its
    // splitter or its best path.
    std::unique_ptr<CLineFragment> ReadWord(std::string_view word, const CTypeStyle& style, FragmentFlags flags) {
        CLineSource source = LineSourceOf(RenderLine(word, style));
        source.description.flags.Set(LineFlag::SingleWord);
        auto fragment = CreateFragment(state, {CreateLine(source), 0}, flags);
        fragment->Recognize();
        return fragment;
    }
};

// Four fonts, three sizes, two spacings and seven words make the 168 readings. The question is put
// to the first splitter and BestPath is not consulted, so a word can count as found without a look
// at the path rated best.
TEST_F(HeldOutPrint, IsDividedIntoItsLetters) {
    std::vector<std::string> missed;
    for (const char* font : HeldOutFonts) {
        for (const double size : {34, 46, 70}) {
            // The first pair spells out its type because the braced second one cannot supply one.
            // Normally spaced letters are read with Structural alone, letters drawn closer
            // together with the Thorough flags.
            for (const auto& [tracking, flags] :
                 {std::pair(0, FragmentFlags(FragmentFlag::Structural)), {-2, Thorough}}) {
                for (const char* word : {"a", "number", "swans", "kept", "the", "boxes", "dry."}) {
                    const auto fragment = ReadWord(word, {.font = font, .size = size, .tracking = tracking}, flags);
                    // The entry leaves out the spacing, so one word can be listed twice for the
                    // same font and size.
                    if (!CanSpell(*fragment->FirstSplitter(), word))
                        missed.push_back(std::string(word) + " in " + font + " at " + std::to_string(size));
                }
            }
        }
    }
    // Of 168 words. The patterns need not know every letter of every font.
    EXPECT_LE(missed.size(), 8u) << testing::PrintToString(missed);
}

TEST_F(HeldOutPrint, KeepsItsBaseLineUnderOldStyleFigures) {
    CRenderedLine line = RenderLine("number7777", {.font = HeldOutFonts[0]});
    // The six letters of "number" have the indexes 0 to 5, so 6 is the first figure.
    const Cvx::CRect figure = line.letters[6].box;
    // A figure 30 rows high over an x-height of 21 gives a drop of 9: moved down so far from the
    // base line, its top is level with the small letters and its foot hangs 9 rows below them.
    const int drop = figure.Height() - line.xHeight;
    const CTextArt art = ArtFromImage(line.image);
    line.image = ImageFromPixels(line.image.Width(), line.image.Height(), [&](int x, int y) {
        // From the first figure's left edge on, a pixel is fetched from drop rows higher, which
        // moves all four sevens down. Rows that would come from above the image turn white, and
        // the image keeps its height.
        const int row = x >= figure.left ? y - drop : y;
        return row >= 0 && art[row][x] == '#';
    });
    // Set before either fragment is made, so that both readings work under it.
    onBaseline.Add("7"_grapheme);
    // The image and the fragment flags are the same for both calls and only the line type changes.
    // The last piece on the best path belongs to the end of the row of sevens.
    const auto depthOfLastFigure = [&](CLineTypeFlags type) {
        CLineSource source = LineSourceOf(line, type);
        source.description.flags.Set(LineFlag::SingleWord);
        const auto fragment = CreateFragment(state, {CreateLine(source), 0}, Thorough);
        fragment->Recognize();
        return fragment->BestPath().back()->Depth();
    };
    // Typed figures may hang so; elsewhere the base line follows them down.
    EXPECT_GE(depthOfLastFigure(LineType::Typewriter), drop - 1);
    EXPECT_LE(depthOfLastFigure({}), 1);
}

// The accented letter stands between two plain ones, so it is expected as the second piece. The
// constructor keeps it out of the loaded patterns, and the flag on the first result confirms that
// it was composed and not merely named correctly.
TEST_F(HeldOutPrint, GetsItsAccentsFromBodiesAndMarks) {
    const std::pair<const char*, Grapheme> cases[] = {
        {"aéa", "e/"_grapheme}, {"aüa", "u:"_grapheme}, {"aņa", "n,"_grapheme}};
    for (const char* font : HeldOutFonts) {
        for (const auto& [text, accented] : cases) {
            const auto fragment = ReadWord(text, {.font = font}, Thorough);
            const CImageRecognizer& piece = *fragment->BestPath().at(1);
            EXPECT_EQ(piece.BestGrapheme(), accented) << font << " " << text << " " << TextOf(*fragment);
            EXPECT_TRUE(piece.result[0].Has(RVF_Accent));
        }
    }
}

// Each font type's sets, and the sets that they link to, have to be there and readable: a hypothesis may switch to any
// of them unasked, and a file that is missing or refused only shows on such a page.
TEST(StandardPatterns, LoadForEveryFontType) {
    InitializeModule();
    CRecognizerPatternsManager& sets = StandardPatterns();
    sets.LoadPatterns("a b c e o 0 1 . , - I l"_graphemes);
    for (const LineType type :
         {LineType::Bold, LineType::Italic, LineType::Underlined, LineType::Typewriter, LineType::DraftPrinter,
          LineType::Index, LineType::OcrA, LineType::OcrB, LineType::E13b, LineType::Gothic}) {
        // The five checks below look alike for each type, so the trace adds the type's number to a
        // failure.
        SCOPED_TRACE(static_cast<uint32_t>(type));
        EXPECT_NO_THROW(sets.GetOmnifontPatterns(type));
        EXPECT_NO_THROW(sets.GetRasterPatterns(type));
        EXPECT_NO_THROW(sets.GetContourPatterns(type));
        EXPECT_NO_THROW(sets.GetStructuralPatterns(type));
        EXPECT_NO_THROW(sets.GetDiffItalicPatterns(type));
    }
    // For a line without type flags it is not enough that the set loads: it must know the letter
    // a, and its raster part must hold something.
    COmnifontPatterns& normal = sets.GetOmnifontPatterns({});
    EXPECT_TRUE(normal.HasPatterns("a"_grapheme));
    EXPECT_FALSE(normal.RasterPatterns().IsEmpty());
    EXPECT_NO_THROW(sets.GetContourPatterns({}));
    EXPECT_NO_THROW(sets.GetStructuralPatterns({}));
    EXPECT_NO_THROW(sets.GetDiffItalicPatterns({}));
    // The parts of characters are trained empty, but have to load.
    EXPECT_NO_THROW(sets.GetOmnifontPatterns(LineType::CharacterParts));
    EXPECT_NO_THROW(sets.GetRasterPatterns(LineType::CharacterParts));
}

}  // namespace
}  // namespace Draveth::Testing
