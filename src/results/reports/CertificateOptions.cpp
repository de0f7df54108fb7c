#include "CertificateOptions.h"

namespace {

CertificateOptions::Reader &reader()
{
    static CertificateOptions::Reader installed;
    return installed;
}

CertificateOptions::Keeper &keeper()
{
    static CertificateOptions::Keeper installed;
    return installed;
}

} // namespace

void CertificateOptions::pInstall(Reader read, Keeper keep)
{
    reader() = std::move(read);
    keeper() = std::move(keep);
}

CertificateOptions::Values CertificateOptions::oRead(TQDObjectFactory *context)
{
    return context && reader() ? reader()(context) : Values();
}

void CertificateOptions::pKeep(TQDObjectFactory *context, const Values &values)
{
    if (context && keeper())
        keeper()(context, values);
}
