#pragma once

#include <QString>

// Salted one-way hashing of the login password: bcrypt ("$2b$", cost 12,
// 60 characters) through libxcrypt, with a salt from the system's random
// source. The password is hashed as its UTF-8 bytes, exactly as typed; one
// that bcrypt could not take whole with the NUL that ends it (72 bytes or
// more, or with a NUL inside) is hashed as the text of its SHA-256 digest, so
// that every character counts.
class PasswordHash
{
public:
    // Throws StepFailure when no salt or hash can be made.
    static QString make(const QString &password);
    // False, without hashing anything, for a hash of another form than
    // bcrypt's ("$2b$", or "$2a$" and "$2y$" as other writers mark it) or
    // with a cost far from make()'s own. A password that goes in as its
    // digest (without a NUL) is also tried as it is, as hashes made before
    // the digest form hold it (bcrypt then reads its first 72 bytes).
    static bool check(const QString &password, const QString &hash);
};
