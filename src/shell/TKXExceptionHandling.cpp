#include "TKXExceptionHandling.h"

#include "DesktopServices.h"
#include "EKXException.h"
#include "MessageDialogs.h"
#include "TFormmZuzAre.h"
#include "TKXBasicProjectContainer.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSysInfo>

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

const QString kReportFolder = QStringLiteral("Fehlerbericht");
const QString kArchiveName = QStringLiteral("Fehlerbericht.zip");
const QString kEntryName = QStringLiteral("Fehlerbericht.txt");
constexpr int kMaxFrames = 64;

QPointer<TKXExceptionHandling> &currentReporter()
{
    static QPointer<TKXExceptionHandling> reporter;
    return reporter;
}

// While one report is asked for, a further exception (from the dialog's own message loop) is only logged:
// a second dialog on top of the first would help nobody.
bool g_reporting = false;

QString strDemangled(const char *name)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                          &std::free);
    return QString::fromUtf8(status == 0 && demangled ? demangled.get() : name);
}

QStringList stackHere()
{
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    QStringList lines;
    std::unique_ptr<char *, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
    for (int i = 0; i < count; ++i)
        lines.append(symbols ? QString::fromLocal8Bit(symbols.get()[i])
                             : QStringLiteral("0x%1").arg(quintptr(frames[i]), 0, 16));
    return lines;
}

void logException(const CaughtException &exception)
{
    qCritical("Unhandled exception %s: %s", qPrintable(exception.className), qPrintable(exception.message));
}

} // namespace

CaughtException CaughtException::fromException(const std::exception &error)
{
    CaughtException caught;
    caught.className = strDemangled(typeid(error).name());
    if (const auto *kx = dynamic_cast<const KXError *>(&error))
        caught.message = kx->message();
    else
        caught.message = QString::fromUtf8(error.what());
    if (const auto *general = dynamic_cast<const EKXException *>(&error))
        caught.place = general->place();
    else if (const auto *objectError = dynamic_cast<const EKXObjectException *>(&error))
        caught.place = objectError->place();
    caught.backtrace = stackHere();
    return caught;
}

CaughtException CaughtException::fromCurrent()
{
    const std::exception_ptr current = std::current_exception();
    if (current) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &error) {
            return fromException(error);
        } catch (...) {
            // A thrown value that is no exception class: only its type is known, set below.
        }
    }
    CaughtException caught;
    const std::type_info *type = abi::__cxa_current_exception_type();
    caught.className = type ? strDemangled(type->name()) : QStringLiteral("unbekannt");
    caught.message = current ? QStringLiteral("Ausnahme ohne Text") : QStringLiteral("Programmabbruch ohne Ausnahme");
    caught.backtrace = stackHere();
    return caught;
}

TKXExceptionHandling::TKXExceptionHandling(QWidget *mainWindow, const QString &userFolder, QObject *owner)
    : TKXObject(owner), m_mainWindow(mainWindow), m_userFolder(userFolder)
{
    if (!m_userFolder.isEmpty() && !m_userFolder.endsWith(QLatin1Char('/')))
        m_userFolder += QLatin1Char('/');
    currentReporter() = this;
}

TKXExceptionHandling::~TKXExceptionHandling() = default;

TKXExceptionHandling *TKXExceptionHandling::current()
{
    return currentReporter().data();
}

QString TKXExceptionHandling::strGetReportFolder() const
{
    const QString folder = m_userFolder + kReportFolder + QLatin1Char('/');
    QDir().mkpath(folder);
    return folder;
}

QString TKXExceptionHandling::strGetArchiveFile() const
{
    return strGetReportFolder() + kArchiveName;
}

