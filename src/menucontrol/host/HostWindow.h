#pragma once

#include <QMainWindow>
#include <QString>

class Lumbrato;
class QLabel;

// A window that hosts one Lumbrato control: it opens and saves the
// control's design in an INI file, shows its property pages and about box,
// and prints every item click.
class HostWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HostWindow(bool iconsAsPictures, QWidget *parent = nullptr);

    Lumbrato *control() const { return m_control; }
    // Loads the design from the file (a new control when it does not exist).
    void openDesign(const QString &fileName);
    bool saveDesign(const QString &fileName);

private:
    void placeControl(Lumbrato *control);
    void open();
    void save();
    void saveAs();
    void showPages();
    void updateTitle();

    Lumbrato *m_control = nullptr;
    QLabel *m_lastClick = nullptr;
    QString m_fileName;
    bool m_iconsAsPictures;
};
