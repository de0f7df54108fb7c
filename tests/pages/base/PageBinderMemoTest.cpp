#include "BoundPage.h"

#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

void leave(QWidget *control)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(control, &out);
}

void typeInto(QPlainTextEdit *memo, const QString &text)
{
    for (const QChar c : text) {
        const bool lineBreak = c == QLatin1Char('\n');
        QKeyEvent press(QEvent::KeyPress, lineBreak ? Qt::Key_Return : 0, Qt::NoModifier,
                        lineBreak ? QStringLiteral("\r") : QString(c));
        QApplication::sendEvent(memo, &press);
    }
}

// A remark shown in a memo of a plain panel.
class MemoBinding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        room = kxCreate<BoundRoom>();
        room->SetaRemark(QStringLiteral("Altbau\nDach neu"));
        room->changes = 0;
        memo = new QPlainTextEdit(&panel);
        memo->setObjectName(QStringLiteral("Memo_aRemark"));
        binder.load(room, kTable);
    }
    void TearDown() override { kxFree(room); }

    static constexpr PageBinding kTable[] = {{"Memo_aRemark", "aRemark"}};
    QWidget panel;
    bool suppress = false;
    PageBinder binder{&panel, &suppress};
    QPlainTextEdit *memo = nullptr;
    BoundRoom *room = nullptr;
};

TEST_F(MemoBinding, ShowsTheTextWithItsLinesAndWritesItOnceWhenLeft)
{
    EXPECT_EQ(memo->toPlainText(), "Altbau\nDach neu");
    EXPECT_EQ(room->changes, 0);
    // Merely passed through: nothing is written.
    leave(memo);
    EXPECT_EQ(room->changes, 0);

    memo->selectAll();
    typeInto(memo, QStringLiteral("Erste Zeile\nZweite Zeile"));
    EXPECT_EQ(room->GetaRemark(), "Altbau\nDach neu");   // not before it is left
    leave(memo);
    EXPECT_EQ(room->GetaRemark(), "Erste Zeile\nZweite Zeile");
    EXPECT_EQ(room->changes, 1);
    leave(memo);
    EXPECT_EQ(room->changes, 1);
}

TEST_F(MemoBinding, APendingTextIsWrittenByTheCommit)
{
    memo->selectAll();
    typeInto(memo, QStringLiteral("neu"));
    binder.commit();
    EXPECT_EQ(room->GetaRemark(), "neu");
    // Loading another text marks nothing as typed.
    room->SetaRemark(QStringLiteral("von außen"));
    binder.reload();
    binder.commit();
    EXPECT_EQ(room->GetaRemark(), "von außen");
}

} // namespace
