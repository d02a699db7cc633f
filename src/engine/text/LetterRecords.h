#pragma once

#include <draveth/LetterRecord.h>

namespace Draveth {

class CContextVariant;

/// Describes a letter of an agreed word to the client, in page coordinates. It is not yet marked as doubtful.
CTextLetterRecord MakeLetterRecord(const CContextVariant& word, int index);

}  // namespace Draveth
