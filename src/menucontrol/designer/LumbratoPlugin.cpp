/*
 * Describes the Lumbrato widget to Qt Designer: the name, group, tooltip, icon and header under
 * which it is listed, and the default form XML used when it is dropped on a form. createWidget
 * builds each instance, and the widget takes no children.
 */
#include "LumbratoPlugin.h"

#include "LumbraPictures.h"
#include "Lumbrato.h"

#include <QIcon>

LumbratoPlugin::LumbratoPlugin(QObject *parent) : QObject(parent) {}

QString LumbratoPlugin::name() const
{
    return QStringLiteral("Lumbrato");
}

QString LumbratoPlugin::group() const
{
    return QStringLiteral("Lumbra");
}

QString LumbratoPlugin::toolTip() const
{
    return QStringLiteral("Lumbrato");
}

QString LumbratoPlugin::whatsThis() const
{
    return QStringLiteral("Menu verticale a gruppi con icone scorrevoli.");
}

QString LumbratoPlugin::includeFile() const
{
    return QStringLiteral("Lumbrato.h");
}

QIcon LumbratoPlugin::icon() const
{
    return QIcon(LumbraPictures::controlIcon());
}

bool LumbratoPlugin::isContainer() const
{
    return false;
}

QWidget *LumbratoPlugin::createWidget(QWidget *parent)
{
    return new Lumbrato(parent);
}

bool LumbratoPlugin::isInitialized() const
{
    return m_initialized;
}

// The form editor is not used; the flag only records that Designer has made this call.
void LumbratoPlugin::initialize(QDesignerFormEditorInterface *)
{
    m_initialized = true;
}

// The widget starts at 120 by 300 pixels, under the name Lumbrato1, which is also the name the
// host gives its control.
QString LumbratoPlugin::domXml() const
{
    return QStringLiteral(
        "<ui language=\"c++\">\n"
        " <widget class=\"Lumbrato\" name=\"Lumbrato1\">\n"
        "  <property name=\"geometry\">\n"
        "   <rect><x>0</x><y>0</y><width>120</width><height>300</height></rect>\n"
        "  </property>\n"
        " </widget>\n"
        "</ui>\n");
}
