#include "engine/params/UserPatternsFile.h"

#include <unistd.h>

#include <utility>

#include "platform/corvix/Archive.h"
#include "platform/corvix/Errors.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

constexpr Cvx::CMessage MSG_DV_USER_PATTERN_SAVE_CONVERTED_PROMPT{"MSG_DV_USER_PATTERN_SAVE_CONVERTED_PROMPT"};
constexpr Cvx::CMessage MSG_DV_USER_PATTERN_LEFT_UNCHANGED{"MSG_DV_USER_PATTERN_LEFT_UNCHANGED"};
constexpr Cvx::CMessage MSG_DV_USER_PATTERN_SAVE_WITHOUT_LOST{"MSG_DV_USER_PATTERN_SAVE_WITHOUT_LOST"};
constexpr Cvx::CError ERR_DV_USER_PATTERN_NOT_RECOVERED{"ERR_DV_USER_PATTERN_NOT_RECOVERED"};

bool UserKeepsOldFormat(const std::string& path) {
    using Cvx::MessageAnswer;
    // With nobody to answer, the file is kept as the user saved it, and the set is used as it was read. Rewritten
    // unasked, the file would lose for good what the reader could not keep as stored: a pattern of a letter that this
    // version does not know is renamed "???" as it is read, and one stored at other sizes is resampled to the present
    // ones. So no question is put to the log, and nothing is written.
    if (!Cvx::CanAsk()) {
        Cvx::Warning(MSG_DV_USER_PATTERN_LEFT_UNCHANGED.Text(path));
        return true;
    }
    return Cvx::MessageBox(MSG_DV_USER_PATTERN_SAVE_CONVERTED_PROMPT.Text(path), Cvx::MessageButtons::YesNo,
                           MessageAnswer::Yes) == MessageAnswer::Yes;
}

}  // namespace

// Saving over a file that held records the set could not read drops them for good: of a file whose second record of
// three has no width, the reader keeps the first alone, and a save would leave one pattern of the three. So that is
// done only when the user agrees: going on with the readable patterns at the load agrees to use them, not to lose the
// others, and where nobody could be asked nobody has agreed to either.
bool MaySaveOver(const IUserPattern& patterns, const std::string& path) {
    using Cvx::MessageAnswer;
    if (!patterns.HasLostRecords())
        return true;
    if (Cvx::CanAsk() && Cvx::MessageBox(MSG_DV_USER_PATTERN_SAVE_WITHOUT_LOST.Text(path), Cvx::MessageButtons::YesNo,
                                         MessageAnswer::No) == MessageAnswer::Yes)
        return true;
    Cvx::Warning(MSG_DV_USER_PATTERN_LEFT_UNCHANGED.Text(path));
    return false;
}

void CUserPatternsFile::Load(bool maySave) {
    if (path.empty())
        return;
    Cvx::CArchive archive = ReadPatternFile(path, readState);
    if (archive.Remaining() == 0)
        return;
    patterns.Serialize(archive);
    isReadInPart = patterns.HasLostRecords() && !Cvx::CanAsk();
    // Whether the session may save is asked before the file is opened for writing, not after: a session that will
    // write nothing must not fail on a file that it may read but not write.
    if (patterns.IsModified() && !UserKeepsOldFormat(path) && maySave) {
        OpenForWriting();
        // Nothing is lost when the rewrite fails: the file keeps its older form, which is converted again as it is
        // next read. So the failure is a warning, and the set is used all the same. The save lets the file go, so the
        // release does not try again, where a failed save is raised for the training that it would lose.
        try {
            Save();
        } catch (const Cvx::CException& exception) {
            Cvx::Warning(exception);
        }
    }
}

void CUserPatternsFile::CheckReadWhole() const {
    if (isReadInPart)
        Cvx::GenCheck(ERR_DV_USER_PATTERN_NOT_RECOVERED, path);
}

void CUserPatternsFile::OpenForWriting() {
    if (path.empty() || hold.IsHeld())
        return;
    if (access(path.c_str(), W_OK) != 0)
        Cvx::GenCheckLastError(path, "write");
    hold.Take(path, readState);
}

void CUserPatternsFile::Save() {
    if (!hold.IsHeld())
        return;
    const Cvx::CScopeExit release([&] { hold.Release(); });
    if (!patterns.IsModified() || !MaySaveOver(patterns, path))
        return;
    Cvx::CArchive archive = Cvx::CArchive::ForStoring(path);
    patterns.Serialize(archive);
    archive.SaveToFile(path);
    patterns.SetModified(false);
    patterns.ForgetLostRecords();
    readState = PatternFileStateOf(path);
}

}  // namespace Draveth
