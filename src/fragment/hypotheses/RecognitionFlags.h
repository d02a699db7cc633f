#pragma once

#include <cstdint>

#include "platform/corvix/Flags.h"

namespace Draveth {

/// How hard a text recogniser searches for the best reading of a fragment.
enum class RecognitionFlag : uint32_t {
    AlternativesAllowed = 0x1,
    SecondStage = 0x2,
    GoodReadingSeen = 0x4,
    Repeat = 0x8,
    NoSecondStage = 0x100,
    NoAlternativeHypotheses = 0x200,
    FewSlants = 0x400,  ///< At most two slants are tried.
    NoSlantSearch = 0x800,
    MirrorAllowed = 0x2000,
    FullSearch = 0x4000,
    NoRepeatedItalic = 0x100000,
    // These five go into the reading mode of each fragment.
    NoStructural = 0x200000,
    NoOpenBound = 0x400000,
    TrustConfidentPieces = 0x800000,
    StrictAcceptance = 0x1000000,
    Hasty = 0x2000000,
    NoStrokeChange = 0x4000000,  ///< No very-bold or very-thin hypothesis.
    NoRebinarization = 0x8000000,
};

using CRecognitionFlags = Cvx::CFlags<RecognitionFlag>;

}  // namespace Draveth
