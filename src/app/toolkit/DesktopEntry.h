// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The name of the program's desktop entry, without ".desktop": its icon, its windows' class
// and its Wayland app id carry it too, so docks and launchers match the windows to the entry.
inline constexpr char DESKTOP_ENTRY_NAME[] = "io.github.quillbox.Quillbox";
