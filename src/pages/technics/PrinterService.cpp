#include "PrinterService.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
PrinterService *installed = nullptr;
}

bool PrinterService::bSetUpPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

PrinterService &PrinterService::current()
{
    static PrinterService dialogs;
    return installed ? *installed : dialogs;
}

PrinterService *PrinterService::install(PrinterService *service)
{
    PrinterService *previous = installed;
    installed = service;
    return previous;
}
