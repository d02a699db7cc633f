/*
 * Evaluates random code words as expressions of a list of value types and accepts a value, an
 * assertion failure or a code error as the outcome. One object builds a small image and a list of
 * functions that push variables made from it. Each round makes one sequence of words and runs it
 * once for each type, on a new program state filled by those functions. The generator starts from
 * a fixed seed, so a failing round comes back with the same words. Other exceptions are not caught
 * and fail the test.
 */
#include <gtest/gtest.h>

#include <random>

#include "classify/structural/rules/RuleContext.h"
#include "interpreter/Library.h"
#include "interpreter/OperationTable.h"
#include "interpreter/Variables.h"
#include "platform/corvix/Errors.h"
#include "support/TextArt.h"

// Code that no compiler wrote, evaluated as an expression of each geometric type. Whatever the words, the run must end
// in a value, a failed rule check or a code error; under the sanitizers any fault of the geometry below shows.

namespace Draveth::Testing {
namespace {

using namespace Interp;
using enum Qel::Type;

// Holds the image, its context and the functions that refill a variable stack. Some of those
// functions keep the address of this object, so it must stay where it was made: a copy would still
// push the context of the original.
class CMutatedCode {
public:
    CMutatedCode() {
        const CRLEImage pixels = ImageFromArt({
            "..####....##",  //
            ".######...##",  //
            "##..##....##",  //
            "##..###...##",  //
            "######.#..##",  //
            ".####.....##",  //
            "........####",  //
        });
        image = Cvx::MakeObject<CRecognizerImage>(CMetricImage(pixels, Cvx::CRect(3, 40, 15, 47), 6, 20, 2));
        context.emplace(image, u"Normal", CClassifierSets{});
        const CMultipleContourParts all = image->AllContours();
        const CConnectedContour& first = all.Contours().front();
        // The order of the pushes fixes the variable indexes, 0 for the context up to 8 for the
        // integer, and with them which small random words hit a variable.
        values.push_back([this](Qel::CQelInterpreterStack& stack) { PushVariable(stack, &*context); });
        values.push_back([this](Qel::CQelInterpreterStack& stack) { PushVariable(stack, image); });
        // The parts are made anew at each push, so runs share the image and the context but not
        // these objects.
        values.push_back([all](Qel::CQelInterpreterStack& stack) {
            PushVariable(stack, Cvx::MakeObject<CMultipleContourParts>(all));
        });
        values.push_back([first](Qel::CQelInterpreterStack& stack) {
            PushVariable(stack, Cvx::MakeObject<CConnectedContour>(first));
        });
        values.push_back([first](Qel::CQelInterpreterStack& stack) {
            PushVariable(stack, Cvx::MakeObject<CSingleContourPart>(first.Contour(), 3, 11));
        });
        values.push_back(
            [first](Qel::CQelInterpreterStack& stack) { PushVariable(stack, CContourPixel(first.Contour(), 5)); });
        values.push_back([](Qel::CQelInterpreterStack& stack) { PushVariable(stack, CImagePoint::Make(5, 43)); });
        values.push_back([](Qel::CQelInterpreterStack& stack) { PushVariable(stack, CImageRect::Make(2, 39, 9, 45)); });
        values.push_back([](Qel::CQelInterpreterStack& stack) { PushVariable(stack, int32_t{-7}); });
    }

    /// Mostly small words, which are valid indexes and offsets, with the extremes of every width among them.
    std::vector<uint32_t> RandomWords(std::mt19937& random) const {
        static constexpr uint32_t Extremes[] = {0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0x8000, 0x7FFF,    0xFFFF8000,
                                                0x200000,   0xFFE00000, 0x10000,    360,    0xFFFFFF4C};
        std::vector<uint32_t> words(8 + random() % 40);
        for (uint32_t& word : words) {
            // Of 16 kinds, 8 give 0 to 7, 5 give 0 to 39, one gives 0 to 99 and two pick an
            // extreme.
            const uint32_t kind = random() % 16;
            word = kind < 8    ? random() % 8
                   : kind < 13 ? random() % 40
                   : kind < 14 ? random() % 100
                               : Extremes[random() % std::size(Extremes)];
        }
        return words;
    }

    template <Qel::Type T>
    void Run(const std::vector<uint32_t>& words) {
        // A new state for each run, so that variables or a code offset left by a failed run cannot
        // reach the next.
        Qel::CQelProgramState state;
        state.library = &OperationLibrary(OperationLibraryId::First);
        for (const auto& push : values)
            push(state.variables);
        state.words = words;
        try {
            Evaluate<T>(state);
        } catch (const Cvx::CAssertionFailure&) {
        } catch (const Qel::CQelCodeError&) {
        }
    }

private:
    Cvx::CPtr<CRecognizerImage> image;
    std::optional<CCalligraphAnalyzerContext> context;
    std::vector<std::function<void(Qel::CQelInterpreterStack&)>> values;
};

TEST(GeometryMutation, RandomCodeEndsInAValueOrAFailure) {
    CMutatedCode code;
    std::mt19937 random(11);
    for (int round = 0; round < 20000; ++round) {
        const std::vector<uint32_t> words = code.RandomWords(random);
        SCOPED_TRACE(testing::PrintToString(words));
        code.Run<Number>(words);
        code.Run<Length>(words);
        code.Run<Angle>(words);
        code.Run<XCoordinate>(words);
        code.Run<YCoordinate>(words);
        code.Run<Direction>(words);
        code.Run<Point>(words);
        code.Run<Line>(words);
        code.Run<Segment>(words);
        code.Run<Vector>(words);
        code.Run<Rectangle>(words);
        code.Run<ContourPixel>(words);
        code.Run<ContourPart>(words);
        code.Run<SingleContourPart>(words);
        code.Run<ConnectedContour>(words);
        code.Run<MultipleContourParts>(words);
        code.Run<Arc>(words);
        code.Run<Stick>(words);
        code.Run<StickParameters>(words);
    }
}

}  // namespace
}  // namespace Draveth::Testing