QString TKXExceptionHandling::strReportText(const CaughtException &exception) const
{
    QStringList lines;
    lines << QStringLiteral("Fehlerbericht vom %1").arg(QDateTime::currentDateTime().toString(Qt::ISODate)) << QString();
    lines << QStringLiteral("Ausnahme: %1").arg(exception.className);
    lines << QStringLiteral("Meldung: %1").arg(QString(exception.message).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    if (!exception.place.isEmpty())
        lines << QStringLiteral("Ort: %1").arg(exception.place);
    lines << QString();
    lines << QStringLiteral("Programmversion: %1").arg(TFormmZuzAre::GetProgramVersion());
    const auto *window = qobject_cast<const TFormmZuzAre *>(m_mainWindow.data());
    const QString kernel = window ? window->GetKernelVersion() : QString();
    lines << QStringLiteral("Kernelversion: %1").arg(kernel.isEmpty() ? QStringLiteral("-") : kernel);
    lines << QStringLiteral("Qt-Version: %1").arg(QString::fromLatin1(qVersion()));
    lines << QStringLiteral("System: %1 (%2 %3, %4)")
                 .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                      QSysInfo::currentCpuArchitecture());
    lines << QString() << QStringLiteral("Aufrufstapel:");
    for (const QString &frame : exception.backtrace)
        lines << QStringLiteral("  ") + frame;
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool TKXExceptionHandling::bWriteArchive(const QString &text) const
{
    const QString file = strGetArchiveFile();
    if (QFileInfo::exists(file) && !QFile::remove(file)) {
        qWarning("The error report %s could not be replaced", qPrintable(file));
        return false;
    }
    TKXBasicProjectContainer *archive = nullptr;
    try {
        archive = kxCreate<TKXBasicProjectContainer>(file, QString(), true);
        QBuffer *entry = archive->oCreateEntry(kEntryName);
        entry->write(text.toUtf8());
        archive->pSaveProjectContainer(true);
    } catch (const std::exception &error) {
        // Not reported again: the user has just been told of an error, and the program goes on.
        qWarning("The error report could not be written: %s", error.what());
        if (archive)
            kxFree(archive);
        return false;
    }
    kxFree(archive);
    // The copy the container keeps of the archive it replaced is of the empty one made a moment ago.
    QFile::remove(file + QStringLiteral(".bak"));
    return true;
}

void TKXExceptionHandling::pHandleException(const CaughtException &exception, bool &handled)
{
    handled = true;
    logException(exception);
    const int answer = iShowQuestionDialog(
        QStringLiteral("Es ist ein Fehler aufgetreten"),
        QStringLiteral("Es ist ein Fehler aufgetreten. Bitte versuchen Sie die Projektdatei unter einem anderen Namen "
                       "zu speichern und senden Sie uns den Fehlerbericht zu!"),
        QStringLiteral("Der Fehlerbericht enthält Daten mit denen wir den Fehler eingrenzen und beheben können. Es "
                       "ist deshalb sehr wichtig, uns diese Informationen zuzusenden! Wollen Sie uns den Bericht zur "
                       "Verfügung stellen?"),
        KXButtons::YesNo);
    if (answer != KXModalResult::Yes)
        return;
    if (bWriteArchive(strReportText(exception)))
        DesktopServices::bOpenFolder(strGetReportFolder());
}

void TKXExceptionHandling::pReportUnhandled(const CaughtException &exception)
{
    TKXExceptionHandling *reporter = current();
    if (!reporter || g_reporting) {
        logException(exception);
        return;
    }
    g_reporting = true;
    try {
        bool handled = false;
        reporter->pHandleException(exception, handled);
    } catch (const std::exception &error) {
        qCritical("The error reporter failed: %s", error.what());
    } catch (...) {
        // Called from the catcher itself: nothing may leave here.
        logSwallowedError("TKXExceptionHandling::pReportUnhandled");
    }
    g_reporting = false;
}

namespace {

std::terminate_handler g_previousTerminate = nullptr;

[[noreturn]] void reportAndTerminate()
{
    // Once only: a failure while reporting ends the program at once.
    static bool entered = false;
    if (!entered) {
        entered = true;
        TKXExceptionHandling::pReportUnhandled(CaughtException::fromCurrent());
    }
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

} // namespace

void TKXExceptionHandling::pInstallTerminateHandler()
{
    const std::terminate_handler previous = std::set_terminate(&reportAndTerminate);
    if (previous != &reportAndTerminate)
        g_previousTerminate = previous;
}

KXApplication::KXApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    TKXExceptionHandling::pInstallTerminateHandler();
}

bool KXApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Handed to the error reporter; the event counts as not handled and the message loop goes on.
        TKXExceptionHandling::pReportUnhandled(CaughtException::fromCurrent());
    }
    return false;
}

#include "moc_TKXExceptionHandling.cpp"
