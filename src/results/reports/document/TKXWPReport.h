#pragma once

#include "CertificateOptions.h"
#include "ReportDataSource.h"
#include "ReportDocument.h"
#include "TKXReport.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSize>
#include <QStringList>

#include <functional>

// A report made from a template: the template's named chapters are expanded into one section per instance
// of a data provider, sub-templates are inserted for repeated rows, the merge fields are answered from the
// data providers, check boxes are set and the table of contents is built; the finished document is shown in
// the report window. Created, configured and run once per report command.
class TKXWPReport : public TKXReport
{
public:
    explicit TKXWPReport(TQDProjectContainer *container);

    // Set by the report factory.
    QString aTemplateName;        // file name with its extension, e.g. "rep_prot_all01.wpt"
    QString aProgramFolder;       // templates lie in "../originals" relative to it
    QString aTitle;
    ReportDataSource *oFactory = nullptr;
    ReportWindow *oWindow = nullptr;
    std::unique_ptr<ReportOptionForm> oOptionForm;   // the certificate's print options; none for other reports
    // The print options as the project keeps them: shown in the document's check boxes and input fields
    // before the option form opens. What the user leaves in them goes to onOptionsTaken, which keeps it and
    // answers the options as kept, and the document shows those.
    CertificateOptions::Values oOptionValues;
    std::function<CertificateOptions::Values(const CertificateOptions::Values &)> onOptionsTaken;
    QString aProgramVersion;
    QString aKernelVersion;
    QDate dToday = QDate::currentDate();
    // Told when "Neu Laden" dropped the stored report: the project has changed and is saved by the user.
    std::function<void()> onProjectChanged;

    // The whole run; throws EKXException for a missing or unreadable template or sub-template.
    ReportWindow::Result pCreateWPReport(int style, bool useStoredCopy = false, bool forceTemplate = false);

    // The steps of the run, in order.
    void pLoadTemplate();
    void pCollectChapters(ReportParagraph *paragraph, int level);
    void pMailMergeSubDocuments();
    void pMailMergeGetText();
    void pBuildContents();
    void pSetFormCheckBoxes();
    // The check boxes and input fields named among the values take them; the others stay.
    void pApplyOptionValues(const CertificateOptions::Values &values);
    // The named check boxes' and input fields' values as the document holds them.
    CertificateOptions::Values oCollectOptionValues(const CertificateOptions::Values &names) const;

    void pExpandParagraph(ReportParagraph *paragraph, const QString &value);
    void pGetParagraphKeys(const ReportParagraph *start, QString &source, QString &innerKey, QString &outerKeys) const;
    void pInsertRows(ReportParagraph *section, ReportProvider *provider, const QString &subTemplate,
                     const QStringList &recordedKeys);
    void pInsertSubTemplate(ReportParagraph *paragraph, const QString &fileName, const QString &elementKind);

    QString strOriginalsFolder() const;
    // The full path of a file in the templates folder; empty for a name that is not a bare file name.
    QString strOriginalsFile(const QString &fileName) const;

    ReportDocument &document() { return m_document; }
    const QStringList &chapters() const { return m_chapters; }
    const QList<QPair<QString, QString>> &settings() const { return m_settings; }

    static const QString kProgramTitle;   // "Durvik Kaltrex 18599 Version "

private:
    QString strSettingFor(const QString &name, bool &found) const;
    std::unique_ptr<TKXField> oAnswerField(const QString &fieldName, const QString &source,
                                           const ReportParagraph *paragraph, QSize pictureSize);
    std::unique_ptr<TKXField> oAnswerFromRow(const QString &fieldName, const ReportParagraph *paragraph,
                                             QSize pictureSize);
    // What the second pass puts in place of a merge field at the index of the paragraph's inlines.
    void pMergeField(ReportParagraph &paragraph, int &index, int &insertedTables);
    void pReplaceProjectPicture(const QImage &picture);

    ReportDocument m_document;
    QStringList m_chapters;
    QList<QPair<QString, QString>> m_settings;
};
