// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What one batch of transfers did, item by item: the status line, the summary window and the
// desktop notification are all made from it. An item is one call with its reason.
class cBatchReport
{
  public:
    enum class eKind
    {
        DOWNLOAD,
        UPLOAD,
        // A download into the library that fetches only what is new; its status line is the
        // import's own, its heading and cancel text name the import.
        IMPORT
    };
    enum class eOutcome
    {
        SKIPPED,
        REFUSED,
        RENAMED,
        CONVERTED,
        FAILED,
        // Done, but not as listed: the device sent another length than it gave.
        NOT_AS_LISTED,
        // Sent, but the device could not be listed to show that it holds the file.
        UNCONFIRMED,
        // Never started: the batch ended before it.
        NOT_REACHED,
        // Something the user should know that is no outcome of an item: not counted.
        NOTED
    };
    struct sItem
    {
        eOutcome mOutcome;
        std::string mLine;
        // How many the status line counts it as: a refused folder, each file it kept out.
        size_t mCount = 1;
        // The item as the user knows it; "" when only the line names it.
        std::string mName;
    };

    // zDestination as the user knows it: a local folder, or "Device:/folder".
    cBatchReport(eKind zKind, std::string zDestination);

    // The files the batch set out to transfer.
    void SetPlanned(uint64_t zFiles);
    void AddDone(uint64_t zBytes);
    void AddSkipped(const std::string& zName, const std::string& zReason);
    // zLine names the item and gives the reason already.
    void AddRefused(const std::string& zLine);
    // An item refused for zReason.
    void AddRefused(const std::string& zName, const std::string& zReason);
    // A folder refused with the zFiles planned files in it (none of them fetched): the line
    // says how many, and each counts as refused, so the counts add up to the files planned.
    void AddRefusedFolder(const std::string& zLine, uint64_t zFiles);
    void AddRenamed(const std::string& zName, const std::string& zNewName);
    void AddConverted(const std::string& zName, const std::string& zHow);
    // A converted item that got another name besides: one renamed item, zHow saying both.
    void AddRenamedConverted(const std::string& zName, const std::string& zHow);
    void AddFailed(const std::string& zName, const std::string& zReason);
    // A done item (counted by AddDone) that was not what the listing gave, and how.
    void AddNotAsListed(const std::string& zName, const std::string& zHow);
    void AddUnconfirmed(const std::string& zName, const std::string& zReason);
    void AddNotReached(const std::string& zName);
    void AddNote(const std::string& zLine);
    // The failure that ended the batch early; it names the file and what was kept.
    void SetStopped(const std::string& zText);
    // The user stopped the batch once zFilesMoved files had gone (for an upload: sent, but not
    // checked on the device).
    void SetCancelled(uint64_t zFilesMoved);

    bool WasCancelled() const { return mCancelled; }
    // The failure that ended the batch early; "" when none did.
    const std::string& GetStopped() const { return mStopped; }
    bool HasFailed() const;
    uint64_t GetFilesDone() const { return mFilesDone; }
    uint64_t GetBytesDone() const { return mBytesDone; }
    const std::vector<sItem>& GetItems() const { return mItems; }

    // The failure, then every item passed over, one a line (as MakeItemReport shortens
    // them); "" when nothing failed or was refused.
    std::string GetFailureText() const;
    // A batch that failed nowhere yet passed over or renamed items lists them in a window of
    // their own (a failure lists them in its message); conversions alone are told by the
    // status line.
    bool WantsSummary() const;
    std::vector<std::string> GetItemLines() const;
    // "Downloaded 300 files, 12.3 MB, to ~/Recordings", with the counts of what was not.
    // zHome is shown as "~".
    std::string GetStatusText(const std::string& zHome) const;
    // "Download cancelled; fetched 3 of 10 files", "Import cancelled; ...".
    std::string GetCancelledText() const;
    // The first line of the summary window and the notification: "Download failed", "Import
    // finished", ...
    std::string GetHeading() const;

  private:
    size_t CountItems(eOutcome zOutcome) const;

    eKind mKind;
    std::string mDestination;
    uint64_t mFilesPlanned = 0;
    uint64_t mFilesDone = 0;
    uint64_t mBytesDone = 0;
    std::string mStopped;
    bool mCancelled = false;
    uint64_t mFilesMovedAtCancel = 0;
    std::vector<sItem> mItems;
};

// A local folder as the user knows it: zHome and what lies in it shown under "~".
std::string ShownFolder(const std::string& zFolder, const std::string& zHome);

// The progress dialog's count line: "File 64 of 300, 2.1 MB of 12.3 MB".
std::string MakeBatchCountText(uint64_t zFile, uint64_t zFiles, uint64_t zBytesDone,
                               uint64_t zBytesTotal);
