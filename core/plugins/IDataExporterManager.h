#pragma once
// The data exporter manager ("libYVDataProcessor.so") plug-in; nothing but its lifetime is used here.

class IDataExporterManager
{
public:
    virtual ~IDataExporterManager() = default;
};
