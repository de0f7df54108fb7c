#pragma once

class ProjectContext;
class TKXXMLDataBase;

// Copies what a project-creation data file says of a project into a new one: the project name, the owner,
// the object address and the generation units. The data file is an XML database whose values are the texts
// of elements below its root ("Owner,City"); the reader keeps the database but does not own it.
class TUTHXMLInterface
{
public:
    explicit TUTHXMLInterface(TKXXMLDataBase *database);

    // Does nothing without a project. Every value goes through its setter, a missing element as an empty
    // text, so a file without an owner leaves the owner's fields empty. The records below "Generators" go
    // to the import of the current building's technic helper, and only when there is one that imports.
    void TransferProjectData(ProjectContext *context);

    // The normalised signature the technic helper's import is called by.
    static const char *const kImportSignature;

private:
    void pTransferGenerators(ProjectContext *context);

    TKXXMLDataBase *m_database = nullptr;
};
