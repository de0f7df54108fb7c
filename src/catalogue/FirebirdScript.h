#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Scripts in the syntax of Firebird's command-line tool: statements end with ";" or with the terminator
// that SET TERM chose (procedure and trigger bodies hold ";" of their own); quotes and comments may hold
// terminators without ending anything.
namespace FirebirdScript {

struct Statement
{
    QString text;          // without its terminator
    bool commit = false;   // a COMMIT (or COMMIT WORK) of the script itself
};

// Splits a script into the statements the engine runs. SET TERM and the tool's own settings (SET SQL
// DIALECT, SET NAMES, SET AUTODDL, ...) are consumed here; empty statements are dropped. A statement left
// without terminator at the end is kept.
QList<Statement> splitStatements(const QString &script);

// One numbered element of an update script file.
struct VersionElement
{
    QString name;    // the element name, for instance "Version3"
    QString text;    // the element's text: the script
};

// The child elements of the root of an update script file, in document order. The file is read without
// network access or external entities; a file that is not well-formed raises EKXException.
QList<VersionElement> readScriptFile(const QString &fileName);

// The lines of an element split into batches at lines that read exactly "COMMIT;" once trimmed; blank
// lines are dropped, the other lines kept as they are.
QStringList splitBatches(const QString &elementText);

}
