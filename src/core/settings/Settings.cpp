#include "settings/Settings.h"

#include "local/AppFolders.h"
#include "local/LocalFiles.h"
#include "settings/ReplacingFile.h"

#include <sys/stat.h>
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

// TinyXML sizes its buffer from a seek to the end: on a folder that gives a length it
// cannot allocate, so only plain files are handed to it.
bool IsPlainFile(FILE* zpFile)
{
    struct stat lInfo;
    return fstat(fileno(zpFile), &lInfo) == 0 && S_ISREG(lInfo.st_mode);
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
    return true;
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

cSettings::cSettings(const std::string& zFilePath) : mConnectionAuto(true), mFilePath(zFilePath) {}

bool cSettings::Load()
{
    FILE* lpFile = OpenLocalFile(mFilePath, "rb");
    if (lpFile == nullptr)
        return false;
    if (!IsPlainFile(lpFile))
    {
        std::fclose(lpFile);
        return false;
    }
    TiXmlDocument lDocument;
    // A file that does not parse changes nothing but is no failure.
    const bool lResult = !lDocument.LoadFile(lpFile) || ReadDocument(lDocument, *this);
    std::fclose(lpFile);
    return lResult;
}

bool cSettings::Save()
{
    TiXmlDocument lDocument;
    BuildDocument(*this, lDocument);
    cReplacingFile lFile(mFilePath);
    if (lFile.GetStream() == nullptr)
        return false;
    return lDocument.SaveFile(lFile.GetStream()) && lFile.Commit();
}
