#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTextDocument;
class TQDBuilding;

// The building summary with a fixed layout: a title, the building band, one band per zone with its type
// texts, areas, volumes and year sums, and the monthly primary energy of the five uses. The layout lives
// here in code (the report platform's definition file of old cannot be read). The main window makes one
// module and keeps it; every call lays the report out again.
class TDataModule_QDReport : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_QDReport(QObject *owner = nullptr);
    ~TDataModule_QDReport() override;

    // Lays the building out and shows the preview, from which it is printed or saved as PDF. Without a
    // building nothing happens.
    void pShowReport(TQDBuilding *building);

    // The last laid-out report; nil before the first.
    QTextDocument *oDocument() const { return m_document.get(); }
    int iLayouts() const { return m_layouts; }
    // Writes the last laid-out report as PDF (A4). False with a message when there is none or the file
    // cannot be written.
    bool bWritePdf(const QString &fileName, QString *error = nullptr) const;

    // How the report is shown: the print preview by default; tests and headless runs put their own.
    using Previewer = std::function<void(QTextDocument &document)>;
    static void pSetPreviewer(Previewer previewer);

    static const QString kTitle;   // "Gebäudezusammenfassung"

private:
    std::unique_ptr<QTextDocument> m_document;
    int m_layouts = 0;
};
