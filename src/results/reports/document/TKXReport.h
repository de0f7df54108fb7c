#pragma once

class TQDProjectContainer;

// Base of the report objects: the project container a report reads and keeps its entries in.
class TKXReport
{
public:
    explicit TKXReport(TQDProjectContainer *container) : m_container(container) {}
    virtual ~TKXReport() = default;
    TQDProjectContainer *projectContainer() const { return m_container; }

protected:
    TQDProjectContainer *m_container;
};
