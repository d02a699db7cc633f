#pragma once

#include <draveth/CharacterRequest.h>
#include <draveth/RecognitionCallback.h>
#include <draveth/RecognizerBlock.h>
#include <draveth/RecognizerParams.h>
#include <draveth/WindowHandle.h>

#include "platform/corvix/Flags.h"
#include "platform/corvix/Object.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Draveth {

inline constexpr std::string_view RecognizerSessionClassName = "TypographicRecognizerSession";

enum class PageResultFlag : uint32_t {
    Stopped = 0x1,         ///< The callback stopped the page in its first stage.
    TrainingStopped = 0x2  ///< The user has stopped training, for the rest of the session.
};

/// Reads pages and single characters. Only one session may exist at a time; it stays usable after a failed call.
/// A hardware fault within RegisterParams, ReleaseParams or RecognizePage arrives as an exception like any other.
class IRecognizerSession : public virtual Cvx::IObject {
public:
    /// Gives the id under which blocks refer to these parameters. Equal parameters share an id, and each registration
    /// needs its own release. One that fails, say on a damaged user-patterns file, keeps its use of what it made until
    /// the session is reset, and equal parameters registered later share that.
    virtual int RegisterParams(IRecognizerParams& params) = 0;

    /// The last release frees the parameters and saves their trained patterns, and raises the error of a save that
    /// fails. With `keep` that waits until the next request, so that registering them again before then costs
    /// nothing. It raises the error of a damaged user-patterns file whose readable part was used because nobody could
    /// be asked.
    virtual void ReleaseParams(int paramsId, bool keep) = 0;

    /// Reads the blocks in order, into their text objects. `callback` may be null. `parentWindow` owns the training
    /// dialog.
    virtual Cvx::CFlags<PageResultFlag> RecognizePage(std::span<const Cvx::CPtr<IRecognizerBlock>> blocks,
                                                      IRecognitionCallback* callback, WindowHandle parentWindow) = 0;

    /// Replaces `readings` by those of one character, best first. `baseLine` is a row of the image, and
    /// `letterHeight` the height of small letters such as "x".
    virtual void RecognizeCharacter(const CCharacterImageInfo& image, const void* pixels, int baseLine,
                                    int letterHeight, int paramsId, Cvx::CFlags<CharacterFlag> flags,
                                    std::vector<CCharacterReading>& readings) = 0;
};

/// Starts the engine if need be, and opens the session.
Cvx::CPtr<IRecognizerSession> CreateRecognizerSession();

}  // namespace Draveth
