#include "support/FileHelpers.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

void WriteTestFile(const std::string& zPath, const std::string& zContent)
{
    std::ofstream(zPath, std::ios::binary) << zContent;
}

std::string ReadTestFile(const std::string& zPath)
{
    std::ifstream lFile(zPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(lFile), {});
}

bool PathExists(const std::string& zPath)
{
    struct stat lInfo;
    return lstat(zPath.c_str(), &lInfo) == 0;
}

std::vector<std::string> ListFolder(const std::string& zPath)
{
    std::vector<std::string> lNames;
    DIR* lpDir = opendir(zPath.c_str());
    if (lpDir == nullptr)
        return lNames;
    while (const dirent* lpEntry = readdir(lpDir))
    {
        const std::string lName = lpEntry->d_name;
        if (lName != "." && lName != "..")
            lNames.push_back(lName);
    }
    closedir(lpDir);
    std::sort(lNames.begin(), lNames.end());
    return lNames;
}
