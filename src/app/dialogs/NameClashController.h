// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/BatchQuestions.h"

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class QTreeWidget;
namespace Ui
{
class NameClash;
}

// Shows the files of an upload that would reach the device under one name, each replacing
// the one before it, and asks whether the later ones get names of their own.
class NameClashController : public QDialog
{
    Q_OBJECT

  public:
    using sClashRow = ::sClashRow;

    explicit NameClashController(QWidget* zpParent = nullptr);
    ~NameClashController() override;

    void SetClashes(const std::vector<sClashRow>& zrRows);
    // True when the user chose distinct names, false when the upload is to be cancelled
    // (also without an answer, and once the program is quitting).
    static bool Ask(QWidget& zrOver, const std::vector<sClashRow>& zrRows);
    bool GetGivesDistinctNames() const { return mGivesDistinctNames; }

  public slots:
    void onDistinctNames();
    void onCancel();

  private:
    void FitNames();

    std::unique_ptr<Ui::NameClash> mpUi;
    bool mGivesDistinctNames = false;

  public:
    QTreeWidget* mpClashes;
};
