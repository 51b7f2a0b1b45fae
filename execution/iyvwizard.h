#pragma once
// The choices the engine runner reads from the wizard, without knowing its pages.

#include "dbinfo/dbinfoheader.h"
#include "dbinfo/objectkinds.h"

#include <QString>
#include <QStringList>

namespace YvQtApp {

class IYvWizard
{
public:
    virtual ~IYvWizard() = default;

    virtual QString getConversionResultDirPath() const = 0;
    virtual QString getStatisticsDirPath() const = 0;
    virtual QString getDsn() const = 0;
    virtual QStringList getFilesFilter() const = 0;
    virtual QStringList getSelectedFiles() const = 0;
    virtual QString getWzdSourceType() const = 0;
    virtual bool isOdbcDsnSelected() const = 0;
    virtual bool isFileDsnSelected() const = 0;
    virtual QString getOdbcDsn() const = 0;
    virtual QString getFileDsn() const = 0;
    virtual QString getDsnUser() const = 0;
    virtual QString getDsnPass() const = 0;
    virtual bool isProjectFileUsed() const = 0;
    virtual bool isEmptyProject() const = 0;
    virtual QString projectFilePath() const = 0;
    virtual QString getWzdSourceName() const = 0;
    virtual QString getProjectDirPath() const = 0;
    // False when the engine INI file could not be written.
    virtual bool writeIniFile() = 0;
    virtual bool isTraceModeSelected() const = 0;
    virtual bool isFileNamesDumnpSet() const = 0;
    virtual bool isUseTablesDllDirSet() const = 0;
    virtual QString getTablesDdlFilePath() const = 0;
    virtual bool isMultiprocessModeSelected() const = 0;
    virtual QString getMultiprocessNumber() const = 0;
    virtual QString getTargetVersionString() const = 0;
    virtual QString getTargetProductString() const = 0;
    virtual const Hollisk::DbObjectTypeNameToObjectsMap& getDbObjectTypeNameToObjectsMap() const = 0;
    virtual Hollisk::DbInfoHeader getDbInfoHeader() = 0;
    virtual QString getSystemSchemas() const = 0;
    // The system-schema text for the project file about to be rewritten, from
    // one reading of the file there: a file that is no usable project file is
    // first set aside (the user is told), so the rewrite loses nothing. False
    // when such a file could not be moved; it must not be replaced then.
    virtual bool systemSchemasForRewrite(QString& systemSchemas) = 0;
    virtual QString getTargetName() const = 0;
    // The PostgreSQL client encoding in which the source reader read the
    // source's names (DatabaseInfo::clientEncoding), so the engine reads the same.
    virtual QString getSourceClientEncoding() const = 0;
};

} // namespace YvQtApp
