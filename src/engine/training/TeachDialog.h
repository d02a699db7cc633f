#pragma once

#include <draveth/WindowHandle.h>

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace Draveth {

class CImageRecognizer;
class CTrainingManager;
struct CTrainingResult;

/// The window in which the user teaches characters. It is open while the object lives, and idle outside `Train`.
///
/// To stop training it calls `CTrainingManager::SetMode`. While idle, that call deletes this object, so the window
/// that makes the call must outlive it until its handler has returned.
class ITeachDialog {
public:
    virtual ~ITeachDialog() = default;

    virtual void SetLettersFont(std::string_view name, int size) = 0;
    /// The file that the taught patterns go to, shown while a fragment is.
    virtual void SetPatternsPath(std::string_view path) = 0;
    /// Shows the candidate pieces of one fragment and waits for the user's answer.
    virtual void Train(CTrainingResult& result, std::span<CImageRecognizer* const> pieces, int preselected,
                       bool canGoBack) = 0;
};

using TeachDialogFactory = std::function<std::unique_ptr<ITeachDialog>(CTrainingManager& manager, WindowHandle parent)>;

/// Called by the dialog library. Without a factory, asking for training raises an error. Returns the previous one.
TeachDialogFactory SetTeachDialogFactory(TeachDialogFactory factory);

}  // namespace Draveth
