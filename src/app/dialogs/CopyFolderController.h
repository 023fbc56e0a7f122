// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
namespace Ui
{
class CopyFolder;
}

// Asks whether an existing file or folder is to be replaced. Run with exec(); GetResult is
// one of the COPY_ answers, COPY_CANCEL when the prompt ended without a button.
class CopyFolderController : public QDialog
{
    Q_OBJECT

  public:
    static constexpr int32_t COPY_CANCEL = 0;
    static constexpr int32_t COPY_NO = 1;
    static constexpr int32_t COPY_YES = 2;
    static constexpr int32_t COPY_YES_TO_ALL = 3;
    // Keep this item and every later existing one of the same kind.
    static constexpr int32_t COPY_NO_TO_ALL = 4;
    // Pass over this item and every later one shown to be the same (size and date); replace what
    // differs, and ask about the rest.
    static constexpr int32_t COPY_SKIP_IDENTICAL = 5;

    // What the user can tell one file by: its size (negative when unknown) and its date as
    // shown (empty when there is none).
    struct sFileFacts
    {
        int64_t mSize = -1;
        std::string mDate;
    };
    // A local file as it stands; nothing known when it cannot be examined.
    static sFileFacts GetLocalFacts(const std::string& zPath);
    // A listed device file: a date this can read is shown as local dates are, any other
    // date text as the device gave it.
    static sFileFacts GetDeviceFacts(int64_t zSize, const std::string& zDateText);

    // What one question says.
    struct sPrompt
    {
        bool mFolder = false;
        // The item as the user knows it.
        std::string mName;
        // The device file an upload replaces, when the device names it otherwise ("" when not).
        std::string mReplacedName;
        // The new file reaches the device as a converted copy.
        bool mConverted = false;
        // Why Skip Identical could not decide about the item; such a question does not offer it.
        std::string mDoubt;
        // The folder that holds the existing file, as the user knows it ("~/Recordings",
        // "Device:/Music"); when given, a file's question names it and both files' facts.
        std::string mWhere;
        // The file goes to the device, replacing the device's one; else it comes from it.
        bool mToDevice = false;
        sFileFacts mExisting;
        sFileFacts mIncoming;
    };

    explicit CopyFolderController(QWidget* zpParent = nullptr);
    ~CopyFolderController() override;

    // The folder or the file form of the question, naming the existing item.
    void setText(bool zFolder, std::string zName);
    void setText(const sPrompt& zrPrompt);
    // Asks about one existing item in a prompt centred over zrOver; answers one of COPY_*,
    // COPY_CANCEL without asking once the program is quitting.
    static int32_t Ask(QWidget& zrOver, bool zFolder, const std::string& zName);
    static int32_t Ask(QWidget& zrOver, const sPrompt& zrPrompt);
    int32_t GetResult() const { return mResult; }

  public slots:
    void onYes();
    void onYesToAll();
    void onNo();
    void onNoToAll();
    void onSkipIdentical();
    void onCancel();
    // Escape and the close box answer Cancel.
    void reject() override;

  private:
    void windowDidLoad();
    void SetFileQuestion(const sPrompt& zrPrompt);
    void Answer(int32_t zResult);

    std::unique_ptr<Ui::CopyFolder> mpUi;

  public:
    int32_t mResult = COPY_CANCEL;
    QLabel* mpText1;
    QLabel* mpText2;
};
