// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "local/Translation.h"
#include "local/Unicode.h"
#include "settings/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>

namespace
{
const char* const SETTINGS_FILE_NAME = "/Settings.xml";
const char* const SETTINGS_ROOT = "Quillbox";
const char* const SETTINGS_COMMENT = " Settings ";
const char* const SETTINGS_ELEMENT = "Settings";
const char* const SETTINGS_KEY_CONNECTION_AUTO = "ConnectionAuto";
const char* const SETTINGS_KEY_DEVICE_NAME = "RecentDeviceName";
const char* const SETTINGS_KEY_DEVICE_IP = "RecentDeviceIP";
const char* const SETTINGS_KEY_UPLOAD_PATH = "RecentUploadPath";
const char* const SETTINGS_KEY_DOWNLOAD_PATH = "RecentDownloadPath";
const char* const SETTINGS_VIEW_ELEMENT = "View";
const char* const SETTINGS_KEY_FOLDERS_FIRST = "FoldersFirst";
const char* const SETTINGS_IMPORT_ELEMENT = "Import";
const char* const SETTINGS_KEY_LIBRARY_PATH = "LibraryPath";
const char* const SETTINGS_KEY_REMOVE_IMPORTED = "RemoveImported";
// The file we write is a few hundred bytes, and three folder paths of the longest kind still fit
// well within 16 KiB. The bounds keep a planted file from stalling or crashing every start:
// TinyXML checks each attribute against all before it, and parses nested elements by
// recursion, never deeper than there are element tags, so bounding the tags bounds the nesting.
const size_t SETTINGS_MAX_BYTES = 16 * 1024;
const size_t SETTINGS_MAX_ELEMENTS = 256;
const size_t SETTINGS_PARSE_PADDING = 8;
const char* const SETTINGS_UNREAD_TEXT = QT_TRANSLATE_NOOP(
    "Settings", "the file there could not be read at start, so it was not replaced");
const char* const SETTINGS_UNSAFE_TEXT = QT_TRANSLATE_NOOP(
    "Settings", "the values would not read back as they are, so nothing was written");
const char* const SETTINGS_NOT_OURS_TEXT = QT_TRANSLATE_NOOP(
    "Settings", "something other than a settings file of yours stands there, so it was kept");

bool IsTrueIgnoringCase(const char* zpValue)
{
    const char* lpTrue = "true";
    for (; *zpValue != '\0' && *lpTrue != '\0'; ++zpValue, ++lpTrue)
    {
        const char lChar = (*zpValue >= 'A' && *zpValue <= 'Z') ? *zpValue - 'A' + 'a' : *zpValue;
        if (lChar != *lpTrue)
            return false;
    }
    return *zpValue == '\0' && *lpTrue == '\0';
}

void ReadText(const TiXmlElement& zrElement, const char* zpKey, std::string& zrValue)
{
    const char* lpValue = zrElement.Attribute(zpKey);
    if (lpValue != nullptr)
        zrValue = lpValue;
}

void ReadValues(const TiXmlElement& zrElement, cSettings& zrSettings)
{
    const char* lpAuto = zrElement.Attribute(SETTINGS_KEY_CONNECTION_AUTO);
    if (lpAuto != nullptr)
        zrSettings.mConnectionAuto = IsTrueIgnoringCase(lpAuto);
    ReadText(zrElement, SETTINGS_KEY_DEVICE_NAME, zrSettings.mRecentDeviceName);
    ReadText(zrElement, SETTINGS_KEY_DEVICE_IP, zrSettings.mRecentDeviceIP);
    ReadText(zrElement, SETTINGS_KEY_UPLOAD_PATH, zrSettings.mRecentUploadPath);
    ReadText(zrElement, SETTINGS_KEY_DOWNLOAD_PATH, zrSettings.mRecentDownloadPath);
}

// Answers Load's result for a document TinyXML could parse.
bool ReadDocument(TiXmlDocument& zrDocument, cSettings& zrSettings)
{
    TiXmlElement* lpRoot = TiXmlHandle(&zrDocument).FirstChildElement().ToElement();
    if (lpRoot == nullptr)
        return false;
    TiXmlElement* lpValues = TiXmlHandle(lpRoot).FirstChild(SETTINGS_ELEMENT).ToElement();
    if (lpValues != nullptr)
        ReadValues(*lpValues, zrSettings);
    const TiXmlElement* lpView = TiXmlHandle(lpRoot).FirstChild(SETTINGS_VIEW_ELEMENT).ToElement();
    const char* lpFoldersFirst =
        lpView != nullptr ? lpView->Attribute(SETTINGS_KEY_FOLDERS_FIRST) : nullptr;
    if (lpFoldersFirst != nullptr)
        zrSettings.mFoldersFirst = IsTrueIgnoringCase(lpFoldersFirst);
    const TiXmlElement* lpImport =
        TiXmlHandle(lpRoot).FirstChild(SETTINGS_IMPORT_ELEMENT).ToElement();
    if (lpImport == nullptr)
        return true;
    ReadText(*lpImport, SETTINGS_KEY_LIBRARY_PATH, zrSettings.mLibraryPath);
    const char* lpRemove = lpImport->Attribute(SETTINGS_KEY_REMOVE_IMPORTED);
    if (lpRemove != nullptr)
        zrSettings.mRemoveImported = IsTrueIgnoringCase(lpRemove);
    return true;
}

// Every "<" that could open an element: closing tags, comments and declarations cannot.
size_t CountElementTags(const std::string& zText)
{
    size_t lCount = 0;
    for (size_t lAt = zText.find('<'); lAt != std::string::npos; lAt = zText.find('<', lAt + 1))
    {
        const char lNext = lAt + 1 < zText.size() ? zText[lAt + 1] : '/';
        if (lNext != '/' && lNext != '!' && lNext != '?')
            ++lCount;
    }
    return lCount;
}

bool IsWithinBounds(const std::string& zText)
{
    return zText.size() <= SETTINGS_MAX_BYTES && CountElementTags(zText) <= SETTINGS_MAX_ELEMENTS;
}

// Load's answer for the text of a file: TinyXML reads it just as it reads a file (line breaks
// and all), and a text that does not parse changes nothing but is no failure.
bool ReadSettingsText(std::string zText, cSettings& zrSettings)
{
    // TinyXML steps up to three bytes past the end of a text that ends inside a multi-byte
    // character or a comment, and reads on from there: the zero bytes stop it inside our text.
    zText.append(SETTINGS_PARSE_PADDING, '\0');
    FILE* lpText = fmemopen(zText.data(), zText.size(), "rb");
    if (lpText == nullptr)
        return true;
    TiXmlDocument lDocument;
    const bool lParsed = lDocument.LoadFile(lpText);
    std::fclose(lpText);
    return !lParsed || ReadDocument(lDocument, zrSettings);
}

void BuildDocument(const cSettings& zrSettings, TiXmlDocument& zrDocument)
{
    zrDocument.LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
    TiXmlElement* lpRoot = new TiXmlElement(SETTINGS_ROOT);
    zrDocument.LinkEndChild(lpRoot);
    lpRoot->LinkEndChild(new TiXmlComment(SETTINGS_COMMENT));
    TiXmlElement* lpValues = new TiXmlElement(SETTINGS_ELEMENT);
    lpRoot->LinkEndChild(lpValues);
    lpValues->SetAttribute(SETTINGS_KEY_CONNECTION_AUTO,
                           zrSettings.mConnectionAuto ? "true" : "false");
    lpValues->SetAttribute(SETTINGS_KEY_DEVICE_NAME, zrSettings.mRecentDeviceName);
    lpValues->SetAttribute(SETTINGS_KEY_DEVICE_IP, zrSettings.mRecentDeviceIP);
    lpValues->SetAttribute(SETTINGS_KEY_UPLOAD_PATH, zrSettings.mRecentUploadPath);
    lpValues->SetAttribute(SETTINGS_KEY_DOWNLOAD_PATH, zrSettings.mRecentDownloadPath);
    if (!zrSettings.mFoldersFirst)
    {
        TiXmlElement* lpView = new TiXmlElement(SETTINGS_VIEW_ELEMENT);
        lpRoot->LinkEndChild(lpView);
        lpView->SetAttribute(SETTINGS_KEY_FOLDERS_FIRST, "false");
    }
    if (zrSettings.mLibraryPath.empty() && !zrSettings.mRemoveImported)
        return;
    TiXmlElement* lpImport = new TiXmlElement(SETTINGS_IMPORT_ELEMENT);
    lpRoot->LinkEndChild(lpImport);
    if (!zrSettings.mLibraryPath.empty())
        lpImport->SetAttribute(SETTINGS_KEY_LIBRARY_PATH, zrSettings.mLibraryPath);
    if (zrSettings.mRemoveImported)
        lpImport->SetAttribute(SETTINGS_KEY_REMOVE_IMPORTED, "true");
}

// The text TinyXML's printer makes of the document, as SaveFile would write it.
bool PrintDocument(const TiXmlDocument& zrDocument, std::string& zrText)
{
    char* lpBuffer = nullptr;
    size_t lSize = 0;
    FILE* lpText = open_memstream(&lpBuffer, &lSize);
    if (lpText == nullptr)
        return false;
    const bool lPrinted = zrDocument.SaveFile(lpText);
    const bool lClosed = std::fclose(lpText) == 0;
    if (lPrinted && lClosed)
        zrText.assign(lpBuffer, lSize);
    std::free(lpBuffer);
    return lPrinted && lClosed;
}

void CopySafeValues(const cSettings& zrFrom, cSettings& zrTo)
{
    zrTo.mConnectionAuto = zrFrom.mConnectionAuto;
    zrTo.mFoldersFirst = zrFrom.mFoldersFirst;
    zrTo.mRecentDeviceName = ToXmlSafeText(zrFrom.mRecentDeviceName);
    zrTo.mRecentDeviceIP = ToXmlSafeText(zrFrom.mRecentDeviceIP);
    zrTo.mRecentUploadPath = ToXmlSafeText(zrFrom.mRecentUploadPath);
    zrTo.mRecentDownloadPath = ToXmlSafeText(zrFrom.mRecentDownloadPath);
    zrTo.mLibraryPath = ToXmlSafeText(zrFrom.mLibraryPath);
    zrTo.mRemoveImported = zrFrom.mRemoveImported;
}

bool HoldSameValues(const cSettings& zrA, const cSettings& zrB)
{
    return zrA.mConnectionAuto == zrB.mConnectionAuto && zrA.mFoldersFirst == zrB.mFoldersFirst &&
           zrA.mRecentDeviceName == zrB.mRecentDeviceName &&
           zrA.mRecentDeviceIP == zrB.mRecentDeviceIP &&
           zrA.mRecentUploadPath == zrB.mRecentUploadPath &&
           zrA.mRecentDownloadPath == zrB.mRecentDownloadPath &&
           zrA.mLibraryPath == zrB.mLibraryPath && zrA.mRemoveImported == zrB.mRemoveImported;
}

// The file's text for the values, made safe for XML; empty when the next Load would not read
// back exactly those values.
std::string MakeSettingsText(const cSettings& zrSettings)
{
    cSettings lSafe("");
    CopySafeValues(zrSettings, lSafe);
    TiXmlDocument lDocument;
    BuildDocument(lSafe, lDocument);
    std::string lText;
    // Starting the other way round, a text that reads nothing back cannot pass.
    cSettings lReadBack("");
    lReadBack.mConnectionAuto = !lSafe.mConnectionAuto;
    // No element stands for the default: a reader starts from it.
    lReadBack.mFoldersFirst = true;
    if (!PrintDocument(lDocument, lText) || !IsWithinBounds(lText) ||
        !ReadSettingsText(lText, lReadBack) || !HoldSameValues(lSafe, lReadBack))
        return "";
    return lText;
}
} // namespace

