#pragma once

#include <QString>

// Salted one-way hashing of the login password: bcrypt ("$2b$", cost 12,
// 60 characters) through libxcrypt, with a salt from the system's random
// source. The password is hashed as its UTF-8 bytes, exactly as typed; one
// that bcrypt could not take whole (over 72 bytes, or with a NUL) is hashed
// as the text of its SHA-256 digest, so that every character counts.
class PasswordHash
{
public:
    // Throws StepFailure when no salt or hash can be made.
    static QString make(const QString &password);
    // False, without hashing anything, for a hash of another form than the
    // one make() writes or with a cost far from its own.
    static bool check(const QString &password, const QString &hash);
};
