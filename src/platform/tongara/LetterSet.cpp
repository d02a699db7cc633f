/*
 * Names a set's members by gathering them into a CLetterString and calling its GetNames.
 */
#include "platform/tongara/LetterSet.h"

#include "platform/tongara/LetterString.h"

namespace Tongara {

std::string CLetterSet::ToString() const {
    CLetterString members;
    for (Letter letter : *this)
        members += letter;
    return members.GetNames();
}

}  // namespace Tongara
