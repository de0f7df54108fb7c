#include "ClassRegistry.h"
#include "DenaClasses.h"
#include "DenaEnvironment.h"
#include "DenaTestEnvironment.h"
#include "DenaWindows.h"
#include "IniFile.h"
#include "PageAdapterRegistry.h"
#include "SampleProject.h"
#include "ScriptedDialogs.h"
#include "TFormEnEVAusweis.h"
#include "TQDEnEVAusweis.h"
#include "TQDObjectFactory.h"
#include "TQDProjectGeneral.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace {

// The adapters must be known before the project context is made: it makes one of each.
struct Registered
{
    Registered()
    {
        registerDenaClasses(ClassRegistry::instance());
        registerDenaWindowAdapters(PageAdapterRegistry::program());
    }
};

// The sample project's certificate shown through the project context's command; the dialog runs through
// the modal runner, which plays the user.
class CertificateDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the main window does when a project opens.
        sample.context()->pCreateAdapters(PageAdapterRegistry::program(), &host);
        certificate = sample.context()->oCreate<TQDEnEVAusweis>(QStringLiteral("ProjectData,ObjectData"),
                                                                sample.projectGeneral());
        ASSERT_NE(certificate, nullptr);
        env = std::make_unique<DenaTestEnvironment>(dir.path(), QDate());
        TKXBAFormObject::installModalRunner([this](PageView *form) -> int {
            auto *dialog = dynamic_cast<TFormEnEVAusweis *>(form);
            ++shown;
            return dialog && user ? user(dialog) : KXModalResult::Cancel;
        });
    }
    void TearDown() override
    {
        TKXBAFormObject::installModalRunner({});
    }
    // The user leaves a control: the binder writes what it holds.
    static void leave(QWidget *control)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(control, &out);
    }
    template <class T> static T *control(QWidget *dialog, const QString &name)
    {
        T *found = dialog->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static void click(QWidget *dialog, const QString &name)
    {
        auto *check = control<QCheckBox>(dialog, name);
        check->click();
        leave(check);
    }

    Registered registered;
    QWidget host;
    SampleProject sample;
    TQDEnEVAusweis *certificate = nullptr;
    QTemporaryDir dir;
    std::unique_ptr<DenaTestEnvironment> env;
    int shown = 0;
    std::function<int(TFormEnEVAusweis *)> user;
    ScriptedDialogs dialogs;
};

TEST_F(CertificateDialog, ShowsTheFiveGroupsWithTheCertificatesValues)
{
    certificate->SetaBaujahr_Gebaeude(QStringLiteral("1975"));
    certificate->SetbVent_Schacht(true);
    certificate->SetdGueltig(QDateTime(QDate(2031, 3, 4), QTime(0, 0)));
    user = [this](TFormEnEVAusweis *dialog) {
        EXPECT_EQ(dialog->windowTitle(), "EnEV Ausweis");
        QStringList groups;
        for (const QGroupBox *box : dialog->findChildren<QGroupBox *>())
            groups << box->title();
        EXPECT_EQ(groups, (QStringList{"Angaben zum Energieausweis", "Ausstellungsgrund",
                                       QString::fromUtf8("Berücksichtigung erneuerbarer Energien"),
                                       QString::fromUtf8("Lüftungskonzept"), QString::fromUtf8("Angaben zum Gebäude")}));
        EXPECT_EQ(dialog->findChildren<QCheckBox *>().size(), 20);
        EXPECT_EQ(control<QLineEdit>(dialog, "DBEdit_aBaujahr_Gebaeude")->text(), "1975");
        EXPECT_TRUE(control<QCheckBox>(dialog, "DBCheckBox_bVent_Schacht")->isChecked());
        EXPECT_EQ(control<QCheckBox>(dialog, "DBCheckBox_bGrund_Verkauf")->text(), "Vermietung / Verkauf");
        EXPECT_EQ(control<QDateEdit>(dialog, "DBDateTimePicker_dGueltig")->date(), QDate(2031, 3, 4));
        EXPECT_NE(control<QToolButton>(dialog, "AdvToolBarButton_Dena"), nullptr);
        return KXModalResult::Cancel;
    };
    sample.context()->pShowEnEVDialog();
    sample.context()->pShowEnEVDialog();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(sample.context()->oGetCertificateData(), certificate);
}

// Leaving a control writes it; "Übernehmen" writes what is still pending.
TEST_F(CertificateDialog, LeavingAControlWritesItAndAcceptWritesThePendingEdit)
{
    user = [this](TFormEnEVAusweis *dialog) {
        const bool demand = certificate->GetbEnergiebedarf();
        click(dialog, "DBCheckBox_bEnergiebedarf");
        EXPECT_NE(certificate->GetbEnergiebedarf(), demand);
        auto *use = control<QLineEdit>(dialog, "DBEdit_aHauptNutzung");
        use->setText(QString::fromUtf8("Bürogebäude"));
        emit use->textEdited(use->text());
        EXPECT_TRUE(certificate->GetaHauptNutzung().isEmpty());   // not left yet
        dialog->accept();
        return KXModalResult::Ok;
    };
    sample.context()->pShowEnEVDialog();
    EXPECT_EQ(certificate->GetaHauptNutzung(), QString::fromUtf8("Bürogebäude"));
}

// "Dena-Ausweis" exports the shown certificate with the edit the user has not left yet.
TEST_F(CertificateDialog, TheDenaCommandExportsTheShownCertificateWithItsPendingEdit)
{
    user = [this](TFormEnEVAusweis *dialog) {
        auto *year = control<QLineEdit>(dialog, "DBEdit_aBaujahr_RLT");
        year->setText(QStringLiteral("2001"));
        emit year->textEdited(year->text());
        control<QToolButton>(dialog, "AdvToolBarButton_Dena")->click();
        return KXModalResult::Cancel;
    };
    sample.context()->pShowEnEVDialog();
    ASSERT_EQ(env->opened.size(), 1);
    IniFile file(env->opened.first(), IniFile::Format::Windows1252);
    EXPECT_EQ(file.strReadString("Allgemeine_Angaben", "Baujahr_Klimaanlage"), "2001");
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
