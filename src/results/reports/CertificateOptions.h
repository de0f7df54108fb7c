#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class TQDObjectFactory;

// The certificate's print options as the project keeps them: each check box's or edit's name of the print
// options ("checkbox_neubau", "edit_validdate") with its value, "true" or "false" or the edit's text. The
// printed certificates show them and keep what the user changes; the certificate data, which lives above
// the reports, installs how they are read and kept. Without it the certificates keep the template's boxes.
namespace CertificateOptions {

using Values = QList<QPair<QString, QString>>;
using Reader = std::function<Values(TQDObjectFactory *context)>;
using Keeper = std::function<void(TQDObjectFactory *context, const Values &values)>;

void pInstall(Reader reader, Keeper keeper);
// Empty without an installed reader or without a project.
Values oRead(TQDObjectFactory *context);
void pKeep(TQDObjectFactory *context, const Values &values);

} // namespace CertificateOptions
