// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchProgress.h"
#include "engine/DeviceLink.h"

#include <cstddef>
#include <string>
#include <vector>

// One run of deletes on the device, every entry accounted for. The device answers no del:
// what went is what the folders list afterwards. A caller that lists the folder itself sends
// and judges by its listing; Run does all of it with listings of its own.
class cDeviceDelete
{
  public:
    enum class eOutcome
    {
        // The run ended before the entry.
        NOT_REACHED,
        // Sent; not yet judged by a listing.
        SENT,
        DELETED,
        // Sent, and its folder still lists it.
        STILL_LISTED,
        // A folder that still holds entries after its own were deleted: it is kept, so
        // nothing goes unaccounted for.
        NOT_EMPTY,
        // Nothing was sent, for the reason given.
        REFUSED,
        // The connection failed on it, for the reason given; the run ended there.
        FAILED,
        // Sent, but its folder could not be listed afterwards, for the reason given.
        UNCONFIRMED
    };
    struct sItem
    {
        std::string mFolder;
        std::string mName;
        bool mIsDir = false;
        eOutcome mOutcome = eOutcome::NOT_REACHED;
        std::string mReason;
    };

    // Entries of one folder, by name.
    cDeviceDelete(const std::string& zFolder, const std::vector<std::string>& zrNames);
    // Device paths in any folders.
    explicit cDeviceDelete(const std::vector<std::string>& zrPaths);

    // One del an entry, in order, each waited for, "File 2 of 5" shown. An entry the client
    // will not send is refused and passed over; a failed connection ends the run. Cancel has
    // no say: a command has gone once it is written.
    void Send(cDeviceLink& zrLink, cBatchProgress& zrProgress);
    // The listing of a folder afterwards tells which of the entries sent from it went.
    void Judge(const cClientProtocol::cDeviceDirList& zrAfter);
    // Lists each folder first: an entry it does not list is refused, and so is a folder
    // unless zFolders. A folder goes with all it holds, each entry of its tree accounted for:
    // when the device keeps it whole, its files go one by one, then each folder left empty.
    // The folders are listed again afterwards. Cancel ends the run between two commands.
    void Run(cDeviceLink& zrLink, cBatchProgress& zrProgress, bool zFolders);
    // What Run would delete, found by the same listings, with nothing sent but them: every
    // item still NOT_REACHED afterwards would get its del, the refused ones say why not.
    void Plan(cDeviceLink& zrLink, cBatchProgress& zrProgress, bool zFolders);

    const std::vector<sItem>& GetItems() const { return mItems; }
    // The failure that ended the run, "" for none.
    const std::string& GetFailure() const { return mFailure; }
    bool WasCancelled() const { return mCancelled; }
    size_t CountItems(eOutcome zOutcome) const;
    // The failure, then each refusal, one a line; "" when there was none.
    std::string GetFailureText() const;
    // What the listings showed, as the status line says it: "Deleted 'README'", "Deleted 3
    // items", "Deleted 2 of 3 items; the device still lists the others".
    std::string GetStatusText() const;
    // What became of the entry, naming it by its path.
    static std::string MakeItemLine(const sItem& zrItem);

  private:
    // The tree below a folder being deleted, as walked: items by index.
    struct sTreeFolder
    {
        size_t mItem = 0;
        // Listed: the entries it showed are items; whole: the device left none out.
        bool mListed = false;
        bool mWhole = false;
        std::vector<size_t> mFiles;
        std::vector<sTreeFolder> mFolders;
    };

    std::string GetPath(const sItem& zrItem) const;
    // Sends the del of one item, zStep of zSteps; false when the connection failed.
    bool SendItem(cDeviceLink& zrLink, cBatchProgress& zrProgress, size_t zItem, size_t zStep,
                  size_t zSteps);
    // Before a command of Run: false when the user asked to stop.
    bool GoesOn(const cDeviceLink& zrLink);
    // Lists the folders that hold the items, marking those not listed; false when the run
    // ended.
    bool CheckListed(cDeviceLink& zrLink, bool zFolders);
    // Lists the folder of zrFolder's item and every folder below it into the items.
    bool Walk(cDeviceLink& zrLink, cBatchProgress& zrProgress, sTreeFolder& zrFolder, int zDepth);
    bool IsWalkedWhole(const sTreeFolder& zrFolder) const;
    void SetTreeOutcome(const sTreeFolder& zrFolder, eOutcome zOutcome, const std::string& zReason);
    bool DeleteTree(cDeviceLink& zrLink, cBatchProgress& zrProgress, size_t zItem);
    // Depth first: the files, the folders below, then the folder once its listing is empty.
    bool DeleteEntries(cDeviceLink& zrLink, cBatchProgress& zrProgress, sTreeFolder& zrFolder);
    // Lists the folder and judges the items sent from it; a listing that failed leaves them
    // unconfirmed, one cancelled leaves them sent.
    int ListAndJudge(cDeviceLink& zrLink, const std::string& zFolder,
                     cClientProtocol::cDeviceDirList& zrAfter, std::string& zrError);
    // Lists each folder that still has sent items and judges them.
    void JudgeSent(cDeviceLink& zrLink);

    std::vector<sItem> mItems;
    std::string mFailure;
    bool mCancelled = false;
    // The dels of a Run so far, and how many it may send.
    size_t mStep = 0;
    size_t mSteps = 0;
};
