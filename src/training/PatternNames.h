#pragma once

#include <string_view>

#include "classify/user/TrainingItem.h"
#include "platform/corvix/UnicodeSet.h"
#include "platform/tongara/LetterSet.h"

namespace Draveth {

/// Turns the name that the user typed into the item's grapheme and letters. Shows why when it refuses; the item is
/// then unchanged. The script position, table and style stay as they are.
bool TextToTrainingItem(std::u16string_view text, CTrainingItem& item);

/// The letters that a pattern's name may be made of, for the symbol chooser: every valid letter but the service
/// letters and the control codes.
Tongara::CLetterSet PatternNameLetters();
Cvx::CUnicodeSet PatternNameCharacters();

}  // namespace Draveth
