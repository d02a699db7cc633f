#pragma once

#include <functional>
#include <string_view>

#include "platform/corvix/Errors.h"

namespace Draveth {

/// Whether a window can be shown. Without a display there is none.
bool HasDisplay();

/// Puts the dialogs in place of the engine's plain fallbacks: the teach dialog, the pattern editor and message boxes.
/// Uses the program's QApplication, or makes one. Undone by the returned guard's destructor.
class CTrainingDialogs {
public:
    CTrainingDialogs();
    ~CTrainingDialogs();
    CTrainingDialogs(const CTrainingDialogs&) = delete;
    CTrainingDialogs& operator=(const CTrainingDialogs&) = delete;
};

/// For tests: answers the message boxes instead of the user. An empty one shows them again.
void SetScriptedAnswers(std::function<Cvx::MessageAnswer(std::string_view text, Cvx::MessageButtons buttons)> answer);

}  // namespace Draveth
