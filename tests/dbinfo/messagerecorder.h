#pragma once
// Stands in for the user in front of DatabaseInfo's message boxes: records
// every box and answers questions with a preset choice.

#include "dbinfo/databaseinfo.h"

#include <QList>

struct MessageRecorder
{
    QList<DbInfoMessage> shown;
    bool answer = true;

    void attach(DatabaseInfo& info)
    {
        info.setMessageHandler([this](const DbInfoMessage& message) {
            shown.append(message);
            return answer;
        });
    }

    QString allText() const
    {
        QString text;
        for (const DbInfoMessage& m : shown)
            text += m.title + QLatin1Char('\n') + m.text + QLatin1Char('\n');
        return text;
    }
};
