#include <draveth/Module.h>
#include <draveth/RecognizerSession.h>

#include <memory>

#include "engine/module/GuardedCall.h"
#include "engine/module/Startup.h"
#include "engine/session/SessionState.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

/// The session as the client sees it: it guards the calls, and `CSessionState` does the work.
class CRecognizerSessionGuard final : public IRecognizerSession {
public:
    CRecognizerSessionGuard() {
        CVX_ASSERT(!isOpen);
        try {
            GuardedCall([&] {
                state = std::make_unique<CSessionState>();
                SessionInitList().RunInitList();
            });
        } catch (...) {
            Close();
            throw;
        }
        isOpen = true;
    }

    ~CRecognizerSessionGuard() override {
        Close();
        isOpen = false;
    }

    int RegisterParams(IRecognizerParams& params) override {
        int id = 0;
        GuardedCall([&] {
            Cvx::CheckOrThrow(params.GetTextType() != TextType::Handprinted, Cvx::ERR_CANT_LOAD_DLL, "DravethHP.dll");
            id = state->Pool().AddParams(params);
        });
        return id;
    }

    void ReleaseParams(int paramsId, bool keep) override {
        GuardedCall([&] { state->Pool().ReleaseParams(paramsId, keep); });
    }

    Cvx::CFlags<PageResultFlag> RecognizePage(std::span<const Cvx::CPtr<IRecognizerBlock>> blocks,
                                              IRecognitionCallback* callback, WindowHandle parentWindow) override {
        const Cvx::CScopeExit endRequest([&] { state->EndRequest(); });
        Cvx::CFlags<PageResultFlag> result;
        GuardedCall([&] { result = state->RecognizePage(blocks, callback, parentWindow); });
        return result;
    }

    void RecognizeCharacter(const CCharacterImageInfo& image, const void* pixels, int baseLine, int letterHeight,
                            int paramsId, Cvx::CFlags<CharacterFlag> flags,
                            std::vector<CCharacterReading>& readings) override {
        // Unlike the other calls, this one converts no fault: whatever happens here reaches the client as it is.
        const Cvx::CScopeExit endRequest([&] { state->EndRequest(); });
        readings = state->RecognizeCharacter(image, pixels, baseLine, letterHeight, paramsId, flags);
    }

private:
    static inline bool isOpen = false;
    std::unique_ptr<CSessionState> state;

    /// Each step runs whether or not the one before it failed. A session whose state was never made has nothing to
    /// close: the closing steps, the term list among them, belong to a state.
    void Close() {
        if (!state)
            return;
        RunOrWarn([&] { state->Reset(); });
        SessionInitList().RunTermList();
        RunOrWarn([&] { state.reset(); });
    }

    static void RunOrWarn(const std::function<void()>& step) {
        // A session that closes cannot throw, and a step cut short may leave trained patterns unsaved: the warning is
        // the only word the user gets of that, so the failure is shown, not dropped.
        try {
            GuardedCall(step);
        } catch (const std::exception& exception) {
            Cvx::Warning(exception);
        }
    }
};

}  // namespace

void RegisterSessionClass() {
    Cvx::RegisterClass<CRecognizerSessionGuard>(RecognizerSessionClassName);
}

Cvx::CPtr<IRecognizerSession> CreateRecognizerSession() {
    InitializeModule();
    return Cvx::CreateObject<IRecognizerSession>(RecognizerSessionClassName);
}

}  // namespace Draveth
