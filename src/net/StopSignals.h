// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a call on the event loop: the handler only writes a byte to
// a pipe, and the loop reads it and calls the stop action there.
class cStopSignals : public QObject
{
    Q_OBJECT

  public:
    explicit cStopSignals(std::function<void()> zOnStop, QObject* zpParent = nullptr);
    ~cStopSignals() override;

    // False when the pipe or the handlers cannot be set up.
    bool Install();

  private:
    void OnSignal();

    std::function<void()> mOnStop;
    QSocketNotifier* mpNotifier = nullptr;
};
