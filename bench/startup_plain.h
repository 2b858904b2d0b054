#pragma once

// The windows of the plain program (bench/startup_plain.cpp), whose building
// code startup_plain_gen writes from VRN's windows at start.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

// A picture of the program's resources, by its prepared name ("logo-316x316").
QPixmap picture(const char *name);

void buildMenus(QMenuBar *bar);
void buildToolbar(QFrame *panel);
QWidget *buildForm51();
QWidget *buildTaeg();
