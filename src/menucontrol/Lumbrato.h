#pragma once

#include "PictureBox.h"
#include "lumbra_export.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class Menus;
class PropertyBag;
class QNetworkAccessManager;
class QNetworkReply;

// The vertical menu control: a column of menu groups, each a header button
// with a scrollable column of icon items. The menu is drawn off screen on
// picMenu, from an image cache on picCache, and shown on paint.
class LUMBRA_EXPORT Lumbrato : public QWidget {
    Q_OBJECT
    // The help text of each public member, under the member's name, for
    // hosts that show it beside the property or method.
    Q_CLASSINFO("MenuMax", "Numero massimo di menu nel controllo.")
    Q_CLASSINFO("MenuCorrente", "Il menu selezionato correntemente.")
    Q_CLASSINFO("MenuAvvio", "Rappresenta il primo menu visualizzato all'avvio del controllo.")
    Q_CLASSINFO("MenuNome", "Nome del menu selezionato.")
    Q_CLASSINFO("SottoMenuNome", "Nome del sottomenu selezionato correntemente.")
    Q_CLASSINFO("SottoMenuIcona",
                "Icona associata alla voce di sotto menu selezionata correntemente.")
    Q_CLASSINFO("SottoMenuPictureURL", "PictureURL del sottomenu selezionato correntemente.")
    Q_CLASSINFO("SottoMenuChiave", "Chiave del sotto menu.")
    Q_CLASSINFO("SottoMenuTag", "Dati aggiuntivi del sottomenu selezionato correntemente.")
    Q_CLASSINFO("SottoMenuMax", "Numero massimo di sottomenu del menu attualmente selezionato.")
    Q_CLASSINFO("SottoMenuCorrente", "SottoMenu selezionato correntemente.")
    Q_CLASSINFO("WhatsThisHelpID",
                "Restituisce o imposta il numero di contesto associato ad un oggetto.")
    Q_CLASSINFO("ToolTipText",
                "Restituisce o imposta il testo visualizzato quando il mouse viene posizionato "
                "per un breve intervallo di tempo sul controllo.")
    Q_CLASSINFO("Refresh", "Forza il completamento del ridisegno dell'oggetto.")
    Q_CLASSINFO("Enabled",
                "Restituisce o imposta un valore che determina se un oggetto è in grado di "
                "rispondere agli eventi generati dall'utente.")
    Q_CLASSINFO("ClipControls",
                "Determina se i metodi grafici per gli eventi Paint ridisegnano un intero oggetto "
                "o le aree appena esposte.")
    Q_CLASSINFO("AboutBox", "Informazioni sul controllo")
    Q_CLASSINFO("MousePointer",
                "Restituisce o imposta il tipo di puntatore del mouse visualizzato quando il "
                "puntatore si trova su una parte specifica di un oggetto.")
    Q_PROPERTY(int MenuMax READ MenuMax WRITE setMenuMax)
    Q_PROPERTY(int MenuCorrente READ MenuCorrente WRITE setMenuCorrente)
    Q_PROPERTY(int MenuAvvio READ MenuAvvio WRITE setMenuAvvio)
    Q_PROPERTY(QString MenuNome READ MenuNome WRITE setMenuNome)
    Q_PROPERTY(QString SottoMenuNome READ SottoMenuNome WRITE setSottoMenuNome STORED false)
    Q_PROPERTY(QPixmap SottoMenuIcona READ SottoMenuIcona WRITE setSottoMenuIcona STORED false)
    Q_PROPERTY(QString SottoMenuPictureURL READ SottoMenuPictureURL WRITE setSottoMenuPictureURL STORED false)
    Q_PROPERTY(QString SottoMenuChiave READ SottoMenuChiave WRITE setSottoMenuChiave STORED false)
    Q_PROPERTY(QString SottoMenuTag READ SottoMenuTag WRITE setSottoMenuTag STORED false)
    Q_PROPERTY(int SottoMenuMax READ SottoMenuMax WRITE setSottoMenuMax)
    Q_PROPERTY(int SottoMenuCorrente READ SottoMenuCorrente WRITE setSottoMenuCorrente)
    Q_PROPERTY(int WhatsThisHelpID READ WhatsThisHelpID WRITE setWhatsThisHelpID)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabledProperty)
    Q_PROPERTY(bool ClipControls READ ClipControls WRITE setClipControls)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)

