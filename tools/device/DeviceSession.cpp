// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceSession.h"

#include "DeviceLog.h"
#include "DeviceReplies.h"
#include "PacedWriter.h"

#include <QTcpSocket>

#include <algorithm>

namespace
{
// A client never sends a command this long; more without "</cmd>" is not a client.
constexpr size_t SESSION_COMMAND_LIMIT = 64 * 1024;
constexpr qint64 SESSION_READ_BUFFER = 256 * 1024;
constexpr int SESSION_READ_TICK_MS = 20;
} // namespace

cDeviceSession::cDeviceSession(QTcpSocket* zpSocket, const cDeviceOptions& zrOptions,
                               const cDeviceTree& zrTree, QObject* zpParent)
    : QObject(zpParent), mpSocket(zpSocket), mrOptions(zrOptions), mrTree(zrTree),
      mpWriter(new cPacedWriter(zpSocket, zrOptions.mSlowBytesPerSecond, this))
{
    mpSocket->setParent(this);
    mpSocket->setReadBufferSize(SESSION_READ_BUFFER);
    connect(mpSocket, &QTcpSocket::readyRead, this, &cDeviceSession::ProcessInput);
    connect(mpSocket, &QTcpSocket::disconnected, this, &cDeviceSession::OnDisconnected);
    connect(mpWriter, &cPacedWriter::Drained, this, &cDeviceSession::OnDrained);
    if (mrOptions.mSlowReadBytesPerSecond > 0)
    {
        connect(&mReadTicker, &QTimer::timeout, this, &cDeviceSession::OnReadTick);
        mReadTicker.start(SESSION_READ_TICK_MS);
        mSinceReadTick.start();
    }
    connect(
        mpWriter, &cPacedWriter::SourceFailed, this,
        [this]() { Close("file ended before its length", false); }, Qt::QueuedConnection);
}

cDeviceSession::~cDeviceSession()
{
    // The socket goes after this object's members; it must not report to them.
    mpSocket->disconnect(this);
    if (mIncoming.IsOpen())
        LogLine("upload " + mUploadName + ": dropped unfinished");
}

void cDeviceSession::Begin()
{
    LogLine("connection from " + mpSocket->peerAddress().toString().toStdString() + ":" +
            std::to_string(mpSocket->peerPort()));
    if (mrOptions.mNoWelcome)
        LogLine("welcome withheld");
    else
        SendReply(FormatWelcome(mrOptions.mName, mrOptions.mVersion, mrOptions.mId,
                                mrOptions.mBadWelcome));
    if (mpSocket->state() != QAbstractSocket::ConnectedState)
        OnDisconnected();
    else
        ProcessInput();
}

void cDeviceSession::SendReply(const std::string& zReply)
{
    std::string lBytes = zReply;
    if (mrOptions.mGarbageAfterReply)
        lBytes += DEVICE_GARBAGE;
    mpWriter->Send(QByteArray::fromStdString(lBytes));
}

void cDeviceSession::ProcessInput()
{
    while (!mClosing)
    {
        // Strict order: nothing after a download is read before the download has left.
        if (mInputState == INPUT_COMMANDS && (mpWriter->IsBusy() || mCloseWhenDrained))
            return;
        if (mpSocket->bytesAvailable() > 0)
            mInput += ReadInput();
        const bool lProgress =
            mInputState == INPUT_UPLOAD_BODY ? ConsumeUploadBody() : ProcessCommandText();
        if (!lProgress)
            return;
    }
}

std::string cDeviceSession::ReadInput()
{
    // Once the client has gone, what it sent is handled at once.
    if (mrOptions.mSlowReadBytesPerSecond == 0 || mFinished)
        return mpSocket->readAll().toStdString();
    const qint64 lTake = std::min(mpSocket->bytesAvailable(), static_cast<qint64>(mReadBudget));
    if (lTake <= 0)
        return {};
    mReadBudget -= static_cast<double>(lTake);
    // Unread bytes stay in the socket, whose bounded buffer then holds the client back.
    return mpSocket->read(lTake).toStdString();
}

