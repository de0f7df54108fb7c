#include "FirebirdScript.h"

#include "EKXException.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

bool isToolSetting(const QString &statement)
{
    static const QRegularExpression setting(
        QStringLiteral("^SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL|AUTO|ECHO|BAIL|WARNINGS|WNG|LIST|HEADING|"
                       "STATS|PLAN|PLANONLY|COUNT|BLOBDISPLAY|BLOB|TIME|WIDTH|ROWCOUNT|EXPLAIN)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return setting.match(statement).hasMatch();
}

bool isCommit(const QString &statement)
{
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return commit.match(statement).hasMatch();
}

}

namespace FirebirdScript {

QList<Statement> splitStatements(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<Statement> statements;
    QString terminator = QStringLiteral(";");
    QString current;

    auto finish = [&] {
        const QString text = current.trimmed();
        current.clear();
        if (text.isEmpty())
            return;
        const QRegularExpressionMatch term = setTerm.match(text);
        if (term.hasMatch()) {
            terminator = term.captured(1);
            return;
        }
        if (isToolSetting(text))
            return;
        statements.append(Statement{text, isCommit(text)});
    };

    const int length = int(script.size());
    int i = 0;
    while (i < length) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote ends at the next same quote that is not doubled.
            int j = i + 1;
            while (j < length) {
                if (script.at(j) == c) {
                    if (j + 1 < length && script.at(j + 1) == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            current += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < length && script.at(i + 1) == QLatin1Char('-')) {
            // Comments are dropped, so that they never hide what a statement is (SET TERM after a comment).
            int j = script.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? length : j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < length && script.at(i + 1) == QLatin1Char('*')) {
            const int j = script.indexOf(QLatin1String("*/"), i + 2);
            current += QLatin1Char(' ');
            i = j < 0 ? length : j + 2;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminator)) {
            finish();
            i += int(terminator.size());
            continue;
        }
        current += c;
        ++i;
    }
    finish();
    return statements;
}

QList<VersionElement> readScriptFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKXException(QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(fileName),
                           QStringLiteral("FirebirdScript.readScriptFile"));
    QXmlStreamReader reader(&file);
    QList<VersionElement> elements;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 2) {
                VersionElement element;
                element.name = reader.name().toString();
                element.text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                elements.append(element);
                --depth;   // readElementText consumed the end element
            }
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    if (reader.hasError())
        throw EKXException(QStringLiteral("Die Datei %1 ist fehlerhaft: %2 (Zeile %3)")
                               .arg(fileName, reader.errorString())
                               .arg(reader.lineNumber()),
                           QStringLiteral("FirebirdScript.readScriptFile"));
    return elements;
}

QStringList splitBatches(const QString &elementText)
{
    QStringList batches;
    QStringList lines;
    const QStringList all = elementText.split(QLatin1Char('\n'));
    for (QString line : all) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        if (trimmed == QLatin1String("COMMIT;")) {
            batches.append(lines.join(QLatin1Char('\n')));
            lines.clear();
            continue;
        }
        lines.append(line);
    }
    batches.append(lines.join(QLatin1Char('\n')));
    return batches;
}

}