cSettings& cSettings::Get()
{
    // Made on first use and kept to the end of the process.
    static cSettings* spSettings = nullptr;
    if (spSettings == nullptr)
    {
        spSettings = new cSettings(GetAppDocumentsFolder() + SETTINGS_FILE_NAME);
        spSettings->Load();
    }
    return *spSettings;
}

const cSettings& cSettings::GetSaved()
{
    static cSettings* spSaved = nullptr;
    if (spSaved == nullptr)
    {
        spSaved = new cSettings(FindAppDocumentsFolder() + SETTINGS_FILE_NAME);
        spSaved->Load();
    }
    return *spSaved;
}

cSettings::cSettings(const std::string& zFilePath)
    : mConnectionAuto(true), mFoldersFirst(true), mRemoveImported(false), mFilePath(zFilePath),
      mFileUnread(false)
{
}

bool cSettings::Load()
{
    std::string lText;
    const eOwnFile lFound = ReadOwnFile(mFilePath, SETTINGS_MAX_BYTES, lText);
    // What stands there but could not be read is not ours to overwrite at the end.
    mFileUnread =
        lFound == OWN_FILE_OTHER || (lFound == OWN_FILE_REGULAR && !IsWithinBounds(lText));
    if (lFound != OWN_FILE_REGULAR || mFileUnread)
        return false;
    return ReadSettingsText(lText, *this);
}

bool cSettings::Save()
{
    mSaveFailure.clear();
    std::string lReason;
    const std::string lText = mFileUnread ? "" : MakeSettingsText(*this);
    if (mFileUnread)
        lReason = TranslateText("Settings", SETTINGS_UNREAD_TEXT);
    else if (lText.empty())
        lReason = TranslateText("Settings", SETTINGS_UNSAFE_TEXT);
    else
    {
        cReplacingFile lFile(mFilePath);
        FILE* lpStream = lFile.GetStream();
        int lError = 0;
        if (lpStream == nullptr)
            lError = lFile.GetError();
        else if (std::fwrite(lText.data(), 1, lText.size(), lpStream) != lText.size())
            lError = errno;
        else if (lFile.Commit())
            return true;
        else
            lError = lFile.GetError();
        lReason =
            lError != 0 ? std::strerror(lError) : TranslateText("Settings", SETTINGS_NOT_OURS_TEXT);
    }
    mSaveFailure = mFilePath + " - " + lReason;
    return false;
}
