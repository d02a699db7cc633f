#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/corvix/Assert.h"

namespace Cvx {

/// A text for the user, known by its identifier in data/messages.txt. Texts and their parameters are UTF-8.
class CMessage {
public:
    constexpr explicit CMessage(std::string_view id) : id(id) {}

    constexpr std::string_view Id() const { return id; }
    std::string Text(std::string_view p0 = {}, std::string_view p1 = {}, std::string_view p2 = {}) const;

private:
    std::string_view id;
};

/// A message that is raised as an exception.
class CError : public CMessage {
public:
    using CMessage::CMessage;
};

inline constexpr CError ERR_BAD_ARCHIVE{"ERR_BAD_ARCHIVE"};
inline constexpr CError ERR_BAD_ARCHIVE_VERSION{"ERR_BAD_ARCHIVE_VERSION"};
inline constexpr CError ERR_CANT_LOAD_DLL{"ERR_CANT_LOAD_DLL"};
inline constexpr CError ERR_DESCRIPTOR_NOT_WRITABLE{"ERR_DESCRIPTOR_NOT_WRITABLE"};
inline constexpr CError ERR_DIVIDE_ZERO{"ERR_DIVIDE_ZERO"};
inline constexpr CError ERR_FILE{"ERR_FILE"};
inline constexpr CError ERR_FOLDER_NOT_WRITABLE{"ERR_FOLDER_NOT_WRITABLE"};
inline constexpr CError ERR_FOLDER_NOT_SYNCED{"ERR_FOLDER_NOT_SYNCED"};
inline constexpr CError ERR_LINK_NOT_BY_ITS_TEXT{"ERR_LINK_NOT_BY_ITS_TEXT"};
inline constexpr CError ERR_NOT_A_BASE_FILE{"ERR_NOT_A_BASE_FILE"};
inline constexpr CError ERR_NOT_A_REGULAR_FILE{"ERR_NOT_A_REGULAR_FILE"};
inline constexpr CError ERR_NO_GDI_RESOURCE{"ERR_NO_GDI_RESOURCE"};
inline constexpr CError ERR_NO_MEMORY{"ERR_NO_MEMORY"};
inline constexpr CError ERR_OUTPUT_REPLACED_WHILE_SAVING{"ERR_OUTPUT_REPLACED_WHILE_SAVING"};
inline constexpr CError ERR_RATIONAL_OVERFLOW{"ERR_RATIONAL_OVERFLOW"};
inline constexpr CError ERR_UNKNOWN_CLASS{"ERR_UNKNOWN_CLASS"};

/// Base of every exception; `what()` is a sentence for the user.
class CException : public std::exception {
public:
    CException() = default;
    explicit CException(std::string text) : text(std::move(text)) {}

    const char* what() const noexcept override { return text.c_str(); }

protected:
    mutable std::string text;
};

/// A named error, raised by `GenCheck`.
class CCheckException : public CException {
public:
    CCheckException(const CError& error, std::string text) : CException(std::move(text)), id(error.Id()) {}

    std::string_view Id() const { return id; }
    bool Is(const CError& error) const { return id == error.Id(); }

private:
    std::string_view id;
};

/// A failed `CVX_ASSERT`. Its text is only put together when somebody asks for it.
class CAssertionFailure : public CException {
public:
    CAssertionFailure(const char* file, int line) : file(file), line(line) {}

    const char* File() const { return file; }
    int Line() const { return line; }
    const char* what() const noexcept override;

private:
    const char* file;
    int line;
};

/// The user cancelled the operation.
class CUserException : public CException {
public:
    CUserException();
};

[[noreturn, gnu::cold]] void GenCheck(const CError& error, std::string_view p0 = {}, std::string_view p1 = {},
                                      std::string_view p2 = {});
/// Raises `ERR_FILE` with the text of `errno`; `action` is a verb such as "open".
[[noreturn, gnu::cold]] void GenCheckLastError(std::string_view path, std::string_view action);
[[noreturn, gnu::cold]] void ThrowUserException();
[[noreturn, gnu::cold]] void ThrowMemoryException();

inline void CheckOrThrow(bool condition, const CError& error, std::string_view p0 = {}, std::string_view p1 = {},
                         std::string_view p2 = {}) {
    if (!condition)
        GenCheck(error, p0, p1, p2);
}

/// Replaces %0, %1 and %2 in the text.
std::string SubstParam(std::string_view text, std::string_view p0, std::string_view p1 = {}, std::string_view p2 = {});

/// Receives what went wrong without ending the operation. The default sink prints to standard error.
using WarningSink = std::function<void(std::string_view text)>;
/// Returns the previous sink; an empty one restores the default.
WarningSink SetWarningSink(WarningSink sink);
void Warning(std::string_view text);
void Warning(const std::exception& exception);

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };
enum class MessageIcon { None, Exclamation, Question, Error };

using MessageBoxHandler = std::function<MessageAnswer(std::string_view text, MessageButtons buttons, MessageIcon icon)>;
/// Returns the previous handler; an empty one means that there is no user interface.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
/// Whether somebody can answer a question: a user interface has set its handler.
bool CanAsk();
/// Shows a notice or asks a question. Without a user interface the text goes to the warning sink and the answer is
/// `unattended`, which must be the choice that loses nothing.
MessageAnswer MessageBox(std::string_view text, MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                         MessageAnswer unattended = MessageAnswer::Cancel);
/// The same with the icon of the buttons: an exclamation mark on a notice, a question mark on a question.
MessageAnswer MessageBox(std::string_view text, MessageButtons buttons = MessageButtons::Ok,
                         MessageAnswer unattended = MessageAnswer::Cancel);

}  // namespace Cvx
