#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/corvix/Object.h"

namespace Draveth {

/// An object reduced to its content: enough to tell whether two objects are equal, and to make a copy.
struct CObjectBlob {
    std::vector<uint8_t> bytes;
    /// The name under which the factory creates the object's class.
    std::string className;

    bool operator==(const CObjectBlob&) const = default;
};

CObjectBlob SaveObjectAsBlob(Cvx::IObject& object);
Cvx::CPtr<Cvx::IObject> LoadObjectFromBlob(const CObjectBlob& blob);

}  // namespace Draveth
