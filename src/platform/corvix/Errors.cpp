/*
 * Turns message identifiers into user texts and raises them as exceptions, or passes them to a
 * warning sink or message box handler. Texts are looked up in a table embedded at compile time,
 * then have their parameters filled in. The sink and the handler are shared by the whole program;
 * while either is empty, its default behaviour applies.
 */
#include "platform/corvix/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/corvix/Text.h"

namespace Cvx {

namespace {

constexpr std::string_view MessageTable =
#include "embedded/messages.txt.inc"
    ;

WarningSink warningSink;
MessageBoxHandler messageBoxHandler;

std::string LookUpText(std::string_view id) {
    // The newline and the space make the whole identifier match at the start of a line, so
    // ERR_BAD_ARCHIVE does not find ERR_BAD_ARCHIVE_VERSION. An entry therefore needs a newline
    // before it, even the first.
    const std::string lineStart = "\n" + std::string(id) + " ";
    const size_t found = MessageTable.find(lineStart);
    if (found == std::string_view::npos)
        return std::string(id);
    const size_t begin = found + lineStart.size();
    std::string text(MessageTable.substr(begin, MessageTable.find('\n', begin) - begin));
    // The table keeps one message per line and spells a line break inside it as a backslash and an
    // n.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

std::string SubstParam(std::string_view text, std::string_view p0, std::string_view p1, std::string_view p2) {
    const std::string_view params[] = {p0, p1, p2};
    std::string result;
    for (size_t i = 0; i < text.size(); i++) {
        // Parameters are copied without being scanned again: a `p0` of "50%1" comes out as it is.
        // A percent sign before anything but 0, 1 or 2 stays in the text.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '2')
            result += params[text[++i] - '0'];
        else
            result += text[i];
    }
    return result;
}

std::string CMessage::Text(std::string_view p0, std::string_view p1, std::string_view p2) const {
    return SubstParam(LookUpText(id), p0, p1, p2);
}

const char* CAssertionFailure::what() const noexcept {
    // Empty means not built yet. The text is kept in the exception because the returned pointer
    // must outlast this call.
    if (text.empty())
        text = CMessage("ERR_INTERNAL").Text(file, std::to_string(line));
    return text.c_str();
}

CUserException::CUserException() : CException(CMessage("ERR_USER_CANCEL").Text()) {}

void GenAssert(const char* file, int line) {
    throw CAssertionFailure(file, line);
}

void GenCheck(const CError& error, std::string_view p0, std::string_view p1, std::string_view p2) {
    throw CCheckException(error, error.Text(p0, p1, p2));
}

void GenCheckLastError(std::string_view path, std::string_view action) {
    // Call this straight after the failed operation, since another library call in between may
    // change `errno`.
    GenCheck(ERR_FILE, path, action, std::strerror(errno));
}

void ThrowUserException() {
    throw CUserException();
}

void ThrowMemoryException() {
    GenCheck(ERR_NO_MEMORY);
}

WarningSink SetWarningSink(WarningSink sink) {
    return std::exchange(warningSink, std::move(sink));
}

void Warning(std::string_view text) {
    if (warningSink)
        warningSink(text);
    else
        std::fprintf(stderr, "warning: %s\n", ForTerminal(text).c_str());
}

void Warning(const std::exception& exception) {
    Warning(exception.what());
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(messageBoxHandler, std::move(handler));
}

bool CanAsk() {
    return static_cast<bool>(messageBoxHandler);
}

MessageAnswer MessageBox(std::string_view text, MessageIcon icon, MessageButtons buttons, MessageAnswer unattended) {
    if (messageBoxHandler)
        return messageBoxHandler(text, buttons, icon);
    Warning(text);
    // A notice has only one possible answer, so `unattended` counts only for real questions.
    return buttons == MessageButtons::Ok ? MessageAnswer::Ok : unattended;
}

MessageAnswer MessageBox(std::string_view text, MessageButtons buttons, MessageAnswer unattended) {
    return MessageBox(text, buttons == MessageButtons::Ok ? MessageIcon::Exclamation : MessageIcon::Question, buttons,
                      unattended);
}

}  // namespace Cvx
