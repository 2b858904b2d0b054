#pragma once

#include <QWidget>

#include <array>

struct RecTassi;
class CasellaTesto;
class IntestazioneElenco;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QToolButton;

// The rate-table window, "interessi usurari": the user types the average and
// threshold rates of a quarter, saves them as a new period or over a stored
// one, recalls a stored period into the boxes, sees every period in a
// listing of four lines a period, and fetches a whole rate set from the rate
// server. It works on the program's one rate table (RateTable), so a saved
// period is at once in the calculation window's next lookup. A child of the
// main window that exists once (the application's Forms).
class usurari : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 14415;
    static constexpr int HeightTwips = 8235;
    // The first year of the year list: the first of published quarterly
    // rates. The list ends with the current year.
    static constexpr int PrimoAnno = 1997;

    explicit usurari(QWidget *parent = nullptr);

    // The load: shows the window, reads the rate files into the table and
    // fills the listing and the three lists.
    void load();

    // Stores a new period at the end of the table and of the rate files,
    // then rebuilds the lists and empties the boxes. False when the table
    // is full or the files cannot be written: the user is told and nothing
    // changes.
    bool NewRecord(const RecTassi &periodo);
    // Rewrites the period RecCorrente from the boxes, then empties the boxes
    // and rebuilds the lists. False when the file cannot be written: the user
    // is told and nothing changes.
    bool ModifRecord();

    QLabel *SSPanel1 = nullptr;
    QLabel *Label14 = nullptr;
    QComboBox *Combo3 = nullptr; // period list
    QLabel *Label11 = nullptr;
    QLabel *Label12 = nullptr;
    QComboBox *Combo1 = nullptr; // quarter
    QLabel *Label13 = nullptr;
    QComboBox *Combo2 = nullptr; // year
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label5 = nullptr;
    IntestazioneElenco *Label16 = nullptr;
    IntestazioneElenco *Label19 = nullptr;
    QFrame *pannello = nullptr;
    QListWidget *List1 = nullptr;
    // TM[k - 1] and TU[k - 1] are the boxes TMk and TUk.
    std::array<CasellaTesto *, 8> TM{};
    std::array<CasellaTesto *, 8> TU{};

    QToolButton *SSCommand1 = nullptr;
    QToolButton *Editor = nullptr;
    QToolButton *PulStampe = nullptr;
    QToolButton *OK = nullptr;
    QToolButton *Pulisci = nullptr;
    QToolButton *SSCommand6 = nullptr;
    QToolButton *Esc = nullptr;

private:
    void costruisci();
    void ordinaTabulazione();

    void elenca();
    void richiama(const QString &voce);
    void salva();
    void pulisci();
    void scarica();

    QString chiaveImmessa() const;
    // The rate fields of `r` from the boxes; a box that holds no number
    // leaves its field as it was.
    void leggiCaselle(RecTassi &r) const;
    void svuotaCaselle();
    void primoTrimestreEAnno();
    QString cartella() const;
};
