#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

// For the start-up benchmark (bench/startup.py), which starts VRN and a
// minimal Qt program with this same report: once the main window has been
// painted for the first time, the program writes "first-paint" and the
// monotonic clock in nanoseconds on its standard output and ends. Installed
// on the application when VRN_FIRST_PAINT is set.
class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<QMainWindow *>(static_cast<QWidget *>(watched)->window())) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued: it runs once the whole window is painted and shown.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-paint %lld\n",
                            static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }
};
