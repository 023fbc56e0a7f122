// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <memory>

namespace Ui
{
class About;
}

// The program's name, version and licence, and what the substitute device is for.
class AboutController : public QDialog
{
    Q_OBJECT

  public:
    explicit AboutController(QWidget* zpParent = nullptr);
    ~AboutController() override;

  private:
    std::unique_ptr<Ui::About> mpUi;
};
