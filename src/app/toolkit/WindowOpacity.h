// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the window system shows a window's opacity: on X only while a compositing manager
// runs (it owns the selection _NET_WM_CM_S<screen>); Wayland has no request for it, and a
// platform without a display shows nothing.
bool CanShowWindowOpacity();
