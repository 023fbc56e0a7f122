// SPDX-License-Identifier: GPL-3.0-or-later
// Sizes and dates in one form wherever they are shown: the core's sizes are the toolkit's,
// digit for digit, and the program's locale decides digits, units and dates.
#include "toolkit/LocaleText.h"

#include "engine/TransferRate.h"
#include "local/TextFormat.h"
#include "local/Translation.h"
#include "toolkit/CoreTranslation.h"

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
// Sets the program's locale for a test, and puts everything back after it.
class cLocaleScope
{
  public:
    explicit cLocaleScope(const QLocale& zrLocale) : mOld(QLocale())
    {
        QLocale::setDefault(zrLocale);
        InstallCoreTranslation();
    }
    ~cLocaleScope()
    {
        SetTextTranslator(nullptr);
        SetSizeFormatter(nullptr);
        QLocale::setDefault(mOld);
    }
    cLocaleScope(const cLocaleScope&) = delete;
    cLocaleScope& operator=(const cLocaleScope&) = delete;

  private:
    QLocale mOld;
};

// The core writes sizes without the toolkit, as the toolkit writes them for the C locale:
// the unit boundaries, the rounding of halves and of values just short of the next unit.
TEST(LocaleTextTest, CoreSizesAreTheToolkitsSiSizes)
{
    const int64_t SIZES[] = {0,
                             1,
                             999,
                             1000,
                             1023,
                             1049,
                             1050,
                             1250,
                             1450,
                             1500,
                             2048,
                             999949,
                             999950,
                             1000000,
                             1048576,
                             20000000,
                             268435456,
                             1073741824,
                             4294967295,
                             999999999999,
                             1000000000000,
                             std::numeric_limits<int64_t>::max(),
                             -1,
                             -1250};
    for (const int64_t lSize : SIZES)
    {
        SCOPED_TRACE(lSize);
        EXPECT_EQ(
            FormatFileSize(lSize),
            QLocale::c().formattedDataSize(lSize, 1, QLocale::DataSizeSIFormat).toStdString());
    }
    EXPECT_EQ(FormatFileSize(20000000), "20.0 MB");
    EXPECT_EQ(FormatFileSize(999), "999 bytes");
    EXPECT_EQ(cTransferRate::FormatRate(2.5e6), "2.5 MB/s");
}

// Once the program has set its locale, every size and rate is written in its digits and
// unit names, the core's texts among them; dates in its short form.
TEST(LocaleTextTest, TheProgramsLocaleWritesSizesRatesAndDates)
{
    const cLocaleScope lGerman(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatFileSize(20000000), "20,0 MB");
    EXPECT_EQ(FormatFileSize(12), "12 Bytes");
    EXPECT_EQ(cTransferRate::FormatRate(2.5e6), "2,5 MB/s");
    const int64_t lSeconds = QDateTime(QDate(2026, 12, 18), QTime(18, 34)).toSecsSinceEpoch();
    EXPECT_EQ(FormatShortDateTime(lSeconds), "18.12.26 18:34");
    EXPECT_EQ(ShowDeviceDate("2026-12-18 18:34:00"), "18.12.26 18:34");
    // A text that does not read as a date is shown as the device sent it.
    EXPECT_EQ(ShowDeviceDate("last Tuesday"), "last Tuesday");
    EXPECT_EQ(ShowDeviceDate(""), "");
}

// The C locale has no date form of its own: dates are written year first.
TEST(LocaleTextTest, TheCLocaleWritesDatesYearFirst)
{
    const cLocaleScope lPlain(QLocale::c());
    const int64_t lSeconds = QDateTime(QDate(2026, 12, 18), QTime(9, 5)).toSecsSinceEpoch();
    EXPECT_EQ(FormatShortDateTime(lSeconds), "2026-12-18 09:05");
    EXPECT_EQ(ShowDeviceDate("2026/12/18 09:05"), "2026-12-18 09:05");
}
} // namespace
