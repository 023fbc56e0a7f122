// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeviceCommand.h"
#include "DeviceOptions.h"
#include "DeviceTree.h"
#include "IncomingFile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <string>

class QTcpSocket;
class cPacedWriter;

// One client connection: the welcome, then commands strictly in order. A command that
// arrives while a download is still leaving waits for it; an upload's body is the
// Length bytes right behind its command.
class cDeviceSession : public QObject
{
    Q_OBJECT

  public:
    cDeviceSession(QTcpSocket* zpSocket, const cDeviceOptions& zrOptions, const cDeviceTree& zrTree,
                   QObject* zpParent);
    ~cDeviceSession() override;

    void Begin();

  signals:
    // The connection is gone; reported once.
    void Finished();

  private:
    enum eInputState
    {
        INPUT_COMMANDS,
        INPUT_UPLOAD_BODY,
    };

    void ProcessInput();
    // What may be read now: everything, or with --slow-read the share of the rate.
    std::string ReadInput();
    void OnReadTick();
    bool ProcessCommandText();
    bool ConsumeUploadBody();
    void FinishUpload();
    void OnDisconnected();
    void OnDrained();
    void Close(const std::string& zWhy, bool zFlush);
    void SendReply(const std::string& zReply);

    // Command handlers, in SessionCommands.cpp.
    void HandleCommand(const cDeviceCommand& zrCommand);
    void HandleDir(const cDeviceCommand& zrCommand);
    void HandleDirRecurse(const cDeviceCommand& zrCommand);
    void HandleMakeFolder(const cDeviceCommand& zrCommand);
    void HandleDelete(const cDeviceCommand& zrCommand);
    void HandleRename(const cDeviceCommand& zrCommand);
    void HandleDownload(const cDeviceCommand& zrCommand);
    void HandleUpload(const cDeviceCommand& zrCommand);
    bool GetPath(const cDeviceCommand& zrCommand, const std::string& zKey,
                 std::vector<std::string>& zrComponents, std::string& zrText) const;
    void SendDownload(const std::string& zName, int zFd, uint64_t zSize);

    QTcpSocket* mpSocket;
    const cDeviceOptions& mrOptions;
    const cDeviceTree& mrTree;
    cPacedWriter* mpWriter;
    std::string mInput;
    eInputState mInputState = INPUT_COMMANDS;
    bool mClosing = false;
    bool mFinished = false;
    bool mCloseWhenDrained = false;
    // The upload under way; with no file open its body is read and dropped.
    std::string mUploadName;
    uint64_t mBodyLeft = 0;
    uint64_t mBodyReceived = 0;
    cIncomingFile mIncoming;
    // --slow-read: bytes that may be read until the next tick.
    double mReadBudget = 0;
    QTimer mReadTicker;
    QElapsedTimer mSinceReadTick;
};
