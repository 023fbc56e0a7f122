// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The X connection Qt already holds, for what Qt does not speak itself.

template <typename tReply> using tX11Reply = std::unique_ptr<tReply, decltype(&std::free)>;

// A reply of the connection, freed with it.
template <typename tReply> tX11Reply<tReply> TakeX11Reply(tReply* zpReply)
{
    return tX11Reply<tReply>(zpReply, &std::free);
}

// The program's X connection; null on any other platform, or once the application is gone.
xcb_connection_t* GetX11Connection();
// The atom of that name, made when the server has none yet; XCB_ATOM_NONE when it fails.
xcb_atom_t GetX11Atom(xcb_connection_t* zpConnection, const char* zpName);
