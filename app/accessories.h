#pragma once
// Small helpers of the wizard shell that several pages and writers share.

#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;
class QXmlStreamReader;

// "Yes" when `text` is "TRUE" in any letter case, else "No" (the engine's flag form).
QString textToYN(const QString& text);
// True when `text` is "YES" or "TRUE" in any letter case.
bool textToBool(const QString& text);

// Lets the user pick a file (or a directory) starting at the edit's text; a
// chosen path replaces the text with native separators, cancelling keeps it.
void setExistingFile(QWidget* parent, QLineEdit* edit, const QString& caption, const QString& filter);
void setExistingDir(QWidget* parent, QLineEdit* edit, const QString& caption);

// A project directory as the user meant it: blanks around it dropped, a leading
// "~" standing for the home directory, a relative path made absolute against
// the current directory and cleaned, in native separators. Empty when nothing
// but blanks was typed. The engine runs in another folder, so every path handed
// on must be absolute.
QString absoluteProjectDir(const QString& typed);

// Makes the directory `path` with its parents where they are missing and
// checks that a new file can be created in it (an empty path is the current
// directory). False when that fails, with the system's reason in `reason`
// ("Not a directory" for a directory where a plain file is in the way).
bool makeWritableDirectory(const QString& path, QString* reason = nullptr);

// Plain text for a word-wrapped label or box that may hold a path: a run of
// characters with no blank or separator in it that is too long for any line
// (a folder name of a hundred characters) gets zero-width spaces between its
// characters, so it breaks where the line ends instead of running off the
// edge. Shorter runs still break only at blanks and after separators.
QString breakableText(const QString& text);

// "Yvoran Hollisk™ <major>.<minor>.<build>.<revision> (x64)".
QString getEditionStr();

// "line L, column C: message" for a reader that stopped on an error, else empty.
QString xmlReaderErrorText(const QXmlStreamReader& reader);

// Selects the combo entry whose text equals `text` exactly (letter case
// included); false, and the selection unchanged, when none does.
bool selectExact(QComboBox* box, const QString& text);
