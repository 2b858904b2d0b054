#pragma once

#include <QWidget>

class QLabel;

// The logo window: a child of the main window without border or caption,
// showing the program's logo and title. It has no commands and stays open,
// behind the windows opened later, until the program ends.
class Form51 : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WidthTwips = 5340;
    static constexpr int HeightTwips = 6900;

    explicit Form51(QWidget *parent = nullptr);

    // Shows the window, centred across the main window and 1000 twips above
    // its middle.
    void load();
    // Centres the window in the main window (the main window's resize).
    void centra();

    QLabel *Picture1 = nullptr; // the logo
    QLabel *Picture2 = nullptr; // the title
};
