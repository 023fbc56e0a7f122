// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>

class QEvent;

// Gives every window of the program the X window class zName (both its parts), before the
// window is first shown: the toolkit names the class after the program file otherwise, and
// docks match a window to its desktop entry by the class. Outside X it does nothing.
class cWindowClass : public QObject
{
  public:
    explicit cWindowClass(const char* zpName, QObject* zpParent = nullptr);

  protected:
    bool eventFilter(QObject* zpObject, QEvent* zpEvent) override;

  private:
    // The property's value: the instance part and the class part, each ended by a zero.
    QByteArray mValue;
};
