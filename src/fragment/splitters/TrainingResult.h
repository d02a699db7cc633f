#pragma once

#include "shape/MetricImage.h"

namespace Draveth {

enum class TrainingAction { Train, Stop, GoBack };

/// The user's answer for one fragment. All but the action is filled only for `Train`.
struct CTrainingResult {
    TrainingAction action = TrainingAction::Stop;
    /// The piece that the user selected, and where it lies.
    CRLEImage image;
    Cvx::CPoint offset;
    CMetricImage metricImage;
};

}  // namespace Draveth