// As the paced writer does: a tick grants its share, a quiet link saves up a tenth of a second.
void cDeviceSession::OnReadTick()
{
    const double lRate = static_cast<double>(mrOptions.mSlowReadBytesPerSecond);
    mReadBudget =
        std::min(std::max(1.0, lRate / 10.0),
                 mReadBudget + lRate * static_cast<double>(mSinceReadTick.restart()) / 1000.0);
    ProcessInput();
}

bool cDeviceSession::ProcessCommandText()
{
    const size_t lLength = FindCommandLength(mInput);
    if ((lLength == 0 && mInput.size() > SESSION_COMMAND_LIMIT) || lLength > SESSION_COMMAND_LIMIT)
    {
        Close("command longer than " + std::to_string(SESSION_COMMAND_LIMIT) + " bytes", false);
        return false;
    }
    if (lLength == 0)
        return false;
    const std::string lText = mInput.substr(0, lLength);
    mInput.erase(0, lLength);
    cDeviceCommand lCommand;
    const std::string lError = ParseCommand(lText, lCommand);
    if (lError.empty())
        HandleCommand(lCommand);
    // A body follows an upload however it is written; it must not be read as commands.
    else if (lCommand.mName == "upload")
        Close("malformed upload (" + lError + "): " + GetLogExcerpt(lText), false);
    else
        LogLine("bad command (" + lError + "): " + GetLogExcerpt(lText));
    return true;
}

bool cDeviceSession::ConsumeUploadBody()
{
    const bool lLimited = mrOptions.mCloseAfterBytes;
    if (lLimited && mBodyLeft > 0 && mBodyReceived >= mrOptions.mCloseAfterBytesCount)
    {
        mIncoming.Discard();
        Close("upload " + mUploadName + ": closing after " + std::to_string(mBodyReceived) +
                  " body bytes",
              false);
        return false;
    }
    if (mBodyLeft == 0)
    {
        FinishUpload();
        return true;
    }
    if (mInput.empty())
        return false;
    uint64_t lTake = std::min<uint64_t>(mInput.size(), mBodyLeft);
    if (lLimited)
        lTake = std::min(lTake, mrOptions.mCloseAfterBytesCount - mBodyReceived);
    if (mIncoming.IsOpen() && !mIncoming.Write(mInput.data(), lTake))
        LogLine("upload " + mUploadName + ": write failed, dropping the rest of the body");
    mInput.erase(0, lTake);
    mBodyLeft -= lTake;
    mBodyReceived += lTake;
    return true;
}

void cDeviceSession::FinishUpload()
{
    mInputState = INPUT_COMMANDS;
    if (!mIncoming.IsOpen())
        return;
    const std::string lError = mIncoming.Commit();
    LogLine("upload " + mUploadName + ": " +
            (lError.empty() ? "stored " + std::to_string(mBodyReceived) + " bytes" : lError));
}

void cDeviceSession::OnDrained()
{
    if (mCloseWhenDrained)
        Close("closing after " + std::to_string(mrOptions.mCloseAfterBytesCount) + " body bytes",
              true);
    else
        ProcessInput();
}

void cDeviceSession::Close(const std::string& zWhy, bool zFlush)
{
    if (mClosing)
        return;
    mClosing = true;
    LogLine(zWhy);
    if (zFlush)
        mpSocket->disconnectFromHost();
    else
    {
        mpWriter->Stop();
        mpSocket->abort();
        // abort() does not always report; make sure the session ends.
        OnDisconnected();
    }
}

void cDeviceSession::OnDisconnected()
{
    if (mFinished)
        return;
    mFinished = true;
    // What the client sent before it closed still counts (an md right before quitting,
    // the end of an upload body); there is no one left to answer.
    mpWriter->Stop();
    if (!mClosing)
    {
        mCloseWhenDrained = false;
        ProcessInput();
    }
    mClosing = true;
    if (mInputState == INPUT_UPLOAD_BODY)
    {
        if (mIncoming.IsOpen())
            LogLine("upload " + mUploadName + ": connection dropped after " +
                    std::to_string(mBodyReceived) + " of " +
                    std::to_string(mBodyReceived + mBodyLeft) + " bytes, nothing stored");
        mIncoming.Discard();
        mInputState = INPUT_COMMANDS;
    }
    LogLine("connection closed");
    emit Finished();
}
