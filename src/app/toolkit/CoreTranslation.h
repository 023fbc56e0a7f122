// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sends the core's texts through the application's translators, as the app's own texts are,
// and has its sizes written as the user's locale writes them.
void InstallCoreTranslation();
