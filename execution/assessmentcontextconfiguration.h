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

    // Replaces the file at `path` atomically; false when it cannot be opened or
    // written, and then the previous file stays as it was and `errorText` (when
    // given) says why.
    bool writeProjectFile(const QString& path, const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& objects,
                          YvQtApp::Hollisk::DbInfoHeader header, const QString& systemSchemas,
                          QString* errorText = nullptr);
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
