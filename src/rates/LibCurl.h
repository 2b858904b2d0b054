#pragma once

#include <QString>

#include <curl/curl.h>

// libcurl, opened on the first download or connection test instead of at
// start: linked into the program it would load about thirty libraries
// (TLS, Kerberos, LDAP and their set-up) before the first window shows.
// Opening it also makes its program-wide set-up, once.
//
// The functions are called through the table; a missing or damaged library
// gives nullptr, and apertura() then says why.
struct LibCurl
{
    CURL *(*easy_init)();
    void (*easy_cleanup)(CURL *);
    CURLcode (*easy_setopt)(CURL *, CURLoption, ...);
    CURLcode (*easy_perform)(CURL *);
    CURLcode (*easy_getinfo)(CURL *, CURLINFO, ...);
    const char *(*easy_strerror)(CURLcode);

    // The opened library, or nullptr when it cannot be opened.
    static const LibCurl *apri();
    // Why the library could not be opened (empty once it is open).
    static QString erroreApertura();
};
