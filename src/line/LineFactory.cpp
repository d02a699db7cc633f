/*
 * Chooses a line class from the type flags, constructs it and runs its Prepare before handing it
 * out. Kinds that can fail get a second attempt as a typeset line, built afresh from the same
 * source; the others assert success.
 */
#include "line/LineFactory.h"

#include "line/kinds/E13bLine.h"
#include "line/kinds/IndexLine.h"
#include "line/kinds/TypesetLine.h"
#include "line/monospace/DraftPrinterLine.h"
#include "line/monospace/OcrALine.h"
#include "line/monospace/TypewriterLine.h"

namespace Draveth {
namespace {

/// A line of a kind that has no other kind to fall back to: it must prepare.
template <class Line>
Cvx::CPtr<CLine> CreatePrepared(CLineSource source) {
    Cvx::CPtr<CLine> line = Cvx::MakeObject<Line>(std::move(source));
    const bool isPrepared = line->Prepare();
    CVX_ASSERT(isPrepared);
    return line;
}

template <class Line>
Cvx::CPtr<CLine> CreateMonospaceOrTypeset(CLineSource source) {
    source.type.Set(LineType::Monospace);
    // Passed as a copy, because a failed attempt must leave the source whole for the typeset line.
    if (Cvx::CPtr<CLine> line = Cvx::MakeObject<Line>(source); line->Prepare())
        return line;
    // The flag that chose the class stays: a failed typewriter line becomes typeset with
    // Typewriter still set.
    source.type.Clear(LineType::Monospace);
    return CreatePrepared<CTypesetLine>(std::move(source));
}

}  // namespace

// The first match wins, so a source flagged both Index and Typewriter becomes an index line.
Cvx::CPtr<CLine> CreateLine(CLineSource source) {
    const CLineTypeFlags type = source.type;
    if (type.Has(LineType::Index))
        return CreatePrepared<CIndexLine>(std::move(source));
    if (type.Has(LineType::DraftPrinter))
        return CreateMonospaceOrTypeset<CDraftPrinterLine>(std::move(source));
    if (type.Has(LineType::Typewriter))
        return CreateMonospaceOrTypeset<CTypewriterLine>(std::move(source));
    if (type.Has(LineType::OcrA))
        return CreateMonospaceOrTypeset<COcrALine>(std::move(source));
    if (type.Has(LineType::E13b))
        return CreatePrepared<CE13bLine>(std::move(source));
    CVX_ASSERT(!type.Has(LineType::Cmc7));
    return CreatePrepared<CTypesetLine>(std::move(source));
}

}  // namespace Draveth
