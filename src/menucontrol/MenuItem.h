#pragma once

#include "PixelRect.h"
#include "lumbra_export.h"

#include <QPixmap>
#include <QString>

class PictureBox;

// One item of a menu group: a 32 x 32 icon with a caption under it.
class LUMBRA_EXPORT MenuItem {
public:
    QString Caption() const { return m_caption; }
    void setCaption(const QString &s) { m_caption = s; }
    int Index() const { return m_index; }
    void setIndex(int i) { m_index = i; }
    QPixmap Button() const { return m_button; }
    void setButton(const QPixmap &pic) { m_button = pic; }
    int State() const { return m_state; }
    void setState(int s) { m_state = s; }
    int CaptionX() const { return m_captionX; }
    void setCaptionX(int x) { m_captionX = x; }
    int CaptionY() const { return m_captionY; }
    void setCaptionY(int y) { m_captionY = y; }
    QString PictureURL() const { return m_pictureURL; }
    void setPictureURL(const QString &s) { m_pictureURL = s; }
    QString Key() const { return m_key; }
    void setKey(const QString &s) { m_key = s; }
    QString Tag() const { return m_tag; }
    void setTag(const QString &s) { m_tag = s; }

    // The icon rectangle: setting Left or Top also moves Right or Bottom.
    int Left() const { return m_left; }
    void setLeft(int x);
    int Top() const { return m_top; }
    void setTop(int y);
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }

    void setButtonHeight(int h) { m_buttonHeight = h; }
    void setParent(PictureBox *surface) { m_parent = surface; }
    void setCache(PictureBox *surface) { m_cache = surface; }

    bool Pressed() const { return m_pressed; }
    bool IsPainted() const { return m_isPainted; }
    PixelRect HitRect() const { return m_hitRect; }
    PixelRect BorderRect() const { return m_borderRect; }

    // Draws the item from the image cache; -1 when the item and its whole
    // caption were drawn or it lies above the first visible item, else 0.
    int PaintButton(int lTopMenuItemDisplayed, int lIconStart, int lMenuCur, int lClipY);
    // -1 when the point is on the item; draws the border changes.
    int HitTest(int iMousePosition, int x, int y);
    // 1 raised, -1 sunken, 0 erased.
    void DrawBorder(int iDirection);

private:
    QString m_caption;
    int m_index = 0;
    QPixmap m_button;
    int m_state = 0;
    int m_captionX = 0;
    int m_captionY = 0;
    QString m_pictureURL;
    QString m_key;
    QString m_tag;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    int m_buttonHeight = 0;
    PictureBox *m_parent = nullptr;
    PictureBox *m_cache = nullptr;
    bool m_pressed = false;
    bool m_isPainted = false;
    PixelRect m_hitRect;
    PixelRect m_borderRect;
};
