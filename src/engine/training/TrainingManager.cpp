#include "engine/training/TrainingManager.h"

#include <utility>

#include "classify/user/PatternEditor.h"
#include "fragment/splitters/TrainingResult.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

TeachDialogFactory& DialogFactory() {
    static TeachDialogFactory factory;
    return factory;
}

}  // namespace

TeachDialogFactory SetTeachDialogFactory(TeachDialogFactory factory) {
    return std::exchange(DialogFactory(), std::move(factory));
}

void CTrainingManager::SetMode(TrainingMode requested, WindowHandle parent) {
    CVX_ASSERT(requested != TrainingMode::InDialog);
    if (mode == TrainingMode::InDialog) {
        deferredMode = requested;
        deferredParent = parent;
        return;
    }
    if (mode == TrainingMode::Stopped || mode == requested)
        return;

    if (requested == TrainingMode::Off || requested == TrainingMode::Stopped)
        dialog.reset();
    else
        EnsureDialog(parent);
    mode = requested;
}

void CTrainingManager::OnBlockParams(const IRecognizerParams& params, bool hasUserPatterns, WindowHandle parent) {
    if (mode == TrainingMode::Stopped)
        return;
    if (hasUserPatterns && params.GetFlags().Has(ParamsFlag::Train) && !params.GetUserPatternsPath().empty()) {
        SetMode(TrainingMode::Training, parent);
        dialog->SetLettersFont(params.GetTrainingFontName(), params.GetTrainingFontSize());
        // The dialog shows the current set's patterns file beside each fragment, and knows no parameter set of its
        // own: the block's set is the current one, so its file goes with it here.
        dialog->SetPatternsPath(params.GetUserPatternsPath());
    } else if (mode != TrainingMode::Off) {
        SetMode(TrainingMode::Paused, parent);
    }
}

void CTrainingManager::TrainFragment(CTrainingResult& result, std::span<CImageRecognizer* const> pieces,
                                     int preselected, bool canGoBack) {
    CVX_ASSERT(mode == TrainingMode::Training);
    deferredMode = TrainingMode::Training;
    CTrainingResult answer;
    {
        const Cvx::CScopedValue answering(mode, TrainingMode::InDialog);
        dialog->Train(answer, pieces, preselected, canGoBack);
    }
    // The answer is handed on only once the request made meanwhile has been carried out: should that fail, the caller's
    // result stays as it was.
    SetMode(deferredMode, deferredParent);
    result = std::move(answer);
}

void CTrainingManager::EnsureDialog(WindowHandle parent) {
    if (dialog && dialogParent == parent)
        return;
    // Should the new dialog fail to open, no mode that relies on one may remain.
    dialog.reset();
    mode = TrainingMode::Off;
    Cvx::CheckOrThrow(static_cast<bool>(DialogFactory()), ERR_DV_NO_TRAINING_DIALOG);
    dialog = DialogFactory()(*this, parent);
    dialogParent = deferredParent = parent;
}

}  // namespace Draveth
