#pragma once
// The table-statistic exporter manager ("libYVDataProcessor.so") plug-in; nothing but its lifetime is used here.

class ITableStatisticExporterManager
{
public:
    virtual ~ITableStatisticExporterManager() = default;
};
