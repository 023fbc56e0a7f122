// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

namespace Ui
{
class BatchSummaryView;
}

// What a finished batch passed over, renamed or converted, one item a line with its reason.
// Not modal: the user reads it while going on; the next batch's summary replaces it.
class BatchSummary : public QDialog
{
    Q_OBJECT

  public:
    explicit BatchSummary(QWidget* zpParent = nullptr);
    ~BatchSummary() override;

    void Show(const std::string& zTitle, const std::string& zHeading,
              const std::vector<std::string>& zrLines);
    // The listed lines, top to bottom.
    std::vector<std::string> GetLines() const;

  private:
    std::unique_ptr<Ui::BatchSummaryView> mpUi;
};
