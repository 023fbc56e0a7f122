// SPDX-License-Identifier: GPL-3.0-or-later
// The real program started in a German or a French session on a display of its own: it
// reads its language from LANG (and LANGUAGE), says which file it took, and the main window
// answers the translated mnemonic of its Connect button with the translated dialog.
#include "support/CaseNames.h"
#include "support/DisplaySession.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
const int PROGRAM_WAIT_MS = 15000;
// A key that met the window still starting is pressed again, this many times.
const int KEY_TRIES = 20;
const int KEY_WAIT_MS = 1000;

struct sSession
{
    const char* mpName;
    // LANG, and LANGUAGE ("" leaves LANG alone to choose).
    const char* mpLang;
    const char* mpLanguageList;
    // The file the program says it took.
    const char* mpFile;
    // The Connect button's mnemonic in that language, and the title of the dialog it opens
    // (xdotool meets a letter beyond ASCII as bytes of its own: ".*" stands for it).
    const char* mpConnectKey;
    const char* mpDialogTitle;
};

const sSession LANGUAGE_SESSIONS[] = {
    {"German", "de_DE.UTF-8", "de", "quillbox_de.qm", "alt+v", "^Mit Ger.*t verbinden$"},
    {"French", "fr_FR.UTF-8", "", "quillbox_fr.qm", "alt+c", "^Connexion .* un appareil$"},
};

class QuillboxInALanguage : public ::testing::TestWithParam<sSession>
{
  protected:
    void SetUp() override
    {
        if (!cDisplaySession::HasTools({"Xvfb", "xdotool"}))
            GTEST_SKIP() << "needs Xvfb and xdotool (./run deps)";
        // The program hears devices of no other test run.
        cDisplaySession::UseOwnNetwork();
        const std::string lHome = MakeScratchFolder("language-home");
        setenv("HOME", lHome.c_str(), 1);
        setenv("XDG_DOCUMENTS_DIR", (lHome + "/Documents").c_str(), 1);
        // The session's language, and nothing of the runner's own.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", GetParam().mpLang, 1);
        setenv("LANGUAGE", GetParam().mpLanguageList, 1);
        setenv("QT_LOGGING_RULES", "quillbox.diagnostics=true", 1);
        ASSERT_TRUE(mSession.Start());
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    // The mnemonic in the main window until the dialog shows: its window, or "".
    static std::string OpenTheConnectDialog()
    {
        for (int lTry = 0; lTry < KEY_TRIES; ++lTry)
        {
            if (!cDisplaySession::RunToolUntilDone({"search", "--onlyvisible", "--name",
                                                    "^Quillbox$", "windowfocus", "--sync", "%1"}) ||
                !cDisplaySession::RunTool({"key", GetParam().mpConnectKey}))
                return "";
            const std::string lDialog =
                cDisplaySession::FindWindow(GetParam().mpDialogTitle, KEY_WAIT_MS);
            if (!lDialog.empty())
                return lDialog;
        }
        return "";
    }

    cDisplaySession mSession;
};

TEST_P(QuillboxInALanguage, TheWindowAnswersInTheSessionsLanguage)
{
    const pid_t lProgram = mSession.Run({QUILLBOX_PROGRAM_PATH});
    ASSERT_NE(lProgram, 0);
    std::string lSeen;
    EXPECT_TRUE(mSession.WaitForText(lProgram, GetParam().mpFile, lSeen, PROGRAM_WAIT_MS)) << lSeen;
    ASSERT_NE(cDisplaySession::FindWindow("^Quillbox$"), "");
    EXPECT_NE(OpenTheConnectDialog(), "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, QuillboxInALanguage, ::testing::ValuesIn(LANGUAGE_SESSIONS),
                         cCaseNameFrom<&sSession::mpName>());
} // namespace
