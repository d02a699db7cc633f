/*
 * Frees a counted object when `Release` drops its last reference, so it must come from `new`.
 */
#include "platform/corvix/Object.h"

namespace Cvx {

void IObject::Destroy() const {
    delete this;
}

}  // namespace Cvx
