#include "TFormsysProtokoll.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The protocol window with its save dialog answered by the test.
class ProtocolWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        TFormsysProtokoll::installSaveDialogRunner([this](QFileDialog *dialog) {
            ++dialogs;
            EXPECT_EQ(dialog->objectName(), "SaveDialog1");
            EXPECT_EQ(dialog->defaultSuffix(), "txt");
            if (chosen.isEmpty())
                return int(QDialog::Rejected);
            dialog->selectFile(folder.filePath(chosen));
            return int(QDialog::Accepted);
        });
        window.pSetLines({QStringLiteral("U-Wert Berechnung"), QStringLiteral("Rsi = 0,13"), QStringLiteral("3D Berechnung")});
        window.show();
    }
    void TearDown() override { TFormsysProtokoll::installSaveDialogRunner({}); }
    void pressAccept() { window.findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Save"))->click(); }
    QString read(const QString &name)
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }

    QTemporaryDir folder;
    TFormsysProtokoll window;
    QString chosen;
    int dialogs = 0;
};

} // namespace

TEST_F(ProtocolWindow, ShowsTheProtocolAsPlainTextWithBothScrollBars)
{
    EXPECT_EQ(window.windowTitle(), "Protokoll");
    auto *memo = window.findChild<QPlainTextEdit *>(QStringLiteral("MemoProtokoll"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->toPlainText(), "U-Wert Berechnung\nRsi = 0,13\n3D Berechnung");
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// "Übernehmen" saves; a name without extension gets ".txt", one with an extension keeps it.
TEST_F(ProtocolWindow, AcceptSavesTheLinesAndAddsTheTextExtension)
{
    const struct
    {
        const char *typed;
        const char *written;
    } cases[] = {{"p", "p.txt"}, {"protokoll.log", "protokoll.log"}};
    for (const auto &c : cases) {
        window.show();
        chosen = QLatin1String(c.typed);
        pressAccept();
        EXPECT_EQ(read(QLatin1String(c.written)), "U-Wert Berechnung\nRsi = 0,13\n3D Berechnung\n") << c.typed;
        EXPECT_FALSE(window.isVisible()) << c.typed;
    }
}

TEST_F(ProtocolWindow, CancelledSaveDialogKeepsTheWindowOpenAndCloseCloses)
{
    chosen.clear();
    pressAccept();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    window.findChild<QAction *>(QStringLiteral("mnItem_Close"))->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(dialogs, 1);
}
