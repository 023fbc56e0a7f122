// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliPrompt.h"

#include "cli/CliOutput.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "toolkit/LocaleText.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace
{
// Must stay equal to the "Cli" written out in each QT_TRANSLATE_NOOP, since a text is looked up
// under the context it was collected with.
const char* const CLI_CONTEXT = "Cli";
// An answer is a letter or a word: longer lines are not kept whole.
const size_t PROMPT_LINE_LIMIT = 256;

struct sPromptAnswer
{
    char mLetter;
    int32_t mAnswer;
};
// The letters are not translated, so a translation of the choices must keep the same ones in
// brackets. The answers must not be negative, because ReadAnswer uses -1 for none.
const sPromptAnswer PROMPT_ANSWERS[] = {
    {'y', COPY_YES},       {'a', COPY_YES_TO_ALL},     {'n', COPY_NO},
    {'k', COPY_NO_TO_ALL}, {'s', COPY_SKIP_IDENTICAL}, {'q', COPY_CANCEL},
};

std::string Shown(const std::string& zText)
{
    return ToVisibleName(ShownName(zText));
}

// Can be empty. The question texts set it straight after the name, with no space of their own
// between.
std::string Facts(const sFileFacts& zrFacts)
{
    return FormatFileFacts(zrFacts).toStdString();
}

std::string MakeQuestion(const sOverwritePrompt& zrPrompt)
{
    // A folder's question ends here: no facts, and no word about a converted copy.
    if (zrPrompt.mFolder)
        return TranslateNamed(CLI_CONTEXT,
                              QT_TRANSLATE_NOOP("Cli", "The folder '%s' exists already; its files "
                                                       "of the same names will be replaced."),
                              Shown(zrPrompt.mName));
    // When mReplacedName is set, the question names that item, the one that would be lost, instead
    // of the incoming name.
    std::string lText =
        zrPrompt.mReplacedName.empty()
            ? TranslateNamed(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "'%s'%s exists already in %s."),
                             Shown(zrPrompt.mName), Facts(zrPrompt.mExisting),
                             Shown(zrPrompt.mWhere))
            : TranslateNamed(
                  CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "'%s'%s in %s would be replaced."),
                  Shown(zrPrompt.mReplacedName), Facts(zrPrompt.mExisting), Shown(zrPrompt.mWhere));
    const std::string lIncoming = Facts(zrPrompt.mIncoming);
    if (!lIncoming.empty())
        lText += " " +
                 TranslateNamed(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "The new one%s."), lIncoming);
    if (zrPrompt.mConverted)
        lText += " " + TranslateText(CLI_CONTEXT,
                                     QT_TRANSLATE_NOOP("Cli", "It is sent as a converted copy."));
    return lText;
}

// Must offer just what ReadAnswer takes for the same flag.
std::string MakeChoices(bool zSkipIdentical)
{
    return zSkipIdentical
               ? TranslateText(CLI_CONTEXT,
                               QT_TRANSLATE_NOOP("Cli", "Replace it? [y]es, [n]o, [a]ll, [k]eep "
                                                        "all, [s]kip identical ones, [q]uit: "))
               : TranslateText(CLI_CONTEXT, QT_TRANSLATE_NOOP("Cli", "Replace it? [y]es, [n]o, "
                                                                     "[a]ll, [k]eep all, "
                                                                     "[q]uit: "));
}

// The answer a line gives; -1 when it gives none.
int32_t ReadAnswer(const std::string& zLine, bool zSkipIdentical)
{
    // Only the first character after the blanks counts: "  yes" is read as 'y' and gives COPY_YES.
    // A blank line or a capital 'Y' gives -1, and the choices are shown again.
    const size_t lStart = zLine.find_first_not_of(" \t");
    if (lStart == std::string::npos)
        return -1;
    const char lLetter = zLine[lStart];
    // An 's' typed when it was not offered is passed over like an unknown letter.
    for (const sPromptAnswer& lrAnswer : PROMPT_ANSWERS)
        if (lrAnswer.mLetter == lLetter &&
            (zSkipIdentical || lrAnswer.mAnswer != COPY_SKIP_IDENTICAL))
            return lrAnswer.mAnswer;
    return -1;
}

// One line from stdin, read as it comes while the event loop runs; false when stdin ended,
// failed or the program was stopped.
bool ReadLine(std::string& zrLine, const std::function<bool()>& zIsStopped)
{
    zrLine.clear();
    QSocketNotifier lNotifier(STDIN_FILENO, QSocketNotifier::Read);
    bool lEnded = false;
    bool lComplete = false;
    QObject::connect(&lNotifier, &QSocketNotifier::activated,
                     [&]
                     {
                         char lByte = 0;
                         // One byte for each signal: the notifier fires again while input is left,
                         // the read does not wait for more, and bytes after the newline stay in
                         // stdin for the next question.
                         const ssize_t lRead = read(STDIN_FILENO, &lByte, 1);
                         // Zero is the end of input and a negative value an error. A line begun
                         // but not finished by a newline is then given up.
                         if (lRead <= 0)
                             lEnded = true;
                         else if (lByte == '\n')
                             lComplete = true;
                         else if (zrLine.size() < PROMPT_LINE_LIMIT)
                             zrLine += lByte;
                     });
    // Sleeps until an event comes, so a stop is noticed only once something wakes the event loop.
    while (!lEnded && !lComplete && !zIsStopped())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // A stop wins over a line completed at the same moment.
    return lComplete && !zIsStopped();
}
} // namespace

bool CanAskOnTerminal()
{
    // Stdout is not looked at, because questions go to stderr. Output can be piped away and
    // questions still asked.
    return isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1;
}

int32_t AskOverwriteOnTerminal(const sOverwritePrompt& zrPrompt,
                               const std::function<bool()>& zIsStopped)
{
    // The question is written without WriteLine, so the progress line has to be cleared here.
    ClearProgressLine();
    // A doubt means that sameness cannot be told, so skipping identical files is not offered and
    // the doubt is added to the question.
    const bool lSkipIdentical = zrPrompt.mDoubt.empty();
    std::string lQuestion = MakeQuestion(zrPrompt);
    if (!zrPrompt.mDoubt.empty())
        lQuestion += " " + zrPrompt.mDoubt;
    std::fprintf(stderr, "%s\n", lQuestion.c_str());
    // The question is printed once, and only the choices come again after a line that gives no
    // answer.
    for (;;)
    {
        std::fputs(MakeChoices(lSkipIdentical).c_str(), stderr);
        std::fflush(stderr);
        std::string lLine;
        if (!ReadLine(lLine, zIsStopped))
        {
            // The cursor still stands behind the choices, so this lets the next output start on a
            // line of its own.
            std::fputc('\n', stderr);
            return COPY_CANCEL;
        }
        const int32_t lAnswer = ReadAnswer(lLine, lSkipIdentical);
        if (lAnswer >= 0)
            return lAnswer;
    }
}
