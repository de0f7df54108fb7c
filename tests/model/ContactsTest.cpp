#include "ModelFixtures.h"

#include "NameValueList.h"
#include "TQDContact.h"
#include "TQDProcessor.h"
#include "TStructContact.h"

TEST_F(ModelTest, DescrAndDescriptionAreOneValueAndAnEqualValueIsNoChange)
{
    auto *contact = make<TQDContact>(nullptr);
    contact->SetaDescr("Bauherr");
    EXPECT_EQ(contact->GetaDescription(), "Bauherr");
    contact->SetaDescription("Planer");
    EXPECT_EQ(contact->GetaDescr(), "Planer");

    context->modified.clear();
    contact->SetaDescr("Planer");
    contact->SetaStreet(contact->GetaStreet());
    contact->SetaWeb(contact->GetaWeb());
    EXPECT_TRUE(context->modified.isEmpty());
    contact->SetaWeb("https://example.org");
    EXPECT_EQ(context->modified.size(), 1);
    EXPECT_EQ(contact->oGetContact()->oGetCommunication()->GetaWebsite(), "https://example.org");
}

TEST_F(ModelTest, CopyingAContactCopiesItsAddressAndCommunicationData)
{
    auto *source = make<TQDContact>(nullptr);
    source->SetaName1("Muster GmbH");
    source->SetaStreet("Hauptstraße");
    source->SetaPostCode("12345");
    source->SetaCity("Musterhausen");
    source->SetaTelOffice("0711 123");
    source->SetaEmail("info@muster.example");
    source->SetaDescription("Architekturbüro");
    source->oGetContact()->oGetAdress()->SetaStreetNumber("7a");

    for (TQDContact *destination : {make<TQDContact>(nullptr), static_cast<TQDContact *>(make<TQDArchitect>(nullptr))}) {
        const QString guid = destination->GetaGUID();
        source->AssignTo(destination);
        EXPECT_EQ(destination->GetaGUID(), guid);
        NameValueList sourceLines, destinationLines;
        source->oGetContact()->pSaveToStrings(sourceLines);
        destination->oGetContact()->pSaveToStrings(destinationLines);
        EXPECT_EQ(destinationLines.count(), sourceLines.count());
        for (int i = 0; i < sourceLines.count(); ++i)
            EXPECT_EQ(destinationLines.valueFromIndex(i), sourceLines.valueFromIndex(i)) << sourceLines.name(i).toStdString();
        EXPECT_EQ(destination->oGetContact()->oGetAdress()->GetaStreetNumber(), "7a");
        EXPECT_EQ(destination->GetaEmail(), "info@muster.example");
    }
}

TEST_F(ModelTest, AProcessorWritesNumberAndQualificationUnderBothNames)
{
    auto *processor = make<TQDProcessor>(nullptr);
    processor->SetExhibitorNumber("BY-0815");
    processor->SeteQualification(3);
    NameValueList lines;
    processor->pSaveToStrings(lines);
    EXPECT_EQ(lines.value("ExhibitorNumber"), "BY-0815");
    EXPECT_EQ(lines.value("ExhibitorNr"), "BY-0815");
    EXPECT_EQ(lines.value("eQualification"), "3");
    EXPECT_EQ(lines.value("Qualification"), "3");

    auto *copy = make<TQDProcessor>(nullptr);
    copy->pLoadFromStrings(lines);
    EXPECT_EQ(copy->GetExhibitorNumber(), "BY-0815");
    EXPECT_EQ(copy->GeteQualification(), 3);
}

struct ProcessorLines
{
    const char *name;
    QStringList lines;
    QString number;
    int qualification;
};

class ProcessorReading : public ModelTest, public ::testing::WithParamInterface<ProcessorLines>
{
};

TEST_P(ProcessorReading, ReadsTheOlderNames)
{
    NameValueList lines;
    for (const QString &line : GetParam().lines)
        lines.append(line);
    auto *processor = make<TQDProcessor>(nullptr);
    processor->pLoadFromStrings(lines);
    EXPECT_EQ(processor->GetExhibitorNumber(), GetParam().number);
    EXPECT_EQ(processor->GeteQualification(), GetParam().qualification);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ProcessorReading,
    ::testing::Values(ProcessorLines{"OnlyOldNames", {"ExhibitorNr=HE-12", "Qualification=2"}, "HE-12", 2},
                      ProcessorLines{"QualificationNoNumber", {"ExhibitorNr=HE-12", "Qualification=abc"}, "HE-12", 0},
                      ProcessorLines{"OnlyPublishedNames", {"ExhibitorNumber=NW-3", "eQualification=1"}, "NW-3", 1},
                      ProcessorLines{"Nothing", {"aName1=Prüfer"}, "", 0}),
    [](const auto &info) { return std::string(info.param.name); });
