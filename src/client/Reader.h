#pragma once

#include <draveth/RecognitionCallback.h>
#include <draveth/RecognizerParams.h>
#include <draveth/RecognizerSession.h>

#include <span>

#include "client/PageText.h"
#include "client/image/ImageFile.h"

namespace Draveth::Client {

struct CReadOptions {
    /// Names from `ReadableLanguages`.
    std::vector<std::string> languages = {"English"};
    TextType textType = TextType::Typeset;
    /// A file of user-trained patterns, or empty.
    std::string userPatterns;
    Cvx::CFlags<ParamsFlag> flags;
    /// The program's window, over which the training dialog opens; none for a program without windows.
    WindowHandle parentWindow = nullptr;
};

/// Reads pages: straightens them, finds their lines and has the engine recognise them. It holds the engine's one
/// session, so only one reader may exist at a time. It learns the typeface as it goes, from page to page.
class CReader {
public:
    explicit CReader(const CReadOptions& options = {});
    CReader(const CReader&) = delete;
    CReader& operator=(const CReader&) = delete;
    ~CReader();

    /// Each of `blocks` is read as one column; without any, the whole page is.
    CPageText Read(const CPageImage& page, std::span<const Cvx::CRect> blocks = {},
                   IRecognitionCallback* callback = nullptr);

    /// Saves the user patterns, if they changed, and ends the session. The destructor does so too, but cannot raise
    /// an error.
    void Close();

private:
    Cvx::CPtr<IRecognizerSession> session;
    TextType textType;
    int paramsId = 0;
    /// The first language runs from right to left, and so do the lines.
    bool isRightToLeft = false;
    WindowHandle parentWindow;
};

}  // namespace Draveth::Client
