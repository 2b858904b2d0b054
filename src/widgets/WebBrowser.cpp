#include "WebBrowser.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebBrowser::WebBrowser(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
}

void WebBrowser::navigate(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return;
    const QUrl url = QUrl::fromUserInput(text);
    if (!url.isValid())
        return;
    if (!view_) {
        view_ = new QWebEngineView(this);
        view_->setObjectName(QStringLiteral("view"));
        layout()->addWidget(view_);
    }
    url_ = url;
    view_->load(url);
}
