// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include "local/Translation.h"
#include "local/Unicode.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace
{
// WriteJson puts this into each object it writes.
const int CLI_JSON_SCHEMA = 1;
const char* const CLI_PROGRAM_PREFIX = "quillbox-cli: ";

// True while a progress line stands on stderr with no newline after it. DrawProgressLine sets it
// and ClearProgressLine resets it. It is shared by the whole program because PrintProblem can be
// called without any cCliOutput.
bool gProgressLineShown = false;

// Reads the bytes as UTF-8.
QString FromDevice(const std::string& zText)
{
    return QString::fromStdString(zText);
}

void WriteLine(FILE* zpStream, const std::string& zLine)
{
    // Both streams may be the same screen.
    ClearProgressLine();
    // Written by length, so a zero byte inside the text does not cut the line short. The flush
    // below hands each line on at once, even into a pipe, and keeps stdout and stderr in step when
    // both go to one place.
    std::fwrite(zLine.data(), 1, zLine.size(), zpStream);
    std::fputc('\n', zpStream);
    std::fflush(zpStream);
}

// Takes the object by value because two keys are added to it. A caller's own "schema" or "type"
// would be overwritten. The compact form escapes line breaks inside strings, so one object stays
// on one line. QJsonObject sorts its keys, so they do not come out in the order written here.
void WriteJson(const char* zpType, QJsonObject zObject)
{
    zObject.insert(QStringLiteral("schema"), CLI_JSON_SCHEMA);
    zObject.insert(QStringLiteral("type"), QString::fromLatin1(zpType));
    WriteLine(stdout, QJsonDocument(zObject).toJson(QJsonDocument::Compact).toStdString());
}

// Names the good outcomes, so a new outcome word counts as a problem until it is added here. The
// comparison is exact, capitals included.
bool IsProblemOutcome(const std::string& zOutcome)
{
    return zOutcome != "done" && zOutcome != "skipped" && zOutcome != "renamed" &&
           zOutcome != "converted" && zOutcome != "removed" && zOutcome != "kept";
}
} // namespace

void PrintProblem(const std::string& zText)
{
    // The prefix is added after the text was made visible.
    WriteLine(stderr, CLI_PROGRAM_PREFIX + ToVisibleText(zText));
}

// Prints the text as given: the caller must have made it visible and short enough for one terminal
// row, as cCliProgress::MakeLine does.
void DrawProgressLine(const std::string& zText)
{
    // Carriage return, the text, and the rest of the old line erased.
    std::fprintf(stderr, "\r%s\x1b[K", zText.c_str());
    std::fflush(stderr);
    gProgressLineShown = true;
}

void ClearProgressLine()
{
    // Without this check the escape codes would end up in a stderr that was sent to a file, before
    // every line printed.
    if (!gProgressLineShown)
        return;
    std::fputs("\r\x1b[K", stderr);
    gProgressLineShown = false;
}

void cCliOutput::Device(const std::string& zName, const std::string& zAddress, uint16_t zPort,
                        const std::string& zVersion)
{
    if (mJson)
    {
        // All four keys are present in each object. The line for people has three fields instead,
        // as address and port are joined by a colon.
        WriteJson("device", {{QStringLiteral("name"), FromDevice(zName)},
                             {QStringLiteral("address"), QString::fromStdString(zAddress)},
                             {QStringLiteral("port"), zPort},
                             {QStringLiteral("version"), FromDevice(zVersion)}});
        return;
    }
    WriteLine(stdout, ToVisibleName(zName) + "\t" + zAddress + ":" + std::to_string(zPort) + "\t" +
                          ToVisibleName(zVersion));
}

void cCliOutput::Entry(const sCliEntry& zrEntry, bool zLong)
{
    if (mJson)
    {
        // The casts to qint64 here and below pick one QJsonValue constructor. Where int64_t is a
        // long, the bare value would fit several and not compile.
        WriteJson("entry", {{QStringLiteral("path"), FromDevice(zrEntry.mPath)},
                            {QStringLiteral("kind"),
                             zrEntry.mFolder ? QStringLiteral("folder") : QStringLiteral("file")},
                            {QStringLiteral("size"), static_cast<qint64>(zrEntry.mSize)},
                            {QStringLiteral("date"), FromDevice(zrEntry.mDate)}});
        return;
    }
    // The slash marks a folder in the short form too, where no "d" field is printed: "docs"
    // becomes "docs/".
    const std::string lName = ToVisibleName(zrEntry.mPath) + (zrEntry.mFolder ? "/" : "");
    if (!zLong)
    {
        WriteLine(stdout, lName);
        return;
    }
    WriteLine(stdout, std::string(zrEntry.mFolder ? "d" : "-") + "\t" +
                          std::to_string(zrEntry.mSize) + "\t" + ToVisibleName(zrEntry.mDate) +
                          "\t" + lName);
}

