// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ClientCommands.h"

#include "local/Assert.h"

#include <array>

namespace
{
using cClient = cClientProtocol;

// Holds one row for each command the client sends, plus the welcome, and finds a row by command or
// by protocol state. The rows must stand in the order of eClientCommand, since GetClientCommand
// uses that enum as the index. Two arrays built at compile time turn a state into a row: one for
// states in which a command's text waits to leave, one for states in which a reply is awaited.
constexpr sClientCommand CLIENT_COMMANDS[CLIENT_COMMAND_COUNT] = {
    {nullptr, CLIENT_NO_STATE, cClient::FTS_WAIT_WELCOME, "<welcome>", "</welcome>",
     &cClient::ParseWelcomeReply, false, false, 0},
    {"dir", cClient::FTS_SEND_DIR, cClient::FTS_WAIT_DIR, "<dir>", "</dir>",
     &cClient::ParseDirReply, false, true, 0},
    {"dir_recurse", cClient::FTS_SEND_DIR_RECURSE, cClient::FTS_WAIT_DIR_RECURSE, "<dir_recurse>",
     "</dir_recurse>", &cClient::ParseDirRecurseReply, false, false, 110},
    // The body leaves in FTS_UPLOADING; the device sends no answer.
    {"upload", cClient::FTS_SEND_UPLOAD, cClient::FTS_UPLOADING, "", "", nullptr, false, false, 0},
    {"download", cClient::FTS_SEND_DOWNLOAD, cClient::FTS_DOWNLOADING, "", "", nullptr, true, false,
     0},
    {"md", cClient::FTS_SEND_MD, cClient::FTS_IDLE, "", "", nullptr, false, false, 0},
    {"del", cClient::FTS_SEND_DEL, cClient::FTS_IDLE, "", "", nullptr, false, false, 0},
    {"rename", cClient::FTS_SEND_RENAME, cClient::FTS_IDLE, "", "", nullptr, false, false, 0},
};

// FTS_ERROR is the highest state, so the arrays have 14 slots; a state numbered above it would
// have to take its place here.
constexpr int32_t CLIENT_STATE_COUNT = cClient::FTS_ERROR + 1;
using tStateIndex = std::array<int8_t, CLIENT_STATE_COUNT>;

// Each state's row, found once: every block the device sends looks one up.
constexpr tStateIndex MakeStateIndex(bool zAwaited)
{
    tStateIndex lIndex{};
    // Zero is the welcome's row, so a state without a row needs -1.
    for (int8_t& lrRow : lIndex)
        lrRow = -1;
    for (int8_t lRow = 0; lRow < CLIENT_COMMAND_COUNT; ++lRow)
    {
        const sClientCommand& lrCommand = CLIENT_COMMANDS[lRow];
        // Md, del and rename have neither closing tag nor body and stay out of the awaited index;
        // otherwise an idle client would seem to await a reply.
        if (!zAwaited && lrCommand.mSendState >= 0)
            lIndex[static_cast<size_t>(lrCommand.mSendState)] = lRow;
        else if (zAwaited && (!lrCommand.mCloseTag.empty() || lrCommand.mBodyReply))
            lIndex[static_cast<size_t>(lrCommand.mWaitState)] = lRow;
    }
    return lIndex;
}

constexpr tStateIndex CLIENT_SENDING_ROWS = MakeStateIndex(false);
constexpr tStateIndex CLIENT_AWAITED_ROWS = MakeStateIndex(true);

// FTS_WAIT_DIR, 3, gives the dir row in the awaited index and nullptr in the sending one.
const sClientCommand* FindRow(const tStateIndex& zrIndex, int32_t zState)
{
    if (zState < 0 || zState >= CLIENT_STATE_COUNT || zrIndex[static_cast<size_t>(zState)] < 0)
        return nullptr;
    return &CLIENT_COMMANDS[zrIndex[static_cast<size_t>(zState)]];
}
} // namespace

const sClientCommand& GetClientCommand(eClientCommand zCommand)
{
    QB_ASSERT(zCommand >= 0 && zCommand < CLIENT_COMMAND_COUNT);
    return CLIENT_COMMANDS[zCommand];
}

const sClientCommand* FindSendingCommand(int32_t zState)
{
    return FindRow(CLIENT_SENDING_ROWS, zState);
}

const sClientCommand* FindAwaitedReply(int32_t zState)
{
    return FindRow(CLIENT_AWAITED_ROWS, zState);
}
