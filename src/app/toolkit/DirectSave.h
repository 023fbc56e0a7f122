// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// The drag type of X Direct Save: a drag that carries it offers to save a file wherever the
// drop target names, instead of handing the target data to save itself.
extern const char* const DIRECT_SAVE_TYPE;
// The source's one-byte replies when the target asks for DIRECT_SAVE_TYPE.
constexpr char DIRECT_SAVE_DONE = 'S';
// Nothing saved, and no error: the target may try another type.
constexpr char DIRECT_SAVE_NOT_DONE = 'F';
// Nothing saved; the source has told the user why.
constexpr char DIRECT_SAVE_ERROR = 'E';

// The source side of X Direct Save for one drag. The file name is written on the window that
// owns the drag; at the drop the target writes there the file URL it wants the file saved at,
// and asks for DIRECT_SAVE_TYPE. Outside an X session there is no such window: nothing is
// offered and no answer comes.
class cDirectSaveOffer
{
  public:
    explicit cDirectSaveOffer(std::string zName);
    // Takes the name back from the window.
    ~cDirectSaveOffer();
    cDirectSaveOffer(const cDirectSaveOffer&) = delete;
    cDirectSaveOffer& operator=(const cDirectSaveOffer&) = delete;

    const std::string& GetName() const;
    // Writes the name once a window of this program owns the drag; true when it is written.
    bool Offer();
    // What the target wrote in place of the name: a file URL, or "" when it wrote nothing.
    std::string ReadAnswer() const;

  private:
    std::string mName;
    uint32_t mWindow = 0;
};
