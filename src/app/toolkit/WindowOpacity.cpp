// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/WindowOpacity.h"

#include "toolkit/X11Connection.h"

#include <cstdlib>
#include <string>

namespace
{
// The screen of the display the program was started on; the first when DISPLAY names none.
int GetX11ScreenNumber()
{
    char* lpHost = nullptr;
    int lDisplay = 0;
    int lScreen = 0;
    // A null name makes xcb read DISPLAY, and a result of 0 means it could not be parsed. ":0.1"
    // gives screen 1.
    if (xcb_parse_display(nullptr, &lpHost, &lDisplay, &lScreen) == 0)
        lScreen = 0;
    // The host string was allocated by xcb; freeing null after a failed parse does nothing.
    std::free(lpHost);
    return lScreen;
}
} // namespace

bool CanShowWindowOpacity()
{
    xcb_connection_t* lpConnection = GetX11Connection();
    if (lpConnection == nullptr)
        return false;
    // Each screen has its own selection, so screen 1 is looked up as _NET_WM_CM_S1.
    const std::string lSelection = "_NET_WM_CM_S" + std::to_string(GetX11ScreenNumber());
    const xcb_atom_t lAtom = GetX11Atom(lpConnection, lSelection.c_str());
    if (lAtom == XCB_ATOM_NONE)
        return false;
    const auto lpOwner = TakeX11Reply(xcb_get_selection_owner_reply(
        lpConnection, xcb_get_selection_owner(lpConnection, lAtom), nullptr));
    // The atom alone proves nothing, as GetX11Atom creates it when missing; a live owner does.
    return lpOwner != nullptr && lpOwner->owner != XCB_WINDOW_NONE;
}
