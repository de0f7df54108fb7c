#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class IniFile;
class TKXField;

// Where the mapping export takes its answers: the consumption data set (when the export has one), the report
// factory's default provider and the lists of the factory's data sets, and the two version texts.
struct DenaFieldSource
{
    // A field of the consumption data set by name; empty when the export has no such data set.
    std::function<std::unique_ptr<TKXField>(const QString &fieldName)> consumptionField;
    // A request of the default provider ("Object.aA_NGF;") with the picture size in pixels.
    std::function<std::unique_ptr<TKXField>(const QString &request, int width, int height)> providerField;
    // The Name=Value lines of a named list ("Zonen", ...); none for an unknown list.
    std::function<QStringList(const QString &listName)> listLines;
    QString programVersion;
    QString kernelVersion;
};

// The data file "epass_new.depa" of the certificate print program, written from a mapping file: each line of
// the mapping file names the key of the data file and the request that answers it; sections and lines keep
// their order.
class DenaMappingExport
{
public:
    static constexpr const char *kDataFileName = "epass_new.depa";
    static constexpr const char *kPhotoFileName = "Image1.jpg";

    explicit DenaMappingExport(DenaFieldSource source);

    // The text for one mapping value: a request with optional decimals ("Object.aA_NGF<f>1</f>"), the
    // version texts, or a literal that no one answers and that is written as it stands.
    QString strEvaluateDenaField(const QString &value) const;
    // Writes the lines of the named list into the section; a name that occurs twice keeps its first value.
    void pWriteDenaListSection(IniFile &dataFile, const QString &section, const QString &listName) const;

    // Writes the data file (and the photo, when the first picture is a JPEG) into the DENA folder and opens
    // it. A mapping file that does not exist is reported by name and nothing is written or opened. Answers
    // whether the file was written.
    bool bCreateDenaExport(const QString &mappingFile, const QByteArray &firstPicture);

private:
    DenaFieldSource m_source;
};
