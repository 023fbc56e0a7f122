// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/BatchSummary.h"

#include "local/TextFormat.h"
#include "local/Unicode.h"
#include "ui_BatchSummary.h"

#include <QPushButton>
#include <QStringList>

namespace
{
// Lines name files: no name may widen the window past the screen.
constexpr size_t SUMMARY_LINE_SHOWN_CHARACTERS = 200;
} // namespace

BatchSummary::BatchSummary(QWidget* zpParent)
    : QDialog(zpParent), mpUi(std::make_unique<Ui::BatchSummaryView>())
{
    mpUi->setupUi(this);
    connect(mpUi->closeButton, &QPushButton::clicked, this, &QDialog::close);
}

BatchSummary::~BatchSummary() = default;

void BatchSummary::Show(const std::string& zTitle, const std::string& zHeading,
                        const std::vector<std::string>& zrLines)
{
    // Names as they are, but nothing in them hidden or reordered.
    setWindowTitle(QString::fromStdString(ShownName(ToVisibleName(zTitle))));
    mpUi->heading->setText(QString::fromStdString(ToVisibleText(zHeading)));
    QStringList lLines;
    for (const std::string& lLine : zrLines)
        lLines << QString::fromStdString(
            ElideMiddle(ToVisibleName(lLine), SUMMARY_LINE_SHOWN_CHARACTERS));
    // Plain text: a name holding markup is shown as it is.
    mpUi->items->setPlainText(lLines.join('\n'));
    show();
    raise();
    // Read at once and put away with Esc, as a message is.
    activateWindow();
    mpUi->closeButton->setFocus();
}

std::vector<std::string> BatchSummary::GetLines() const
{
    std::vector<std::string> lLines;
    const QString lText = mpUi->items->toPlainText();
    if (lText.isEmpty())
        return lLines;
    for (const QString& lLine : lText.split('\n'))
        lLines.push_back(lLine.toStdString());
    return lLines;
}
