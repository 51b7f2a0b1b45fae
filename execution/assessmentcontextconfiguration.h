#pragma once
// Context of an assessment run: it writes the project file the engine reads.

#include "dbinfo/dbinfoheader.h"
#include "dbinfo/objectkinds.h"
#include "execution/databaseconversioncontextconfiguration.h"

#include <QString>

namespace YvQtInterlayers {
namespace ToolExecution {

class AssessmentContextConfiguration : public DatabaseConversionContextConfiguration
{
    Q_OBJECT
public:
    explicit AssessmentContextConfiguration(QObject* parent = nullptr);
    ~AssessmentContextConfiguration() override;

    // Replaces the file at `path` atomically; false when the document could
    // not be written whole or the file cannot be opened or written, and then
    // the previous file stays as it was, `errorText` (when given) says why and
    // `documentRefused` (when given) tells the first cause (a value the
    // project file cannot carry) from the second.
    bool writeProjectFile(const QString& path, const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& objects,
                          YvQtApp::Hollisk::DbInfoHeader header, const QString& systemSchemas,
                          QString* errorText = nullptr, bool* documentRefused = nullptr);
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
