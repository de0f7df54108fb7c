#include "DenaClasses.h"
#include "DenaEnvironment.h"
#include "ModelClasses.h"
#include "ProjectTreeFixture.h"
#include "TQDEnEVAusweis.h"

#include <QMetaProperty>

using namespace treetest;

namespace {

// A fixed day for everything made while the test runs.
class CertificateData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerDenaClasses(ClassRegistry::instance());
        m_previous = DenaEnvironment::installClock([] { return QDate(2012, 2, 29); });
    }
    void TearDown() override { DenaEnvironment::installClock(m_previous); }

    static TQDEnEVAusweis *certificateOf(const Project &project)
    {
        return qobject_cast<TQDEnEVAusweis *>(project.context()->oGetCertificateData());
    }

private:
    DenaEnvironment::Clock m_previous;
};

TEST_F(CertificateData, TheStatementsAreTheTwentyFivePropertiesInTheirOrder)
{
    const QStringList expected = {
        "dGueltig", "aHauptNutzung", "aBaujahr_Gebaeude", "aBaujahr_Erzeuger", "aBaujahr_RLT", "bGrund_Neubau",
        "bGrund_Modernisierung", "bGrund_Verkauf", "bGrund_Aushang", "bGrund_Sonstiges", "bErneuerbareEnergien",
        "bEnergie_Heizung", "bEnergie_Warmwasser", "bEnergie_Beleuchtung", "bEnergie_Belueftung", "bEnergie_Kuehlung",
        "bVent_Fenster", "bVent_Schacht", "bVent_mWRG", "bVent_oWRG", "bDatenerhebungDurchEigentuemer",
        "bDatenerhebungDurchAussteller", "bZusatzInfo", "bEnergieverbrauch", "bEnergiebedarf"};
    const QMetaObject &meta = TQDEnEVAusweis::staticMetaObject;
    QStringList own;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        own << QString::fromLatin1(meta.property(i).name());
    EXPECT_EQ(own, expected);
}

// The project tree makes the certificate of a project that lacks one; it is valid ten years from the day it
// is made (29 February gives 28 February), keeps its statements over save and reopen, and shares its node
// with the project data without either losing a value.
TEST_F(CertificateData, AProjectGetsOneCertificateThatSurvivesSaveAndReopen)
{
    QByteArray saved;
    {
        Project built(handWrittenProject());
        ASSERT_EQ(built.objectsOf("TQDEnEVAusweis").size(), 1);
        TQDEnEVAusweis *certificate = certificateOf(built);
        ASSERT_NE(certificate, nullptr);
        EXPECT_EQ(certificate->GetdGueltig().date(), QDate(2022, 2, 28));
        // The program calculates the demand: a new certificate rests on it.
        EXPECT_TRUE(certificate->GetbEnergiebedarf());
        EXPECT_FALSE(certificate->GetbEnergieverbrauch());
        EXPECT_TRUE(certificate->GetaHauptNutzung().isEmpty());
        certificate->SetdGueltig(QDateTime(QDate(2030, 6, 1), QTime(0, 0)));
        certificate->SetaHauptNutzung(QStringLiteral("Bürogebäude"));
        certificate->SetaBaujahr_RLT(QStringLiteral("1999"));
        certificate->SetbEnergiebedarf(false);
        certificate->SetbEnergie_Kuehlung(true);
        certificate->SetbVent_oWRG(true);
        built.context()->oGetProjectData()->setProperty("aObjectCity", QStringLiteral("Köln"));
        saved = built.save();
    }
    Project reopened(saved);
    ASSERT_EQ(reopened.objectsOf("TQDEnEVAusweis").size(), 1);
    const TQDEnEVAusweis *certificate = certificateOf(reopened);
    ASSERT_NE(certificate, nullptr);
    EXPECT_EQ(certificate->GetdGueltig().date(), QDate(2030, 6, 1));
    EXPECT_EQ(certificate->GetaHauptNutzung(), QStringLiteral("Bürogebäude"));
    EXPECT_EQ(certificate->GetaBaujahr_RLT(), QStringLiteral("1999"));
    EXPECT_FALSE(certificate->GetbEnergiebedarf());
    EXPECT_TRUE(certificate->GetbEnergie_Kuehlung());
    EXPECT_TRUE(certificate->GetbVent_oWRG());
    EXPECT_FALSE(certificate->GetbVent_mWRG());
    EXPECT_EQ(reopened.context()->oGetProjectData()->property("aObjectCity").toString(), QStringLiteral("Köln"));
}

// The print options of the printed certificate are these statements: each box and edit shows its
// statement, and what the form returns is kept; a validity that is no date keeps the date, and a main use
// left as offered while none was entered stays unentered, so that it follows the building's name.
TEST_F(CertificateData, ThePrintOptionsShowAndKeepTheSameStatements)
{
    Project built(handWrittenProject());
    TQDEnEVAusweis *certificate = certificateOf(built);
    ASSERT_NE(certificate, nullptr);
    certificate->SetbGrund_Aushang(true);
    certificate->SetbVent_mWRG(true);
    const QMap<QString, QString> shown = [&] {
        QMap<QString, QString> map;
        for (const auto &[name, value] : certificate->oPrintOptions())
            map.insert(name, value);
        return map;
    }();
    EXPECT_EQ(shown.size(), 17);
    EXPECT_EQ(shown.value("checkbox_aushang"), "true");
    EXPECT_EQ(shown.value("checkbox_vent_wrg"), "true");
    EXPECT_EQ(shown.value("checkbox_neubau"), "false");
    EXPECT_EQ(shown.value("edit_validdate"), "28.02.2022");
    EXPECT_EQ(shown.value("edit_mainusage"), certificate->strMainUse());

    certificate->pTakePrintOptions({{"checkbox_aushang", "false"},
                                    {"checkbox_neubau", "true"},
                                    {"checkbox_alt_en_cooling", "true"},
                                    {"checkbox_vent_no_wrg", "true"},
                                    {"edit_validdate", "30.06.2031"},
                                    {"edit_mainusage", certificate->strMainUse()}});
    EXPECT_FALSE(certificate->GetbGrund_Aushang());
    EXPECT_TRUE(certificate->GetbGrund_Neubau());
    EXPECT_TRUE(certificate->GetbEnergie_Kuehlung());
    EXPECT_TRUE(certificate->GetbVent_oWRG());
    EXPECT_TRUE(certificate->GetbVent_mWRG());   // not among the values: unchanged
    EXPECT_EQ(certificate->GetdGueltig().date(), QDate(2031, 6, 30));
    EXPECT_TRUE(certificate->GetaHauptNutzung().isEmpty());

    certificate->pTakePrintOptions({{"edit_validdate", "bald"}, {"edit_mainusage", "Rathaus"}});
    EXPECT_EQ(certificate->GetdGueltig().date(), QDate(2031, 6, 30));
    EXPECT_EQ(certificate->GetaHauptNutzung(), "Rathaus");
    EXPECT_EQ(certificate->strMainUse(), "Rathaus");
}

} // namespace
