// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/DirectSave.h"

#include "toolkit/X11Connection.h"

#include <utility>

// Passes a file name to a drop target, and a URL back, through one property on the window that
// owns the drag. Offer finds that window and writes the name, ReadAnswer reads whatever stands
// there later, and the destructor deletes the property. mWindow links the three: while it is 0
// nothing has been written, so reading gives "" and there is nothing to delete.
const char* const DIRECT_SAVE_TYPE = "XdndDirectSave0";

namespace
{
const char* const DRAG_SELECTION_NAME = "XdndSelection";
const char* const DIRECT_SAVE_TEXT_TYPE = "text/plain";
// A file URL is far shorter than this; a target writing more is not read further.
const uint32_t DIRECT_SAVE_MAX_ANSWER_BYTES = 64 * 1024;

// The window that owns the drag under way, when this program made it; 0 otherwise.
xcb_window_t GetOwnDragWindow(xcb_connection_t* zpConnection)
{
    const xcb_atom_t lSelection = GetX11Atom(zpConnection, DRAG_SELECTION_NAME);
    const auto lpReply = TakeX11Reply(xcb_get_selection_owner_reply(
        zpConnection, xcb_get_selection_owner(zpConnection, lSelection), nullptr));
    if (lpReply == nullptr)
        return 0;
    // Each client names its windows from its own range of ids.
    const xcb_setup_t* lpSetup = xcb_get_setup(zpConnection);
    // With a mask of 0x1FFFFF and a base of 0x4600000, owner 0x4600007 is ours and 0x4800007 is
    // another client's. No owner is 0, which does not match the base either.
    if ((lpReply->owner & ~lpSetup->resource_id_mask) != lpSetup->resource_id_base)
        return 0;
    return lpReply->owner;
}
} // namespace

cDirectSaveOffer::cDirectSaveOffer(std::string zName) : mName(std::move(zName)) {}

cDirectSaveOffer::~cDirectSaveOffer()
{
    xcb_connection_t* lpConnection = GetX11Connection();
    if (mWindow == 0 || lpConnection == nullptr)
        return;
    xcb_delete_property(lpConnection, mWindow, GetX11Atom(lpConnection, DIRECT_SAVE_TYPE));
    // Requests wait in a buffer of the connection; without the flush the deletion could be
    // delayed.
    xcb_flush(lpConnection);
}

const std::string& cDirectSaveOffer::GetName() const
{
    return mName;
}

bool cDirectSaveOffer::Offer()
{
    // The name is written once: writing again could replace the target's answer. After a failure
    // mWindow is still 0, so a later call tries again.
    if (mWindow != 0)
        return true;
    xcb_connection_t* lpConnection = GetX11Connection();
    if (lpConnection == nullptr)
        return false;
    mWindow = GetOwnDragWindow(lpConnection);
    if (mWindow == 0)
        return false;
    xcb_change_property(lpConnection, XCB_PROP_MODE_REPLACE, mWindow,
                        GetX11Atom(lpConnection, DIRECT_SAVE_TYPE),
                        GetX11Atom(lpConnection, DIRECT_SAVE_TEXT_TYPE), 8,
                        static_cast<uint32_t>(mName.size()), mName.data());
    xcb_flush(lpConnection);
    return true;
}

std::string cDirectSaveOffer::ReadAnswer() const
{
    xcb_connection_t* lpConnection = GetX11Connection();
    if (mWindow == 0 || lpConnection == nullptr)
        return "";
    // The length is counted in units of four bytes, so 65536 bytes are asked for as 16384. The 0
    // after the connection leaves the property in place.
    const auto lCookie =
        xcb_get_property(lpConnection, 0, mWindow, GetX11Atom(lpConnection, DIRECT_SAVE_TYPE),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, DIRECT_SAVE_MAX_ANSWER_BYTES / 4);
    const auto lpReply = TakeX11Reply(xcb_get_property_reply(lpConnection, lCookie, nullptr));
    // A missing property is reported with format 0, so it ends here too.
    if (lpReply == nullptr || lpReply->format != 8)
        return "";
    const std::string lAnswer(static_cast<const char*>(xcb_get_property_value(lpReply.get())),
                              static_cast<size_t>(xcb_get_property_value_length(lpReply.get())));
    // Finding our own name still there means that the target has not written anything.
    return lAnswer == mName ? "" : lAnswer;
}
