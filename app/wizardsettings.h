#pragma once
// The settings file that keeps the user's last choices between runs (Qt INI
// format, group "pages" with one subgroup per page). Saved passwords live in
// the secret store (SavedPasswords), never in the file.

#include <QSettings>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class WizardSettings
{
public:
    // Home directory + "/.config/Yvoran/Dunmere 10.0/Hollisk".
    static QString filePath();

    // Opens the file at `path` only when it is a regular file the wizard can
    // read as INI; anything else is left untouched (see problem()).
    explicit WizardSettings(const QString& path = filePath());

    // Whether the file existed when it was opened.
    bool existed() const { return m_existed; }
    // Why the file at the path cannot be used (no regular file, unreadable,
    // not INI); empty when it can, or when there is none. Such a file is
    // never written: every value reads as its default, and sync() fails.
    QString problem() const { return m_problem; }

    // Enters "pages/<subgroup>" (leaving the previous subgroup).
    void enterPage(const QString& subgroup);

    // Longest text taken from the file; the login fields and paths it fills
    // need no more, and drivers crash on some far longer values.
    static constexpr int kMaxTextLength = 4096;

    // A text value; a missing key, a value that is no text (a binary
    // variant) or one longer than kMaxTextLength gives `defaultValue`. A list (unquoted commas) reads as the
    // text it was written as.
    QString text(const QString& key, const QString& defaultValue = QString()) const;
    // A flag: true unless the text is empty, "0" or "false" in any letter case.
    bool flag(const QString& key, bool defaultValue) const;
    void setText(const QString& key, const QString& value);
    void setFlag(const QString& key, bool value);

    // Clears a password an older version left in the file under `key`, when
    // there is one, and writes the file at once.
    void dropPassword(const QString& key);

    // Whether the user was told that passwords could not be saved; kept
    // outside the page groups, so the notice comes once and not at every Finish.
    bool storeNoticeShown();
    void setStoreNoticeShown(bool shown);

    // Writes pending changes (atomically); false with errorString() set on failure.
    bool sync();
    QString errorString() const { return m_errorString; }

    static bool textToFlag(const QString& text);

private:
    // Runs `work` at the top of the file, then enters the current group again.
    void outsidePages(const std::function<void()>& work);

    QString m_path;
    bool m_existed = false;
    QString m_problem;
    // Null when the file cannot be used.
    std::unique_ptr<QSettings> m_settings;
    QString m_errorString;
};
