// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol/ClientProtocol.h"

#include <cstdint>
#include <string_view>

// The commands the client sends, and the welcome it reads: one row each. How a command goes
// out, what the client waits in then, and how its reply is told and read all come from here.
enum eClientCommand
{
    CLIENT_WELCOME,
    CLIENT_DIR,
    CLIENT_DIR_RECURSE,
    CLIENT_UPLOAD,
    CLIENT_DOWNLOAD,
    CLIENT_MD,
    CLIENT_DEL,
    CLIENT_RENAME,
    CLIENT_COMMAND_COUNT
};

// The send state of the welcome, which the device sends unasked.
constexpr int32_t CLIENT_NO_STATE = -1;

struct sClientCommand
{
    // The name after "<cmd "; nullptr for the welcome.
    const char* mpName;
    // The state while the command text waits to leave, and the state once it has: FTS_IDLE
    // for a command the device does not answer.
    int32_t mSendState;
    int32_t mWaitState;
    // A reply of text: complete once its closing tag has come, then read by mpParse. Empty
    // tags and nullptr when the reply, if any, is no text.
    std::string_view mOpenTag;
    std::string_view mCloseTag;
    bool (cClientProtocol::*mpParse)();
    // The reply is a body, its 4-byte length first: nothing that came before it belongs to it.
    bool mBodyReply;
    // A reply past the reply limit is read on to its closing tag and dropped (a listing):
    // the session goes on.
    bool mDropsOverflow;
    // The first server version (times 100) that knows the command.
    int32_t mSinceVersion;
};

const sClientCommand& GetClientCommand(eClientCommand zCommand);
// The command whose text leaves in zState, or nullptr.
const sClientCommand* FindSendingCommand(int32_t zState);
// The command whose reply, text or body, is awaited in zState, or nullptr.
const sClientCommand* FindAwaitedReply(int32_t zState);
