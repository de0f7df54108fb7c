#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A settings file in the classic INI line format: "[Section]" lines followed by "Key=Value" lines. Sections
// and keys are found without regard to case, keys keep their order, and lines that are neither (comments,
// blank lines) survive a rewrite. Nothing reaches the disk until pUpdateFile, which replaces the file in one
// step so that a crash never leaves half a settings file behind.
class IniFile
{
public:
    // How the file is stored. Files read by Windows programs are kept in their code page with CR LF line ends.
    enum class Format { Utf8, Windows1252 };

    explicit IniFile(const QString &fileName, Format format = Format::Utf8);

    struct Entry
    {
        QString key;
        QString value;
    };

    const QString &fileName() const { return m_fileName; }

    QStringList sections() const;
    bool bSectionExists(const QString &section) const;
    bool bValueExists(const QString &section, const QString &key) const;
    QStringList sectionKeys(const QString &section) const;
    // The values of a section in file order.
    QStringList sectionValues(const QString &section) const;
    // Every Name=Value line of a section in file order, a name that occurs twice twice.
    QList<Entry> sectionEntries(const QString &section) const;

    QString strReadString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    int iReadInteger(const QString &section, const QString &key, int defaultValue) const;
    bool bReadBool(const QString &section, const QString &key, bool defaultValue) const;

    void pWriteString(const QString &section, const QString &key, const QString &value);
    void pWriteInteger(const QString &section, const QString &key, int value);
    void pWriteBool(const QString &section, const QString &key, bool value);
    void pDeleteKey(const QString &section, const QString &key);
    void pEraseSection(const QString &section);
    void pClear();

    bool bModified() const { return m_modified; }
    // Writes the file when something changed; false when it could not be written.
    bool bUpdateFile();
    // The file's text as it would be written (line ends as \n).
    QString strText() const;
    // The file's bytes as they would be written, in the file's code page and line ends.
    QByteArray bytes() const;

    // Windows-1252, the code page of the Windows programs these files are exchanged with; a character the
    // code page lacks becomes "?".
    static QByteArray encodeWindows1252(const QString &text);
    static QString decodeWindows1252(const QByteArray &bytes);

private:
    struct Line
    {
        QString key;    // empty for a line that is kept as it stands
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Line> lines;
    };

    void pParse(const QString &text);
    Section *section(const QString &name);
    const Section *section(const QString &name) const;
    const Line *line(const QString &section, const QString &key) const;

    QString m_fileName;
    Format m_format = Format::Utf8;
    QList<Line> m_head;   // lines before the first section
    QList<Section> m_sections;
    bool m_modified = false;
};
