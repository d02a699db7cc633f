/*
 * Sets up a program state over hand-written code words, so that a test can evaluate them without a
 * rule file. Start builds a one-function program through Program, enters it and pushes the context
 * as variable 0, so variables a test pushes afterwards are numbered from 1.
 */
#include "InterpreterFixture.h"

#include "support/TextArt.h"

namespace Draveth::Testing {

CInterpreterFixture::CInterpreterFixture()
    : image(Cvx::MakeObject<CRecognizerImage>(
          CMetricImage{ImageFromRects(14, 20, {{0, 0, 14, 20}}), {0, 0, 14, 20}, 20, 20, 3})),
      context(image, u"Normal", {}) {}

const Qel::CQelCode& CInterpreterFixture::Program(std::vector<Qel::CQelFunction> functions) {
    Qel::CQelAssemblyData data;
    data.programs.push_back({u"test", std::nullopt, std::move(functions), {0}});
    EXPECT_TRUE(assembly->SetPrograms(std::move(data)));
    return assembly->Code(0);
}

void CInterpreterFixture::Start(Qel::CQelProgramState& state, const std::vector<uint32_t>& words,
                                OperationLibraryId library) {
    // An empty list becomes a single Return in the program, while the state itself is still given
    // the empty list.
    scratch = words.empty() ? std::vector<uint32_t>{static_cast<uint32_t>(Qel::ControlWord::Return)} : words;
    const Qel::CQelCode& code = Program({{u"expression", {Qel::Type::Context}, Qel::Type::Boolean, scratch}});
    state.library = &Interp::OperationLibrary(library);
    state.tracer = &tracer;
    Qel::EnterFunction(nullptr, state, code, 0);
    state.words = words;
    Interp::PushVariable(state.variables, &context);
}

}  // namespace Draveth::Testing
