#pragma once
// The settings file that keeps the user's last choices between runs (Qt INI
// format, group "pages" with one subgroup per page), and the saved passwords,
// which live in the secret store and never in the file.

#include "app/secretstore.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

class WizardSettings
{
public:
    // Home directory + "/.config/Yvoran/Dunmere 10.0/Hollisk".
    static QString filePath();

    // `store` defaults to SecretStore::current().
    explicit WizardSettings(const QString& path = filePath(), SecretStore* store = nullptr);

    // Whether the file existed when it was opened.
    bool existed() const { return m_existed; }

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

    // The password saved under `key`: from the secret store, else a non-empty
    // value an older version left in the file, which is then moved into the
    // store and cleared from the file.
    QString password(const QString& key);
    // Saves the password under `key` in the secret store (an empty one removes
    // the entry); the file keeps the key with empty text.
    void setPassword(const QString& key, const QString& value);
    // Removes the saved password; the file keeps the key with empty text.
    void removePassword(const QString& key);
    // Clears a password an older version left in the file, without keeping it
    // anywhere (the user chose not to save it).
    void dropPassword(const QString& key);

    // True when at least one password could not be kept because no secret
    // service was reachable.
    bool storeUnavailable() const { return m_storeUnavailable; }
    QString storeError() const { return m_storeError; }

    // Writes pending changes (atomically); false with errorString() set on failure.
    bool sync();
    QString errorString() const { return m_errorString; }

    // Tells the user that a password could not be saved in the secret store,
    // once: the file remembers it until a password is saved again. Does
    // nothing when every password was kept or there was none to save.
    void reportUnavailableStore(QWidget* parent);

    static bool textToFlag(const QString& text);

private:
    void noteStoreFailure(SecretStore::Result result);
    // One call of the store, unless an earlier call of this object found it
    // unreachable: a store that did not answer would be waited for again.
    SecretStore::Result askStore(const std::function<SecretStore::Result()>& call);

    QSettings m_settings;
    SecretStore& m_store;
    bool m_existed = false;
    bool m_storeUnavailable = false;
    bool m_passwordSaved = false;
    bool m_storeUnreachable = false;
    QString m_unreachableReason;
    QString m_storeError;
    QString m_errorString;
};
