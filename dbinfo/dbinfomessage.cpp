/*
 * Builds a modal message box from a message description, runs it and turns the user's choice into
 * true or false.
 */
#include "dbinfo/dbinfomessage.h"

#include <QPushButton>

bool showDbInfoMessageBox(const DbInfoMessage& message)
{
    QMessageBox box(message.parent);
    box.setIcon(message.icon);
    box.setWindowTitle(message.title);
    box.setTextFormat(message.format);
    box.setText(message.text);
    QPushButton* accept = nullptr;
    QPushButton* reject = nullptr;
    // Two or more texts make a question; texts past the second are ignored.
    if (message.buttons.size() >= 2) {
        accept = box.addButton(message.buttons.at(0), QMessageBox::YesRole);
        reject = box.addButton(message.buttons.at(1), QMessageBox::NoRole);
        box.setEscapeButton(reject);
    } else {
        // An empty list still gives the box an OK button.
        const QString text = message.buttons.isEmpty() ? QMessageBox::tr("OK") : message.buttons.first();
        box.setEscapeButton(box.addButton(text, QMessageBox::AcceptRole));
    }
    box.exec();
    return !accept || box.clickedButton() == accept;
}
