/*
 * Passes flags through an archive as their raw bits, then sets them from whatever the archive left
 * there.
 */
#pragma once

#include "platform/corvix/Archive.h"
#include "platform/corvix/Flags.h"

namespace Draveth::Client {

template <class Enum>
void SerializeFlags(Cvx::CArchive& archive, Cvx::CFlags<Enum>& flags) {
    auto bits = flags.Bits();
    archive.Serialize(bits);
    flags = Cvx::CFlags<Enum>::FromBits(bits);
}

}  // namespace Draveth::Client
