#include "Envelope.h"

namespace din18599 {

void OpaqueElement::setAdjacency(Adjacency code, std::string zoneId, std::string secondZoneId)
{
    setInteger(elementkey::adjacency, static_cast<int>(code));
    setText(elementkey::adjacentZone, std::move(zoneId));
    if (secondZoneId.empty())
        erase(elementkey::adjacentZoneB);
    else
        setText(elementkey::adjacentZoneB, std::move(secondZoneId));
}

Window *OpaqueElement::createWindow(ElementKind kind, std::string id, std::string name)
{
    if (!isTransparent(kind))
        return nullptr;
    return dynamic_cast<Window *>(createChild(kind, std::move(id), std::move(name)));
}

Window *OpaqueElement::window(std::string_view id) const
{
    KernelElement *c = child(id);
    return c && isTransparent(c->kind()) ? static_cast<Window *>(c) : nullptr;
}

std::vector<Window *> OpaqueElement::windows() const
{
    std::vector<Window *> result;
    for (const auto &c : children())
        if (isTransparent(c->kind()))
            result.push_back(static_cast<Window *>(c.get()));
    return result;
}

double Window::area() const
{
    const double entered = number(windowkey::area);
    if (entered > 0.0)
        return entered;
    return number(windowkey::width) * number(windowkey::height);
}

} // namespace din18599
