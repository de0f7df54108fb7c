#pragma once

class QPrinter;
class QWidget;

// Chooses and sets up the printer for a print job. The program uses the print dialog; tests install a
// scripted service, so no test waits for a dialog.
class PrinterService
{
public:
    virtual ~PrinterService() = default;
    // Lets the user set the printer up; false when the job was cancelled.
    virtual bool bSetUpPrinter(QPrinter &printer, QWidget *parent);

    static PrinterService &current();
    // Installs a service (not owned); nullptr restores the print dialog. Answers the one it replaced.
    static PrinterService *install(PrinterService *service);
};
