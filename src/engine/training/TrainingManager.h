#pragma once

#include <draveth/RecognizerParams.h>

#include "engine/training/TeachDialog.h"

namespace Draveth {

enum class TrainingMode {
    Off,
    Stopped,  ///< By the user, for the rest of the session.
    Training,
    InDialog,  ///< The user is answering for a fragment.
    Paused,    ///< The dialog is open, but the current block is not trained.
};

/// Decides whether the characters of the current block are offered to the user, and keeps the teach dialog open
/// meanwhile.
class CTrainingManager {
public:
    TrainingMode Mode() const { return mode; }
    /// Any mode but `InDialog`. While the user is answering, the request waits until the answer is in.
    void SetMode(TrainingMode requested, WindowHandle parent = nullptr);

    /// Whether changed user patterns are written back to their files. The user may decline on stopping.
    bool SaveFlag() const { return saveFlag; }
    void SetSaveFlag(bool save) { saveFlag = save; }

    /// Starts, resumes or pauses training as the block's parameters ask.
    void OnBlockParams(const IRecognizerParams& params, bool hasUserPatterns, WindowHandle parent);
    /// Asks the user about one fragment. Only in the mode `Training`.
    void TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int preselected,
                       bool canGoBack);

private:
    TrainingMode mode = TrainingMode::Off;
    TrainingMode deferredMode = TrainingMode::Off;
    std::unique_ptr<ITeachDialog> dialog;
    WindowHandle dialogParent = nullptr;
    WindowHandle deferredParent = nullptr;
    bool saveFlag = true;

    void EnsureDialog(WindowHandle parent);
};

}  // namespace Draveth
