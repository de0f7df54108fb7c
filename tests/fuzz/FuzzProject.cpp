// The project document read into the model through the project tree, then saved again.
#include "ClassRegistry.h"
#include "EKXException.h"
#include "FuzzSupport.h"
#include "ModelClasses.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const bool registered = [] {
        registerFrameworkClasses(ClassRegistry::instance());
        registerModelClasses(ClassRegistry::instance());
        return true;
    }();
    Q_UNUSED(registered)
    QBuffer buffer;
    buffer.setData(fuzz::bytes(data, size));
    buffer.open(QIODevice::ReadWrite);
    try {
        std::unique_ptr<OpenedProject> project = OpenedProject::open(&buffer, {});
        project->context->pSaveAll();
    } catch (const KXError &) {
        // a broken document: the expected answer, with its message
    }
    return 0;
}
