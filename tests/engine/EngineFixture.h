// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SocketLink.h"

#include "engine/BatchProgress.h"
#include "engine/BatchQuestions.h"
#include "engine/DeviceFolders.h"
#include "support/DeviceProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Answers every overwrite question with one answer, and keeps what it was asked.
class cFixedAnswers : public cBatchQuestions
{
  public:
    explicit cFixedAnswers(int32_t zAnswer) : mAnswer(zAnswer) {}
    int32_t AskOverwrite(const sOverwritePrompt& zrPrompt) override
    {
        mAsked.push_back(zrPrompt);
        return mAnswer;
    }
    // A download has no name clash to ask about.
    bool AskNameClash(const std::vector<sClashRow>&) override
    {
        ADD_FAILURE() << "a download asked about a name clash";
        return false;
    }

    // Answered with mConfirm, each question kept.
    bool AskConfirm(const std::string& zQuestion) override
    {
        mConfirmQuestions.push_back(zQuestion);
        return mConfirm;
    }

    std::vector<sOverwritePrompt> mAsked;
    bool mConfirm = false;
    std::vector<std::string> mConfirmQuestions;

  private:
    int32_t mAnswer;
};

// Keeps every line a batch showed, as a terminal would print them.
class cShownProgress : public cBatchProgress
{
  public:
    void ShowStep(const std::string& zLabel, float zFraction) override
    {
        mSteps.push_back(zLabel);
        mLastFraction = zFraction;
    }
    void ShowCountText(const std::string& zText) override { mCounts.push_back(zText); }
    void ShowTransfer(uint64_t zBytesDone, uint64_t zBytesTotal) override
    {
        EXPECT_LE(zBytesDone, zBytesTotal);
        mTransferTotal = zBytesTotal;
    }

    std::vector<std::string> mSteps;
    std::vector<std::string> mCounts;
    float mLastFraction = 0.0f;
    uint64_t mTransferTotal = 0;
};

// The substitute device serving a fresh root, the engine's link to it, and a local folder.
class EngineTest : public testing::Test
{
  protected:
    void StartDevice(const std::vector<std::string>& zArguments = {})
    {
        ASSERT_TRUE(mDevice.Start(mRoot, zArguments));
        ASSERT_TRUE(mLink.Open(mDevice.GetAddress(), mDevice.GetPort()));
    }

    // The device folder's entries of those names, in that order, as a selection gives them.
    cClientProtocol::cDeviceDirList Select(const std::string& zFolder,
                                           const std::vector<std::string>& zrNames)
    {
        cClientProtocol::cDeviceDirList lListed;
        std::string lRefusal;
        EXPECT_EQ(ListDeviceFolder(mLink, zFolder, lListed, lRefusal), REPLY_DONE) << lRefusal;
        cClientProtocol::cDeviceDirList lSelection;
        lSelection.mDir = lListed.mDir;
        for (const std::string& lName : zrNames)
            for (const auto& lEntry : lListed.mFile)
                if (lEntry.mName == lName)
                    lSelection.mFile.push_back(lEntry);
        EXPECT_EQ(lSelection.mFile.size(), zrNames.size());
        return lSelection;
    }

    std::string mRoot = MakeScratchFolder("device-root");
    std::string mLocal = MakeScratchFolder("local");
    cDeviceProcess mDevice;
    cSocketLink mLink;
    cShownProgress mProgress;
};
