#pragma once

#include "ProgramHooks.h"

#include <QObject>

class ProjectReportCommands;

// The main window's certificate commands: the certificate data ("EnEV") and the data files of the dena
// certificate print program, which the report factory writes once the calculation and the print module
// are in order. The open project is read when a command runs, from the window's own member, so that this
// object lives as long as the window and never holds a closed project.
class EnergyCertificateCommands : public QObject
{
    Q_OBJECT
public:
    using DenaExportHook = decltype(MainWindowHooks::denaExport);

    // reports: the window's report commands, which print a dwelling's demand certificate.
    EnergyCertificateCommands(const DenaExportHook &denaExport, const ProgramFolders &folders,
                              TQDObjectFactory *const &factory, ProjectReportCommands *reports, QObject *parent);

    // "EnEV": the certificate data of the open project.
    void pShowCertificateData();
    // The dena data files of the demand certificate (a dwelling's certificate printed with it) and of the
    // consumption certificate.
    void pExportDenaDemand();
    void pExportDenaConsumption();

private:
    bool bDenaModulePresent() const;
    void pRunDenaExport(DenaExport kind, bool residential);

    const DenaExportHook &m_denaExport;
    const ProgramFolders &m_folders;
    TQDObjectFactory *const &m_factory;
    ProjectReportCommands *m_reports;
};
