#include "SessioneCurl.h"

#include <curl/curl.h>

void SessioneCurl::inizializza()
{
    // One user-interface thread runs every download, so a function-local
    // static is enough to make the set-up once.
    static const bool pronto = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)pronto;
}
