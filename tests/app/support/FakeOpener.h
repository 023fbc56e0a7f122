// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A desktop opener (xdg-open) of the test's own, first on PATH while this lives: it notes
// every address it is given and ends with zExitCode. 3 with "no method available" is what
// xdg-open answers on a desktop where no program takes a page.
class cFakeOpener
{
  public:
    explicit cFakeOpener(int zExitCode);
    ~cFakeOpener();
    cFakeOpener(const cFakeOpener&) = delete;
    cFakeOpener& operator=(const cFakeOpener&) = delete;

    // The addresses it was given, in order.
    std::vector<std::string> GetOpened() const;

  private:
    std::string mFolder;
    std::string mOldPath;
};