public:
    // A new control, initialised as a designer's new control is
    // (InitProperties): one group Menu1 with one item.
    explicit Lumbrato(QWidget *parent = nullptr);
    ~Lumbrato() override;

    int MenuMax() const { return m_MenuMax; }
    void setMenuMax(int v);
    int MenuCorrente() const { return m_MenuCorrente; }
    void setMenuCorrente(int v);
    int MenuAvvio() const { return m_MenuAvvio; }
    void setMenuAvvio(int v);
    QString MenuNome() const { return m_MenuNome; }
    void setMenuNome(const QString &s);
    QString SottoMenuNome() const;
    void setSottoMenuNome(const QString &s);
    QPixmap SottoMenuIcona() const;
    void setSottoMenuIcona(const QPixmap &pic);
    QString SottoMenuPictureURL() const;
    void setSottoMenuPictureURL(const QString &s);
    QString SottoMenuChiave() const;
    void setSottoMenuChiave(const QString &s);
    QString SottoMenuTag() const;
    void setSottoMenuTag(const QString &s);
    int SottoMenuMax() const { return m_SottoMenuMax; }
    void setSottoMenuMax(int v);
    int SottoMenuCorrente() const { return m_SottoMenuCorrente; }
    void setSottoMenuCorrente(int v);
    int WhatsThisHelpID() const { return m_WhatsThisHelpID; }
    void setWhatsThisHelpID(int v);
    QString ToolTipText() const { return m_ToolTipText; }
    void setToolTipText(const QString &s);
    bool Enabled() const { return m_Enabled; }
    void setEnabledProperty(bool b);
    bool ClipControls() const { return m_ClipControls; }
    void setClipControls(bool b);
    int MousePointer() const { return m_MousePointer; }
    void setMousePointer(int v);

    // Rebuilds the image cache of header face and item icons.
    Q_INVOKABLE void SetupCache();
    // Repaints the control as its paint event does.
    Q_INVOKABLE void Refresh();
    // Shows the about box modally.
    Q_INVOKABLE void AboutBox();

    // The design: a new control, or one read from or written to the bag.
    void InitProperties();
    void ReadProperties(PropertyBag &bag);
    void WriteProperties(PropertyBag &bag);

    // The host's answer to whether the control may be given another
    // container: when it may, item icons are saved as pictures, otherwise
    // as addresses. Read at the start of InitProperties and ReadProperties.
    void setHasContainerParent(bool accepts) { m_hostAcceptsParent = accepts; }
    bool HasContainerParent() const { return m_hostAcceptsParent; }
    bool IconsAsPictures() const { return m_IconsAsPictures; }

    QPixmap MenuItemIcon0() const { return m_MenuItemIcon0; }

    // The drawing surfaces and the model, for the program that hosts the
    // control and for its tests.
    const PictureBox &picMenu() const { return m_picMenu; }
    const PictureBox &picCache() const { return m_picCache; }
    Menus *menus() const { return m_menus.get(); }

    QSize sizeHint() const override;

signals:
    // A design property changed, under its own name: the host saves again.
    void PropertyChanged(const QString &name);

    // The item MenuItem (1-based within its group) of group MenuNumber was
    // clicked. A number the handler writes into MenuNumber becomes the
    // current group number (without a repaint); MenuItem is not read back.
    void MenuItemClick(int &MenuNumber, int &MenuItem);

    // Declared for hosts that connect to them; the control never raises them.
    void Show();
    void Resize();
    void Hide();
    void Click();
    void DblClick();
    void KeyDown(short &KeyCode, short &Shift);
    void KeyPress(short &KeyAscii);
    void KeyUp(short &KeyCode, short &Shift);
    void MouseDown(short &Button, short &Shift, float &x, float &y);
    void MouseMove(short &Button, short &Shift, float &x, float &y);
    void MouseUp(short &Button, short &Shift, float &x, float &y);
    void Paint();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // The control's paint: the menu on picMenu, then shown.
    void paintControl();
    // Shows picMenu as it stands, at once.
    void showMenuImage();
    void menuPress(int x, int y);
    void menuMove(int x, int y);
    void menuRelease(int x, int y);
    void refuse(const QString &text);
    void drawHeaderButton();
    void InitDefaultIcon();
    void makeGroup(int n);
    class MenuItem *currentItem() const;
    class VMenu *currentGroup() const;
    // A value of the current item; the empty value when there is no
    // current item.
    template <class V>
    V itemValue(V (MenuItem::*get)() const) const;
    // Sets a value of the current item, when there is one.
    template <class V>
    void setItemValue(void (MenuItem::*set)(const V &), const V &v);
    // A property the control only keeps: the field is set and the change
    // reported under the property's name.
    template <class V>
    void keep(V &field, const V &v, const char *name);
    void startPictureRead(const QString &address, const QString &name);
    void pictureReadDone(QNetworkReply *reply, const QString &name);

    std::unique_ptr<Menus> m_menus;
    PictureBox m_picMenu;
    PictureBox m_picCache;
    QPixmap m_imgUp;
    QPixmap m_imgDown;
    QNetworkAccessManager *m_network = nullptr;

    int m_MenuMax = 0;
    int m_MenuCorrente = 0;
    int m_MenuAvvio = 0;
    QString m_MenuNome;
    mutable QString m_SottoMenuNome;
    QPixmap m_MenuItemIcon0;
    int m_SottoMenuMax = 0;
    int m_SottoMenuCorrente = 0;
    int m_WhatsThisHelpID = 0;
    QString m_ToolTipText;
    short m_MousePointer = 0;
    bool m_Enabled = false;
    bool m_ClipControls = false;
    bool m_AutoRedraw = false;
    bool m_Initializing = false;
    bool m_ApplyingDownload = false;
    bool m_IconsAsPictures = true;
    bool m_hostAcceptsParent = true;

    bool m_showOnly = false;
    bool m_painting = false;
};
