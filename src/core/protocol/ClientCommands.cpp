// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/ClientCommands.h"

#include "local/Assert.h"

namespace
{
using cClient = cClientProtocol;

const sClientCommand CLIENT_COMMANDS[CLIENT_COMMAND_COUNT] = {
    {nullptr, CLIENT_NO_STATE, cClient::FTS_WAIT_WELCOME, "<welcome>", "</welcome>",
     &cClient::ParseWelcomeReply, false, false, 0},
    {"dir", cClient::FTS_SEND_DIR, cClient::FTS_WAIT_DIR, "<dir>", "</dir>",
     &cClient::ParseDirReply, false, true, 0},
    {"dir_recurse", cClient::FTS_SEND_DIR_RECURSE, cClient::FTS_WAIT_DIR_RECURSE, "<dir_recurse>",
     "</dir_recurse>", &cClient::ParseDirRecurseReply, false, false, 110},
    // The body leaves in FTS_UPLOADING; the device sends no answer.
    {"upload", cClient::FTS_SEND_UPLOAD, cClient::FTS_UPLOADING, nullptr, nullptr, nullptr, false,
     false, 0},
    {"download", cClient::FTS_SEND_DOWNLOAD, cClient::FTS_DOWNLOADING, nullptr, nullptr, nullptr,
     true, false, 0},
    {"md", cClient::FTS_SEND_MD, cClient::FTS_IDLE, nullptr, nullptr, nullptr, false, false, 0},
    {"del", cClient::FTS_SEND_DEL, cClient::FTS_IDLE, nullptr, nullptr, nullptr, false, false, 0},
    {"rename", cClient::FTS_SEND_RENAME, cClient::FTS_IDLE, nullptr, nullptr, nullptr, false, false,
     0},
};
} // namespace

const sClientCommand& GetClientCommand(eClientCommand zCommand)
{
    QB_ASSERT(zCommand >= 0 && zCommand < CLIENT_COMMAND_COUNT);
    return CLIENT_COMMANDS[zCommand];
}

const sClientCommand* FindSendingCommand(int32_t zState)
{
    for (const sClientCommand& lrCommand : CLIENT_COMMANDS)
        if (lrCommand.mSendState == zState)
            return &lrCommand;
    return nullptr;
}

const sClientCommand* FindAwaitedReply(int32_t zState)
{
    for (const sClientCommand& lrCommand : CLIENT_COMMANDS)
        if (lrCommand.mWaitState == zState &&
            (lrCommand.mpCloseTag != nullptr || lrCommand.mBodyReply))
            return &lrCommand;
    return nullptr;
}
