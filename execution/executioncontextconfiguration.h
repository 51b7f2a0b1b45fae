#pragma once
// What an engine run needs besides its command line.

#include <QObject>

namespace YvQtInterlayers {
namespace ToolExecution {

class ExecutionContextConfiguration : public QObject
{
    Q_OBJECT
public:
    explicit ExecutionContextConfiguration(QObject* parent = nullptr);
    ~ExecutionContextConfiguration() override;

    virtual bool useProjectFile();
    virtual bool useIniFile();
    virtual bool useEnvironment();
    virtual bool useAnyFiles();
};

} // namespace ToolExecution
} // namespace YvQtInterlayers
