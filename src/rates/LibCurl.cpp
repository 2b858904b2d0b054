#include "LibCurl.h"

#include <QLibrary>

namespace {

struct Apertura
{
    LibCurl funzioni{};
    bool aperta = false;
    QString errore;
};

template <class F>
bool risolvi(QLibrary &libreria, const char *nome, F &funzione, QString &errore)
{
    funzione = reinterpret_cast<F>(libreria.resolve(nome));
    if (!funzione)
        errore = libreria.errorString();
    return funzione != nullptr;
}

Apertura apriLibreria()
{
    Apertura a;
    // The library stays loaded to the end of the program: the QLibrary
    // object going out of scope does not unload it.
    QLibrary libreria(QStringLiteral("curl"), 4);
    if (!libreria.load()) {
        a.errore = libreria.errorString();
        return a;
    }
    CURLcode (*global_init)(long) = nullptr;
    LibCurl &f = a.funzioni;
    if (!risolvi(libreria, "curl_global_init", global_init, a.errore)
        || !risolvi(libreria, "curl_easy_init", f.easy_init, a.errore)
        || !risolvi(libreria, "curl_easy_cleanup", f.easy_cleanup, a.errore)
        || !risolvi(libreria, "curl_easy_setopt", f.easy_setopt, a.errore)
        || !risolvi(libreria, "curl_easy_perform", f.easy_perform, a.errore)
        || !risolvi(libreria, "curl_easy_getinfo", f.easy_getinfo, a.errore)
        || !risolvi(libreria, "curl_easy_strerror", f.easy_strerror, a.errore))
        return a;
    const CURLcode esito = global_init(CURL_GLOBAL_DEFAULT);
    if (esito != CURLE_OK) {
        a.errore = QString::fromUtf8(f.easy_strerror(esito));
        return a;
    }
    a.aperta = true;
    return a;
}

// One user-interface thread runs every download; a function-local static
// opens the library once all the same.
const Apertura &apertura()
{
    static const Apertura a = apriLibreria();
    return a;
}

} // namespace

const LibCurl *LibCurl::apri()
{
    const Apertura &a = apertura();
    return a.aperta ? &a.funzioni : nullptr;
}

QString LibCurl::erroreApertura()
{
    return apertura().errore;
}
