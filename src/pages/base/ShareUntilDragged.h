// A splitter shared by a rule each time it is resized or shown, until the user drags its handle: from then on
// the shares the user gave stay.
#pragma once

#include <QEvent>
#include <QObject>
#include <QSplitter>

#include <functional>

class ShareUntilDragged : public QObject
{
public:
    ShareUntilDragged(QSplitter *splitter, std::function<void()> share)
        : QObject(splitter), m_splitter(splitter), m_share(std::move(share))
    {
        splitter->installEventFilter(this);
        connect(splitter, &QSplitter::splitterMoved, this, [this] { m_dragged = true; });
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_splitter && !m_dragged && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            m_share();
        return false;
    }

protected:
    QSplitter *m_splitter;

private:
    std::function<void()> m_share;
    bool m_dragged = false;
};
