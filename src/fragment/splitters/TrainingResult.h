#pragma once

#include "classify/user/TrainingItem.h"
#include "line/GraphicBounds.h"

namespace Draveth {

enum class TrainingAction { Train, Stop, GoBack };

/// The user's answer for one fragment. All but the action is filled only for `Train`.
struct CTrainingResult {
    TrainingAction action = TrainingAction::Stop;
    /// The piece that the user selected, and the cut at which it ends. The metric image holds the piece's image with
    /// its rectangle, the offset in the line; the cut names the splitter that the piece leads to.
    CMetricImage metricImage;
    CGraphicBounds rightCut;
    /// Without a grapheme, the piece counts as one character but nothing is learnt.
    CTrainingItem item;
};

}  // namespace Draveth
