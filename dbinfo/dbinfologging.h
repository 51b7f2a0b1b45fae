#pragma once
// The source reader's trace category: connection steps, server information,
// queries.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcDbInfo)
