#pragma once

#include <QMdiSubWindow>

// The frame of a child window inside the main window's area. It owns the
// window, deletes itself and the window when closed, and tells the main
// module at once that the window is no longer loaded, so that the next
// showing creates and loads it anew. When it closes in front, the open
// window that was below it comes to the front; the other windows keep
// their order.
class ChildFrame : public QMdiSubWindow
{
    Q_OBJECT
public:
    explicit ChildFrame(QWidget *form, Qt::WindowFlags flags = {});

    QWidget *form() const { return widget(); }

    // A frame that stays behind the windows opened later: closing another
    // window never brings it to the front.
    void setStaysBehind(bool behind) { staysBehind_ = behind; }
    bool staysBehind() const { return staysBehind_; }

    // The window's own size, which it is made with; the frame's outer size
    // for it, with the borders and caption bar.
    void setOwnSize(QSize inner) { ownSize_ = inner; }
    QSize ownSize() const { return ownSize_; }
    QSize ownOuterSize() const { return ownSize_.grownBy(contentsMargins()); }

signals:
    // The frame accepted its closing; it is deleted soon after.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool staysBehind_ = false;
    QSize ownSize_;
};
