/*
 * Words are joined by single spaces, and each line, the last included, ends in a newline; no lines
 * give an empty string.
 */
#include "client/PageText.h"

namespace Draveth::Client {

std::string CLineText::Text() const {
    std::string text;
    for (const CWord& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}

std::string CPageText::Text() const {
    std::string text;
    for (const CLineText& line : lines)
        text += line.Text() + "\n";
    return text;
}

}  // namespace Draveth::Client