void cCliOutput::TreeSize(const std::string& zPath, int64_t zBytes, int64_t zFiles)
{
    if (mJson)
    {
        // Has the same type as a listing's entry, but carries "files" where that one carries
        // "date".
        WriteJson("entry", {{QStringLiteral("path"), FromDevice(zPath)},
                            {QStringLiteral("kind"), QStringLiteral("folder")},
                            {QStringLiteral("size"), static_cast<qint64>(zBytes)},
                            {QStringLiteral("files"), static_cast<qint64>(zFiles)}});
        return;
    }
    WriteLine(stdout,
              std::to_string(zBytes) + "\t" + std::to_string(zFiles) + "\t" + ToVisibleName(zPath));
}

void cCliOutput::Plan(const std::string& zAction, const std::string& zPath,
                      const std::string& zDetail)
{
    if (mJson)
    {
        WriteJson("plan", {{QStringLiteral("action"), QString::fromStdString(zAction)},
                           {QStringLiteral("path"), FromDevice(zPath)},
                           {QStringLiteral("detail"), FromDevice(zDetail)}});
        return;
    }
    std::string lLine = zAction + "\t" + ToVisibleName(zPath);
    // The line has two fields without a detail and three with one, while the JSON object has the
    // key even when it is empty.
    if (!zDetail.empty())
        lLine += "\t" + ToVisibleText(zDetail);
    WriteLine(stdout, lLine);
}

void cCliOutput::Item(const std::string& zAction, const std::string& zPath,
                      const std::string& zOutcome, const std::string& zReason)
{
    // Does not return here, because a problem must reach stderr as well: "failed" with --json
    // gives an object on stdout and a line on stderr, "skipped" gives the object alone.
    if (mJson)
        WriteJson("item", {{QStringLiteral("action"), QString::fromStdString(zAction)},
                           {QStringLiteral("path"), FromDevice(zPath)},
                           {QStringLiteral("outcome"), QString::fromStdString(zOutcome)},
                           {QStringLiteral("reason"), FromDevice(zReason)}});
    const bool lProblem = IsProblemOutcome(zOutcome);
    // What was done is told, for people, by the command's status line.
    if ((mJson || zOutcome == "done") && !lProblem)
        return;
    if (!lProblem && mQuiet)
        return;
    // A reason takes the place of the path, so it has to name the item itself if people are to
    // know which one is meant.
    const std::string lText = zReason.empty() ? zPath : zReason;
    if (lProblem)
        PrintProblem(lText);
    else
        WriteLine(stdout, ToVisibleText(lText));
}

void cCliOutput::Note(const std::string& zLine)
{
    if (!mJson && !mQuiet)
        WriteLine(stdout, ToVisibleText(zLine));
}

void cCliOutput::Summary(const sCliSummary& zrSummary, int zExit)
{
    if (!mJson)
        return;
    WriteJson("summary", {{QStringLiteral("done"), static_cast<qint64>(zrSummary.mDone)},
                          {QStringLiteral("failed"), static_cast<qint64>(zrSummary.mFailed)},
                          {QStringLiteral("refused"), static_cast<qint64>(zrSummary.mRefused)},
                          {QStringLiteral("skipped"), static_cast<qint64>(zrSummary.mSkipped)},
                          {QStringLiteral("bytes"), static_cast<qint64>(zrSummary.mBytes)},
                          {QStringLiteral("exit"), zExit}});
}

void cCliOutput::Error(const std::string& zText)
{
    // The object goes out first, then the line for people. Neither depends on --quiet.
    if (mJson)
        WriteJson("error", {{QStringLiteral("text"), FromDevice(zText)}});
    PrintProblem(zText);
}

void cCliOutput::Progress(const std::string& zStep, const std::string& zCount, uint64_t zBytesDone,
                          uint64_t zBytesTotal)
{
    // Does not look at mJson: the caller must ask IsJson first, as cCliProgress::Show does, or
    // JSON lands among the lines for people.
    WriteJson("progress", {{QStringLiteral("step"), FromDevice(zStep)},
                           {QStringLiteral("text"), FromDevice(zCount)},
                           {QStringLiteral("bytes"), static_cast<qint64>(zBytesDone)},
                           {QStringLiteral("total"), static_cast<qint64>(zBytesTotal)}});
}
