#pragma once

#include "app/MDIForm1.h"
#include "rates/RateTable.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "support/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

// The base of the tests that start the program's main window: each test runs
// on a data folder of its own (VRN_DATA_DIR, emptied before the test), with
// the program-wide records and the rate table as at a new start, the
// program's end counted in `ends_` instead of ending the test, and every
// message and dialog answered by `dialogs_`.
class ProgramFixture : public QObject
{
protected:
    void startFixture()
    {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        qputenv("VRN_DATA_DIR", dir_.path().toLocal8Bit());
        MainModule::instance().reset();
        RateTable::instance().reset();
        ProgramEnd::reset();
        ends_ = 0;
        ProgramEnd::setHandler([this] { ++ends_; });
        dialogs_ = std::make_unique<ScriptedDialogs>();
    }

    void stopFixture()
    {
        main_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogs_.reset();
        ProgramEnd::reset();
        MainModule::instance().reset();
        RateTable::instance().reset();
    }

    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogs> dialogs_;
    std::unique_ptr<MDIForm1> main_;
    int ends_ = 0;
};
